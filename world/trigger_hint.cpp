/*
 * Shows a hint once when the player enters, at once or after a delay, with an optional sound.
 * Start caches the manager, input controller and audio source. OnTriggerEnter prepares the text
 * and either calls ShowHint or sets timedShow, which lets Update count up to it. isShown ends both
 * paths and is saved, so a hint already shown stays away after a load.
 */
#include "world/trigger_hint.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/input/key_code.h"
#include "engine/physics/collider.h"
#include "framework/input_controller.h"
#include "framework/tools.h"
#include "framework/vrex_game_manager.h"

using H = TriggerHint;
using Brackwell::Utility::Tools;

VREX_REFLECT(TriggerHint) {
    t.Base<engine::Behaviour>();
    t.Field("Hint", &H::Hint);
    t.Field("TimeShow", &H::TimeShow);
    t.Field("ShowAfter", &H::ShowAfter);
    t.Field("HintSound", &H::HintSound);
    t.Field("timer", &H::timer);
    t.Field("timedShow", &H::timedShow);
    t.Field("isShown", &H::isShown);
}

void TriggerHint::Start() {
    gameManager.Reset(Vrex_GameManager::Instance());
    inputController.Reset(InputController::Instance());
    soundEffects.Reset(GetComponent<engine::AudioSource>());
    if (HintSound && !soundEffects)
        engine::Log::Error("[TriggerHint] HintSound require an a AudioSource Component!");
    if (engine::AudioSource* source = soundEffects.Get()) source->spatialBlend = 0;
}

void TriggerHint::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || isShown) return;
    InputController* input = inputController.Get();
    if (!gameManager || !input) return;
    if (Hint.find('{') != std::string::npos && Hint.find('}') != std::string::npos) {
        const std::string inputName = Tools::GetBetween(Hint, '{', '}');
        // Hint itself is overwritten, so the field holds the prepared text from here on.
        Hint = Tools::ReplacePart(Hint, '{', '}', engine::KeyCodeName(input->GetInput(inputName)));
    }
    // Zero or a negative delay shows the hint at once. Entering again during the delay does not
    // restart the timer.
    if (ShowAfter > 0)
        timedShow = true;
    else
        ShowHint();
}

void TriggerHint::Update() {
    if (!timedShow || isShown) return;
    // The fixed step per drawn frame, not the frame's own time: the delay follows the frame rate.
    timer += engine::Time::FixedDeltaTime();
    // With a fixed step of 0.02 and ShowAfter at 1, this takes about 50 frames.
    if (timer >= ShowAfter) ShowHint();
}

void TriggerHint::ShowHint() {
    // An empty hint shows no text, but the sound can still play and the hint still counts as
    // shown.
    if (Vrex_GameManager* manager = gameManager.Get(); manager && !Hint.empty())
        manager->ShowHint(Hint, TimeShow, {});
    engine::AudioSource* source = soundEffects.Get();
    if (engine::AudioClip* clip = HintSound.Get(); clip && source) {
        source->clip.Reset(clip);
        source->Play();
    }
    isShown = true;
}

std::optional<engine::Json> TriggerHint::OnSave() {
    return engine::Json{{"enabled", Enabled()}, {"isShown", isShown}};
}

void TriggerHint::OnLoad(const engine::Json& data) {
    auto flag = [&](const char* key, auto apply) {
        // Data that is not an object is treated like a missing key: the current value stays.
        auto it = data.is_object() ? data.find(key) : data.end();
        if (it == data.end()) return;
        if (!it->is_boolean()) {
            engine::Log::Error("TriggerHint '" + gameObject().Name() + "': the saved \"" + key +
                               "\" is not true or false; it is left as it is");
            return;
        }
        apply(it->get<bool>());
    };
    // Each flag is applied on its own, so a bad value in one does not stop the other.
    flag("enabled", [this](bool on) { SetEnabled(on); });
    flag("isShown", [this](bool shown) { isShown = shown; });
}
