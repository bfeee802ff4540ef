/*
 * Types a story into the text component on its own object, driven by a coroutine started by name
 * from Start.
 */
#include "flow/typing_start.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"

VREX_REFLECT(TypingStart) {
    t.Base<engine::Behaviour>();
    t.Field("story", &TypingStart::story);
    t.Field("textTimer", &TypingStart::textTimer);
    t.Routine("PlayText", &TypingStart::PlayText);
}

void TypingStart::Start() {
    txt.Reset(GetComponent<engine::Text>());
    // PlayText waits in game time, so a time scale left at 0 would hold it before the second
    // character.
    engine::Time::SetTimeScale(1);
    if (engine::Text* text = txt.Get()) text->text = " ";
    StartCoroutine("PlayText");
}

engine::Routine TypingStart::PlayText() {
    for (char c : story) {
        if (engine::Text* text = txt.Get()) text->text += c;
        co_await engine::WaitForSeconds(textTimer);
    }
    co_await engine::WaitForSeconds(1);
}
