/*
 * Keeps the player's health and drives the blood overlay, the walking speeds, the HUD number,
 * death and revival from it. Damage and heals change the number at once, while Update's frame step
 * decides on death, the maximum and leaving low health. Regeneration, the overlay's fade and the
 * revive run as coroutines, each kept in a handle so that a new start replaces the old run. Awake
 * must find the player and the overlay before Start records the normal speeds and clears the
 * overlay. While isDead is set the frame step rests, also during the revive's ten seconds.
 */
#include "player/health_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "flow/ads_manager.h"
#include "flow/revive_act_player.h"
#include "framework/script_manager.h"
#include "framework/vrex_game_manager.h"
#include "player/camera_blood_effect.h"
#include "player/player_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

// The game manager, overlay, player and normal speeds are not listed here; Awake and Start fill
// them in.
VREX_REFLECT(HealthManager) {
    using H = HealthManager;
    t.Base<engine::Behaviour>();
    t.Field("scriptManager", &H::scriptManager);
    t.Field("killCamEvill", &H::killCamEvill);
    t.Field("killCamBrumlok", &H::killCamBrumlok);
    t.Field("act4killCamBrumlok", &H::act4killCamBrumlok);
    t.Field("gameCamera", &H::gameCamera);
    t.Field("weaponCamera", &H::weaponCamera);
    t.Field("Health", &H::Health);
    t.Field("maximumHealth", &H::maximumHealth);
    t.Field("lowHealth", &H::lowHealth);
    t.Field("maxRegenerateHealth", &H::maxRegenerateHealth);
    t.Field("lowHealthSettings", &H::lowHealthSettings);
    t.Field("lowWalkSpeed", &H::lowWalkSpeed);
    t.Field("lowRunSpeed", &H::lowRunSpeed);
    t.Field("regeneration", &H::regeneration);
    t.Field("regenerationSpeed", &H::regenerationSpeed);
    t.Field("timeWaitAfterDamage", &H::timeWaitAfterDamage);
    t.Field("painStopTime", &H::painStopTime);
    t.Field("maxPainAmount", &H::maxPainAmount);
    t.Field("DamageSounds", &H::DamageSounds);
    t.Field("Volume", &H::Volume);
    t.Field("HealthColor", &H::HealthColor);
    t.Field("AddHealthColor", &H::AddHealthColor);
    t.Field("LowHealthColor", &H::LowHealthColor);
    t.Field("HealthText", &H::HealthText);
    t.Field("CurColor", &H::CurColor);
    t.Field("lowHealthMode", &H::lowHealthMode);
    t.Field("isMaximum", &H::isMaximum);
    t.Field("isDead", &H::isDead);
    t.Field("killer", &H::killer);
    t.Method("Damage", &H::Damage);
    t.Method("ApplyHeal", &H::ApplyHeal);
    t.Method("RevivePlayerGameplay", &H::RevivePlayerGameplay);
    t.Method("CheckReviveGameplay", &H::CheckReviveGameplay);
    t.Method("ShowGameOver", &H::ShowGameOver);
}

