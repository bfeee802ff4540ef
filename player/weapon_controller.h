#pragma once
// The held firearm: a magazine and a reserve held as an inventory item, four fire modes along
// the centre of the view, bullet marks by surface tag (flesh marks hurt), kick, muzzle flash,
// aiming with a narrower view, a fire-mode switch and a reload from the reserve by itself.

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "engine/physics/physics.h"
#include "framework/i_saveable.h"
#include "player/i_switcher.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
class AudioSource;
class Camera;
class Image;
class Light;
class Renderer;
class Text;
class Texture;
class Transform;
} // namespace engine
class Inventory;
class InputController;
class PlayerController;
class PlayerFunctions;
class ScriptManager;
class Vrex_GameManager;

enum class fireMode { None = 0, Semi = 1, Auto = 2, Burst = 3, Shotgun = 4 };
enum class Aim { Simple = 0, Sniper = 1 };

class WeaponController : public engine::Behaviour,
                         public ISwitcher,
                         public ISwitcherWallHit,
                         public ISaveableArmsItem {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    struct m_bulletmarks {
        std::string Tag;
        engine::Handle<engine::GameObject> BulletHole;
        bool isFlesh = false;
    };

    fireMode currentMode = fireMode::Semi;
    fireMode firstMode = fireMode::Semi;
    fireMode secondMode = fireMode::Burst;
    Aim aimMode = Aim::Simple;
    float fireRateFirstMode = 0.1f;
    float fireRateSecondMode = 0.1f;
    float fireRate = 0.1f;
    bool canSwicthMode = true;

    engine::Handle<ScriptManager> scriptManager;
    engine::Handle<InputController> inputManager;
    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<Inventory> inventory;
    engine::Handle<PlayerFunctions> playerFunctions;
    engine::Handle<PlayerController> playerController;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::Camera> wepCamera;
    engine::Handle<engine::Animation> weaponAnim;

    int weaponID = -1;
    int bulletsID = -1;
    int bulletsRemaining = 0;
    int bulletsPerMag = 20;
    int bullets = 0;

    int layerMask = ~0;
    int damage = 20;
    float range = 250;
    float hitforce = 20;
    int shotsPerBurst = 3;
    float burstTime = 0.07f;
    int pelletsPerShot = 10;
    engine::RaycastHit hit;

    engine::Vector3 aimPosition{0, 0, 0};
    engine::Vector3 hipPosition{0, 0, 0};
    float aimSpeed = 0.25f;
    float zoomSpeed = 0.5f;
    int FOV = 40;
    float camFOV = 65;
    engine::Vector3 curVect{0, 0, 0};
    engine::Handle<engine::Texture> scopeTexture;
    float scopeTime = 0;
    bool inScope = false;
    bool aiming = false;

    // The spread the sights keep: it widens while the player runs or fires and narrows at
    // rest, within the aiming or the hip-fire bounds. Shots follow the centre of the view.
    float triggerTime = 0.05f;
    float baseInaccuracy = 0;
    float maximumInaccuracy = 0;
    float baseInaccuracyAIM = 0.005f;
    float maxInaccuracyAIM = 1;
    float baseInaccuracyHIP = 1.5f;
    float maxInaccuracyHIP = 5;
    float inaccuracyIncreaseOverTime = 0.2f;
    float inaccuracyDecreaseOverTime = 0.5f;
    // A shot was taken this frame.
    bool isFiring = false;

    engine::Handle<engine::Transform> kickGO;
    float kickUp = 0.5f;
    float kickSideways = 0.5f;

    std::vector<m_bulletmarks> Bulletmarks;
    std::vector<std::string> tags;

    engine::Handle<engine::AudioSource> aSource;
    engine::Handle<engine::AudioClip> soundDraw;
    engine::Handle<engine::AudioClip> soundFire;
    engine::Handle<engine::AudioClip> soundEmpty;
    engine::Handle<engine::AudioClip> switchModeSound;

    std::string fireAnim = "Fire";
    float fireAnimSpeed = 1;
    std::string drawAnim = "Draw";
    float drawAnimSpeed = 1;
    std::string hideAnim = "Hide";
    float hideAnimSpeed = 1;
    std::string switchAnim = "SwitchAnim";
    std::string idleAnim;

    Axis muzzleRot = Axis::Z;
    engine::Handle<engine::Renderer> muzzleFlash;
    engine::Handle<engine::Light> muzzleLight;
    engine::Handle<engine::GameObject> Injection;
    float muzzleTime = 0;
    bool muzzleShow = false;

    bool reloading = false;
    bool selected = false;
    bool isBlocked = false;
    bool uiShown = false;
    bool draw = false;
    bool bursting = false;
    bool wallHit = false;
    float nextFireTime = 0;

    engine::KeyCode SwitchFireModeKey = engine::KeyCode::M;
    engine::KeyCode ZoomKey = engine::KeyCode::None;
    engine::KeyCode FireKey = engine::KeyCode::None;
    engine::Handle<engine::GameObject> ShotBtn;
    // The HUD's ammunition display; the game manager carries none yet, so the scene names it here.
    engine::Handle<engine::GameObject> AmmoUI;
    engine::Handle<engine::Text> BulletsText;
    engine::Handle<engine::Text> MagazinesText;

    void Select() override;
    void Deselect() override;
    void Disable() override;
    void EnableItem() override;
    void OnItemBlock(bool blocked) override { isBlocked = blocked; }
    void OnWallHit(bool Hit) override;
    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;
    void PlayAnimationName(const std::string& name, float speed);
    float GetAnimationLenght(const std::string& name);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Exposed for the frame step's order; each is one step of a shot.
    void FireSemi();
    void FireShotgun();
    void BulletMark(const engine::RaycastHit& at, const engine::Vector3& point,
                    const engine::Quaternion& rotation);

private:
    bool ModelShown() const;
    bool FireOneBullet();
    void FireOnePellet();
    bool CenterRay(engine::RaycastHit& out, engine::Vector3& direction) const;
    void Kick();
    void CatchUp();
    void AimStep();
    void MuzzleStep();
    void StepFov(float target, float factor);
    void SpreadStep();
    void ScopeStep();
    void PlaceMark(engine::GameObject& mark, const engine::RaycastHit& at, float scale);
    engine::Routine FireBurst();
    engine::Routine Reload();
    engine::Routine OutOfAmmo();
    engine::Routine SelectEvent();
    engine::Routine DeselectEvent();
    engine::Routine ModeRoutine(bool first);
    engine::Routine HideWhenFrozen();
    // The full-screen scope picture, made the first time it is looked through.
    engine::Handle<engine::GameObject> scopePicture;
};
