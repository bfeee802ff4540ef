/*
 * Counts seconds in a coroutine that runs while isRunning holds and refreshes the text on each
 * tick. Awake and Start both request a start, and the guard in Starting turns a repeat into a
 * no-op.
 */
#include "puzzles/lines/timer.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"

#include <string>

namespace Weftpath {

VREX_REFLECT(Timer) {
    t.Base<engine::Behaviour>();
    t.Field("uiText", &Timer::uiText);
    t.Field("isRunning", &Timer::isRunning);
    t.Method("Starting", &Timer::Starting);
    t.Method("Stop", &Timer::Stop);
}

// Shared by all instances, so a newly started timer zeroes the count for everyone.
int Timer::timeInSeconds = 0;

void Timer::Awake() {
    if (!uiText.Get()) uiText = GetComponent<engine::Text>();
    Starting();
}

void Timer::Start() {
    Starting();
}

void Timer::Starting() {
    if (isRunning) return;
    // Must precede StartCoroutine: Wait tests the flag on entry and would end at once.
    isRunning = true;
    timeInSeconds = 0;
    waiting = StartCoroutine(Wait());
}

void Timer::Stop() {
    if (!isRunning) return;
    isRunning = false;
    StopCoroutine(waiting);
}

void Timer::ApplyTime() {
    if (engine::Text* text = uiText.Get()) text->text = "Time : " + std::to_string(timeInSeconds);
}

engine::Routine Timer::Wait() {
    while (isRunning) {
        ++timeInSeconds;
        ApplyTime();
        co_await engine::WaitForSeconds(1);
    }
}

} // namespace Weftpath
