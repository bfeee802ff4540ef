#pragma once
// The held melee weapon: drawn and put away with clips, it swings on the fire key, tilts the
// view and arms, and after a delay hurts ("ApplyDamage", sent upwards from the hit collider),
// pushes and marks what the centre of the view was on.

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/input/key_code.h"
#include "engine/physics/physics.h"
#include "player/i_switcher.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
class AudioSource;
class Camera;
} // namespace engine
class InputController;
class Inventory;
class PlayerController;
class ScriptManager;

class MeleeController : public engine::Behaviour, public ISwitcher, public ISwitcherWallHit {
public:
    struct Hitmark {
        std::string Tag;
        engine::Handle<engine::GameObject> HitMark;
        engine::Handle<engine::AudioClip> HitSound;
        float HitVolume = 1;
    };

    engine::Handle<ScriptManager> scriptManager;
    engine::Handle<InputController> inputControl;
    engine::Handle<PlayerController> playerControl;
    // `Inventory` in the designer data: the class takes that name here.
    engine::Handle<Inventory> inventory;
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::Camera> cam;
    std::vector<Hitmark> hitmarks;
    int HitLayer = ~0;
    float HitDistance = 0;
    float HitForce = 0;
    float HitWaitDelay = 0;
    engine::Vector2 AttackDamage{0, 0};
    int ItemInventoryID = -1;
    engine::Vector3 SwayKickback{0, 0, 0};
    float SwaySpeed = 0.1f;
    engine::Handle<engine::GameObject> MeleeGO;
    std::string DrawAnim, HideAnim, AttackAnim;
    float DrawSpeed = 1, HideSpeed = 1, AttackSpeed = 1;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::AudioClip> DrawSound, HideSound, SwaySound;
    float DrawVolume = 1, HideVolume = 1, SwayVolume = 1;
    engine::KeyCode AttackKey = engine::KeyCode::None;
    bool isSelected = false, isBlocked = false, wallHit = false;
    engine::Handle<engine::GameObject> ShotBtn;

    void Select() override;
    void Deselect() override;
    void Disable() override;
    void EnableItem() override;
    void OnItemBlock(bool blocked) override { isBlocked = blocked; }
    void OnWallHit(bool Hit) override { wallHit = Hit; }
    void PlaySound(engine::AudioClip* clip, float volume);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Playing() const;
    int RollDamage() const;
    engine::Routine SwayMelee(engine::Vector3 pos, float time);
    engine::Routine Hit(engine::RaycastHit hit, engine::Vector3 dir);
    void SpawnHitmark(const Hitmark& mark, const engine::RaycastHit& hit);
    engine::Routine WhenDrawn();
    engine::Routine WhenPutAway();
};
