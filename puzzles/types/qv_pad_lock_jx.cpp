/*
 * Slides the object along its local y axis to endPosition over several frames, while b_Unlock
 * carries the state that is saved. Loading skips the slide and places the object straight at the
 * end its flag calls for.
 */
#include "puzzles/types/qv_pad_lock_jx.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "puzzles/types/puzzle_type_common.h"

using P = Qv_PadLock_Jx;

VREX_REFLECT(Qv_PadLock_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("startPosition", &P::startPosition);
    t.Field("endPosition", &P::endPosition);
    t.Field("speed", &P::speed);
    t.Field("a_Unlock", &P::a_Unlock);
    t.Field("b_Unlock", &P::b_Unlock);
    t.Method("Qv_OpenPadLock", &P::Qv_OpenPadLock);
    t.Method("Qv_SaveData", &P::Qv_SaveData);
    t.Method("Qv_InitPadlock", &P::Qv_InitPadlock);
    t.Routine("I_Qv_OpenPadLock", &P::I_Qv_OpenPadLock);
}

void P::Start() {
    _Source = GetComponent<engine::AudioSource>();
}

void P::Qv_OpenPadLock() {
    StartCoroutine(I_Qv_OpenPadLock());
}

engine::Routine P::I_Qv_OpenPadLock() {
    // Set before the slide starts, so a save made halfway already records the lock as open.
    b_Unlock = true;
    if (engine::AudioSource* source = _Source.Get(); source && a_Unlock) {
        source->clip = a_Unlock;
        source->Play();
    }
    while (transform().LocalPosition().y != endPosition) {
        float h = transform().LocalPosition().y;
        float step = speed * engine::Time::DeltaTime();
        // The clamp lands exactly on endPosition, which the exact float comparisons need: from 0
        // to 0.05 in steps of 0.04, h goes 0.04, then 0.05.
        h = h < endPosition ? std::min(h + step, endPosition) : std::max(h - step, endPosition);
        transform().SetLocalPosition({0, h, 0});
        if (h == endPosition) break;
        co_await engine::WaitForNextFrame();
    }
}

std::string P::Qv_SaveData() {
    return b_Unlock ? "T_" : "F_";
}

void P::Qv_InitPadlock(std::string s) {
    if (s.empty()) return;
    std::vector<std::string> parts = PuzzleTypeCommon::Split(s);
    // The lock's flag is the second part: "T_F_" loads as locked.
    b_Unlock = parts.size() > 1 && parts[1] == "T";
    transform().SetLocalPosition({0, b_Unlock ? endPosition : startPosition, 0});
}