namespace {
// Linear blend of all four channels; t is not clamped here, so callers pass 0 to 1. From 1 toward
// 0.9 at t = 0.5 gives 0.95.
engine::Color Toward(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// An empty handle is passed over, so a scene may leave out any kill camera or panel.
void Show(const engine::Handle<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}
void CameraOn(const engine::Handle<engine::Camera>& cam, bool on) {
    if (engine::Camera* c = cam.Get()) c->SetEnabled(on);
}
} // namespace

// The overlay is reached through the registry's main camera. If a link of that chain is missing,
// bloodEffect stays empty, BloodAmount reads 0 and SetBloodAmount does nothing.
void HealthManager::Awake() {
    ScriptManager* registry = scriptManager.Get();
    if (!registry) registry = gameObject().GetComponentInChildren<ScriptManager>(true);
    if (registry && !scriptManager) scriptManager.Reset(registry);
    if (registry)
        if (engine::Camera* main = registry->MainCamera.Get())
            bloodEffect.Reset(main->GetComponent<CameraBloodEffect>());
    player.Reset(GetComponent<PlayerController>());
}

// The first enabling comes before Start has filled gameManager, hence the search of the scene.
void HealthManager::OnEnable() {
    Vrex_GameManager* gm = gameManager.Get();
    if (!gm) {
        // Looked up quietly: a scene without a game manager has no spell to give.
        auto found = engine::FindObjectsOfType<Vrex_GameManager>();
        gm = found.empty() ? nullptr : found.front();
    }
    if (gm) gm->MakePlayerInvisible(5);
}

void HealthManager::Start() {
    // The registry's manager takes precedence; the global instance steps in when there is no
    // registry or its handle is empty.
    if (ScriptManager* registry = scriptManager.Get()) gameManager = registry->m_GameManager;
    if (!gameManager) gameManager.Reset(Vrex_GameManager::Instance());
    CurColor = HealthColor;
    SetBloodAmount(0);
    if (PlayerController* pc = player.Get()) {
        // These are the speeds given back when low health ends, so they must be read before
        // EnterLowHealth can lower them.
        normalWalk = pc->walkSpeed;
        normalRun = pc->runSpeed;
    }
}

float HealthManager::BloodAmount() const {
    CameraBloodEffect* blood = bloodEffect.Get();
    return blood ? blood->bloodAmount : 0;
}

void HealthManager::SetBloodAmount(float amount) {
    if (CameraBloodEffect* blood = bloodEffect.Get()) blood->bloodAmount = amount;
}

void HealthManager::SetSpeeds(float walk, float run) {
    if (PlayerController* pc = player.Get()) {
        pc->walkSpeed = walk;
        pc->runSpeed = run;
    }
}

void HealthManager::Damage(float damage) {
    ApplyDamage(damage, -1);
}

// Health may drop below 0 here; the next frame step sets it to 0 and starts the death. Further
// blows before that are ignored once Health is 0 or less, so they cannot replace the killer's code
// that Die reads.
void HealthManager::ApplyDamage(float damage, int killerCode) {
    if (Health <= 0) return;
    Health -= damage;
    killer = killerCode;
    if (!DamageSounds.empty()) {
        int pick = rand.Range(0, static_cast<int>(DamageSounds.size()));
        if (engine::AudioSource* source = GetComponent<engine::AudioSource>())
            source->PlayOneShot(DamageSounds[static_cast<std::size_t>(pick)].Get(), Volume);
    }
    if (regeneration) {
        // Each accepted hit starts the wait afresh, so health rises only after timeWaitAfterDamage
        // seconds without one.
        StopCoroutine(regenerate);
        regenerate = StartCoroutine(Regenerate());
    }
    // Above low health a hit adds 0.1 to the overlay, up to its cap, and the fade begins 2 s after
    // the last hit. At or below it the overlay is held at the cap with no fade until the frame
    // step sees health recover.
    if (Health > lowHealth) {
        SetBloodAmount(std::min(BloodAmount() + 0.1f, maxPainAmount));
        StartPainFade(2);
    } else {
        EnterLowHealth();
    }
}

void HealthManager::EnterLowHealth() {
    // A fade still running would overwrite the full overlay on its next frame.
    StopCoroutine(painFade);
    SetBloodAmount(maxPainAmount);
    if (lowHealthSettings) SetSpeeds(lowWalkSpeed, lowRunSpeed);
    lowHealthMode = true;
}

void HealthManager::StartPainFade(float wait) {
    StopCoroutine(painFade);
    painFade = StartCoroutine(PainFade(wait));
}

// Fades the overlay linearly to 0 over painStopTime * 10 seconds, so 0.1 takes one second. The
// start value is read after the wait.
engine::Routine HealthManager::PainFade(float wait) {
    co_await engine::WaitForSeconds(wait);
    float start = BloodAmount();
    float t = 0;
    while (true) {
        t += engine::Time::DeltaTime() / (painStopTime * 10);
        // Written before the exit test, so the last pass, with t clamped to 1, leaves exactly 0.
        SetBloodAmount(start * (1 - std::clamp(t, 0.0f, 1.0f)));
        if (!(t < 1)) break;
        co_await engine::WaitForNextFrame();
    }
}

engine::Routine HealthManager::Regenerate() {
    co_await engine::WaitForSeconds(timeWaitAfterDamage);
    // The ceiling itself still passes the test, so health ends a fraction of a frame's gain above
    // it. Health that is already higher is left alone.
    while (Health <= maxRegenerateHealth) {
        Health += engine::Time::DeltaTime() * regenerationSpeed;
        co_await engine::WaitForNextFrame();
    }
}

void HealthManager::Update() {
    if (isDead) return;
    FrameStep();
}

// The order matters: low health is handled first, then death, then the maximum. The HUD therefore
// shows the health from before this step's death or cap, in the colour the previous step or a heal
// left.
void HealthManager::FrameStep() {
    if (engine::Text* text = HealthText.Get()) {
        // Halves go to the even number, as the HUD always showed them.
        text->SetText(fmt::format("{}", static_cast<long long>(std::nearbyint(Health))));
        text->SetColor(CurColor);
    }
    // Swings between 0 and 1 about once a second, as the cosine's period is 2 pi / 6, or 1.05 s.
    float pulse = std::clamp(0.5f + 0.5f * std::cos(6 * engine::Time::GameTime()), 0.0f, 1.0f);
    if (Health <= lowHealth) {
        CurColor = Toward(CurColor, LowHealthColor, pulse);
        // ApplyDamage sets the mode itself; this catches low health that came about in another
        // way, such as a direct write to Health.
        if (!lowHealthMode && BloodAmount() != maxPainAmount) EnterLowHealth();
    } else if (lowHealthMode) {
        // Runs once on recovery, because the mode is cleared at the end of the branch.
        StartPainFade(2);
        CurColor = Toward(CurColor, HealthColor, pulse);
        if (lowHealthSettings) SetSpeeds(normalWalk, normalRun);
        lowHealthMode = false;
    } else {
        // The rate looks tiny, but HealthColor's channels are 255: a channel at 0 gains about 255
        // * 0.0075 = 1.9 a second and reaches full intensity in roughly half a second. That is how
        // long the heal colour lingers.
        CurColor = Toward(CurColor, HealthColor, std::clamp(0.0075f * engine::Time::DeltaTime(), 0.0f, 1.0f));
    }
    // Death comes slightly above 0: 1.0 left is alive, 0.9 is dead.
    if (Health <= 0.9f) Die();
    if (Health >= maximumHealth) {
        // Heals are not capped when applied; 190 + 20 stands at 210 until this line brings it to
        // 200.
        Health = maximumHealth;
        isMaximum = true;
    } else {
        isMaximum = false;
    }
}

// The last killer code picks the ending. Codes 1 and 0 show a kill camera, switch off the player's
// two cameras and bring the game over three seconds later; any other code shows the dead panel at
// once. Health at exactly 0 keeps ApplyDamage and ApplyHeal shut.
void HealthManager::Die() {
    Health = 0;
    isDead = true;
    // A dead player regains nothing: a regeneration started by the killing blow would
    // otherwise lift the health above 0 again and with it the gate on damage and heals.
    StopCoroutine(regenerate);
    StopCoroutine(painFade);
    Vrex_GameManager* gm = gameManager.Get();
    if (killer == 1) {
        Show(killCamBrumlok, true);
        if (act4killCamBrumlok) Show(act4killCamBrumlok, true);
        CameraOn(weaponCamera, false);
        CameraOn(gameCamera, false);
        // The call goes by name, so the string must stay the same as the one in the reflection
        // table.
        Invoke("ShowGameOver", 3);
        if (gm) Show(gm->GameplayButtonsPanel, false);
        engine::Log::Info("Killed by brumlok");
    } else if (killer == 0) {
        Invoke("ShowGameOver", 3);
        Show(killCamEvill, true);
        CameraOn(gameCamera, false);
        CameraOn(weaponCamera, false);
        if (gm) Show(gm->GameplayButtonsPanel, false);
        engine::Log::Info("Killed by hagwen");
    } else {
        if (gm) gm->ShowDeadPanel();
        engine::Log::Info("killed by other factor");
    }
}

// Switches the cameras that Die turned off back on before the dead panel appears.
void HealthManager::ShowGameOver() {
    Show(killCamEvill, true);
    CameraOn(gameCamera, true);
    CameraOn(weaponCamera, true);
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowDeadPanel();
}

// The dead get nothing, and at maximum there is only a message. The heal colour set here is
// blended away by later frame steps.
void HealthManager::ApplyHeal(float heal) {
    if (Health <= 0) return;
    if (isMaximum) {
        if (Vrex_GameManager* gm = gameManager.Get())
            gm->AddSingleMessage("You have maximum health", "max_health", true);
        return;
    }
    Health += heal;
    CurColor = AddHealthColor;
}

void HealthManager::CheckReviveGameplay() {
    // The global instance covers a call made before Start has filled the handle.
    Vrex_GameManager* gm = gameManager ? gameManager.Get() : Vrex_GameManager::Instance();
    if (!gm) return;
    if (AdsManager::Instance()) AdsManager::LogEvent("Revive_Dialog_Show");
    Show(gm->RevivePanel, true);
}

void HealthManager::RevivePlayerGameplay() {
    // Without this an earlier revive would clear isDead before the new ten seconds are over.
    StopCoroutine(revive);
    revive = StartCoroutine(Revive());
}

engine::Routine HealthManager::Revive() {
    Show(ReviveActPlayer::revivePanel, false);
    if (Vrex_GameManager* gm = gameManager.Get()) {
        Show(gm->PlayerDeadPanel, false);
        Show(gm->GameplayButtonsPanel, true);
    }
    // The killer's camera would otherwise stay over the view of a player who plays on.
    Show(killCamEvill, false);
    Show(killCamBrumlok, false);
    if (act4killCamBrumlok) Show(act4killCamBrumlok, false);
    CameraOn(gameCamera, true);
    CameraOn(weaponCamera, true);
    // Health must be above 0.9 before isDead is cleared, or the first frame step afterwards would
    // call Die again.
    Health = 100;
    // Keeps antagonists treating the player as absent, and Update idle, until the wait below is
    // over.
    isDead = true;
    engine::Log::Info("Revived Player, Invisible for a moment!");
    co_await engine::WaitForSeconds(10);
    engine::Log::Info("Visible Again!");
    isDead = false;
}
