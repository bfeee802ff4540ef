#pragma once
// The player's health: damage with the killer's code, the blood overlay and the low-health
// slow-down, the HUD number, death with the killer's sequence, and the revive's spell.
// Antagonists treat the player as absent while `isDead` is set.

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "framework/random_helper.h"

#include <vector>

namespace engine {
class Camera;
class Text;
} // namespace engine
class CameraBloodEffect;
class PlayerController;
class ScriptManager;
class Vrex_GameManager;

class HealthManager : public engine::Behaviour {
public:
    engine::Handle<ScriptManager> scriptManager;
    // Each antagonist's attack writes its own kill camera here before it deals damage.
    engine::Handle<engine::GameObject> killCamEvill;
    engine::Handle<engine::GameObject> killCamBrumlok;
    engine::Handle<engine::GameObject> act4killCamBrumlok;
    engine::Handle<engine::Camera> gameCamera;
    engine::Handle<engine::Camera> weaponCamera;
    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<CameraBloodEffect> bloodEffect;
    engine::Handle<PlayerController> player;
    Brackwell::Helpers::RandomHelper rand;
    float Health = 100;
    float maximumHealth = 200;
    float lowHealth = 15;
    float maxRegenerateHealth = 100;
    bool lowHealthSettings = false;
    float lowWalkSpeed = 0;
    float lowRunSpeed = 0;
    float normalWalk = 0;
    float normalRun = 0;
    bool regeneration = false;
    float regenerationSpeed = 0;
    float timeWaitAfterDamage = 0;
    float painStopTime = 0;
    float maxPainAmount = 0;
    std::vector<engine::Handle<engine::AudioClip>> DamageSounds;
    float Volume = 1;
    // Channels of 255, not 1: they show at full intensity.
    engine::Color HealthColor{255, 255, 255, 1};
    engine::Color AddHealthColor{0, 0.8f, 0, 1};
    engine::Color LowHealthColor{0.9f, 0, 0, 1};
    // The HUD's health number; the game manager carries none yet, so the scene names it here.
    engine::Handle<engine::Text> HealthText;
    engine::Color CurColor{0, 0, 0, 1};
    bool lowHealthMode = false;
    bool isMaximum = false;
    bool isDead = false;
    // Who dealt the last damage: 0 Hagwen, 1 Brumlok, -1 anything else.
    int killer = -1;

    // The one entry for damage; death is decided by the next frame step.
    void ApplyDamage(float damage, int killerCode);
    void Damage(float damage);
    void ApplyHeal(float heal);
    void RevivePlayerGameplay();
    void CheckReviveGameplay();
    void ShowGameOver();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void FrameStep();
    void EnterLowHealth();
    void StartPainFade(float wait);
    void Die();
    void SetSpeeds(float walk, float run);
    engine::Routine PainFade(float wait);
    engine::Routine Regenerate();
    engine::Routine Revive();
    float BloodAmount() const;
    void SetBloodAmount(float amount);

    engine::RoutineHandle painFade;
    engine::RoutineHandle regenerate;
    engine::RoutineHandle revive;
};
