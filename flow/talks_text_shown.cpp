/*
 * Plays a run of text lines as one coroutine: hides one set of objects, shows the lines on a
 * canvas, may start the tutorial, then shows a second set and hides its own object. Show_Text is
 * the way in and returns at once; the rest happens over time in ShowLines. An empty handle is
 * passed over at each step, so a scene may leave them unset.
 */
#include "flow/talks_text_shown.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"
#include "flow/tutorial_manager.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(Talks_TextShown) {
    t.Base<engine::Behaviour>();
    t.Field("startTextCanvas", &Talks_TextShown::startTextCanvas);
    t.Field("startText", &Talks_TextShown::startText);
    t.Field("textDelay", &Talks_TextShown::textDelay);
    t.Field("Dialog_text", &Talks_TextShown::Dialog_text);
    t.Field("Enable_Obj", &Talks_TextShown::Enable_Obj);
    t.Field("Disable_Obj", &Talks_TextShown::Disable_Obj);
    t.Method("Show_Text", &Talks_TextShown::Show_Text);
}

namespace {
void SetAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool on) {
    for (auto& o : objects)
        if (engine::GameObject* go = o.Get()) go->SetActive(on);
}
} // namespace

void Talks_TextShown::Show_Text() {
    StartCoroutine(ShowLines());
}

engine::Routine Talks_TextShown::ShowLines() {
    SetAll(Disable_Obj, false);
    // A line takes 0.5 s before it appears and textDelay after it, so three lines with textDelay 2
    // take 7.5 s.
    for (const std::string& line : Dialog_text) {
        co_await engine::WaitForSeconds(0.5f);
        if (engine::GameObject* canvas = startTextCanvas.Get()) canvas->SetActive(true);
        if (engine::Text* text = startText.Get()) {
            text->gameObject().SetActive(false);
            text->gameObject().SetActive(true);
            text->text = line;
        }
        co_await engine::WaitForSeconds(textDelay);
    }
    if (engine::GameObject* canvas = startTextCanvas.Get()) canvas->SetActive(false);
    // An absent key counts as 0, so the tutorial starts then too.
    if (engine::StoredSettings::GetInt("firstTime", 0) == 0) {
        engine::Log::Info("--start Tuts ");
        Vrex_GameManager* gm = Vrex_GameManager::Instance();
        if (auto* tutorial = gm ? gm->GetComponent<TutorialManager>() : nullptr) tutorial->StartTutorial();
    }
    SetAll(Enable_Obj, true);
    gameObject().SetActive(false);
}
