/*
 * Combines three digit wheels into a code and opens the padlock once the right code has stood for
 * UnlockWaitTime. Start links the wheels and sets `connected`, without which Update does nothing.
 * InteractDigit then changes single digits, while Update compares the code each frame and starts
 * or stops the WaitUnlock coroutine. Opening and loading an opened state both disable the wheels
 * and raise UnlockEvent; loading also hides the object at once, while OnDropObject hides one
 * opened in play.
 */
#include "world/number_padlock.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "framework/script_manager.h"
#include "player/examine_manager.h"
#include "world/number_padlock_digits.h"

using NP = NumberPadlock;

VREX_REFLECT(NumberPadlock) {
    t.Base<engine::Behaviour>();
    t.Field("examineManager", &NP::examineManager);
    t.Field("UnlockCode", &NP::UnlockCode);
    t.Field("DigitRotateAngle", &NP::DigitRotateAngle);
    t.Field("RotateSpeed", &NP::RotateSpeed);
    t.Field("UnlockWaitTime", &NP::UnlockWaitTime);
    t.Field("m_animation", &NP::m_animation);
    t.Field("unlockAnimation", &NP::unlockAnimation);
    t.Field("UnlockSound", &NP::UnlockSound);
    t.Field("UnlockEvent", &NP::UnlockEvent);
    t.Field("CurrentCode", &NP::CurrentCode);
    t.Field("digits1_num", &NP::digits1_num);
    t.Field("digits2_num", &NP::digits2_num);
    t.Field("digits3_num", &NP::digits3_num);
    t.Field("isPlayed", &NP::isPlayed);
    t.Field("isUnlocked", &NP::isUnlocked);
}

[[maybe_unused]] static const bool registeredDigitPrefix = engine::RegisterEnum<NP::DigitPrefix>(
    {{"One", NP::DigitPrefix::One}, {"Two", NP::DigitPrefix::Two}, {"Three", NP::DigitPrefix::Three}});

std::vector<NumberPadlockDigits*> NumberPadlock::Wheels() const {
    return GetComponentsInChildren<NumberPadlockDigits>(true);
}

void NumberPadlock::Start() {
    // Returning here leaves the wheels without their padlock and `connected` false, so a bad code
    // can never be matched.
    if (UnlockCode <= 0 || UnlockCode >= 1000) {
        engine::Log::Error("Wrong UnlockCode format!");
        return;
    }
    if (ScriptManager* scripts = ScriptManager::Instance())
        examineManager.Reset(scripts->gameObject().GetComponent<ExamineManager>());
    for (NumberPadlockDigits* wheel : Wheels())
        wheel->numberPadlock.Reset(this);
    if (ExamineManager* examine = examineManager.Get()) {
        // The listener stays in the manager's list and may outlive the padlock, so it holds a
        // handle and checks it instead of capturing `this`.
        engine::Handle<NumberPadlock> self(this);
        examine->onDropObject.push_back([self](ExamineManager&) {
            if (NumberPadlock* padlock = self.Get()) padlock->OnDropObject();
        });
    }
    connected = true;
}

void NumberPadlock::OnDropObject() {
    if (isUnlocked) gameObject().SetActive(false);
}

void NumberPadlock::InteractDigit(DigitPrefix prefix) {
    int& wheel = prefix == DigitPrefix::One   ? digits1_num
                 : prefix == DigitPrefix::Two ? digits2_num
                                              : digits3_num;
    // Wraps without a carry: (9 + 1) % 10 is 0 and the neighbouring wheel stays put.
    wheel = (wheel + 1) % 10;
}

void NumberPadlock::Update() {
    if (!connected) return;
    // The first wheel is the hundreds: 1, 2 and 3 give 123.
    CurrentCode = digits1_num * 100 + digits2_num * 10 + digits3_num;
    if (CurrentCode == UnlockCode) {
        // The code matches on every frame of the wait, so the running check keeps a second
        // coroutine from starting.
        if (!isUnlocked && !unlocking.IsRunning()) unlocking = StartCoroutine(WaitUnlock());
    } else if (unlocking.IsRunning()) {
        StopCoroutine(unlocking);
    }
}

engine::Routine NumberPadlock::WaitUnlock() {
    co_await engine::WaitForSeconds(UnlockWaitTime);
    if (engine::Animation* anim = m_animation.Get(); anim && !unlockAnimation.empty()) {
        // Turning a wheel away during the animation stops this coroutine. isPlayed then keeps
        // sound and animation from starting again at the next match.
        if (!isPlayed) {
            if (engine::AudioClip* clip = UnlockSound.Get())
                engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), 0.75f);
            if (engine::AnimationState* state = anim->State(unlockAnimation))
                state->wrapMode = engine::WrapMode::Once;
            anim->Play(unlockAnimation);
            isPlayed = true;
        }
        co_await engine::WaitWhile([this] { return m_animation && m_animation->IsPlaying(); });
        co_await engine::WaitForSeconds(0.5f);
    }
    for (NumberPadlockDigits* wheel : Wheels())
        wheel->isUsable = false;
    UnlockEvent.Invoke();
    if (ExamineManager* examine = examineManager.Get()) examine->CancelExamine();
    isUnlocked = true;
}

std::optional<engine::Json> NumberPadlock::OnSave() {
    return engine::Json{{"isUnlocked", isUnlocked}};
}

void NumberPadlock::OnLoad(const engine::Json& data) {
    auto it = data.is_object() ? data.find("isUnlocked") : data.end();
    if (!data.is_object() || it == data.end() || !it->is_boolean()) {
        engine::Log::Error("[NumberPadlock] " + gameObject().Name() +
                           ": the saved \"isUnlocked\" is missing or not a flag");
        return;
    }
    // A saved false does not lock an open padlock again, and an open one does not raise its event
    // twice.
    if (!it->get<bool>() || isUnlocked) return;
    isUnlocked = true;
    for (NumberPadlockDigits* wheel : Wheels())
        wheel->isUsable = false;
    UnlockEvent.Invoke();
    gameObject().SetActive(false);
}
