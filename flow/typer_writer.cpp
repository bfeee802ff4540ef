/*
 * Runs a timed ending as a chain of coroutines. OnEnable shows timeline 0 and starts FirstChoice,
 * which offers the first choice after 30 s. SelectChoice maps the chosen string to a Branch, and
 * TypeBranch types that story, then either offers the next choice or, with isEnd set, hands over
 * to GameEnd. The index numbers in this code are positions in the timeLine, choiceToEnable and
 * storyStrings tables, so a table reordered or shortened in the scene changes what appears.
 */
#include "flow/typer_writer.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/input/cursor.h"
#include "flow/ads_manager.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(DialogeStory) {
    t.Field("name", &DialogeStory::name);
    t.Field("story", &DialogeStory::story);
}

VREX_REFLECT(TyperWriter) {
    t.Base<engine::Behaviour>();
    t.Field("txt", &TyperWriter::txt);
    t.Field("storyStrings", &TyperWriter::storyStrings);
    t.Field("choiceToEnable", &TyperWriter::choiceToEnable);
    t.Field("timeLine", &TyperWriter::timeLine);
    t.Field("TextPrinterObj", &TyperWriter::TextPrinterObj);
    t.Field("textTimer", &TyperWriter::textTimer);
    t.Method("SelectChoice", &TyperWriter::SelectChoice);
}

void TyperWriter::Show(std::vector<engine::Handle<engine::GameObject>>& list, std::size_t i, bool on) {
    if (i >= list.size()) {
        engine::Log::Error("[Ending] " + Name() + " has no entry " + std::to_string(i) + " of " +
                           std::to_string(list.size()) + "; that step is skipped");
        return;
    }
    if (engine::GameObject* go = list[i].Get()) go->SetActive(on);
}

void TyperWriter::HideTimeline() {
    for (auto& o : timeLine)
        if (engine::GameObject* go = o.Get()) go->SetActive(false);
}

void TyperWriter::OnEnable() {
    // The ending starts from play, where the pointer is locked at the centre; its choices need it.
    freedPointer = engine::Cursor::LockState() == engine::CursorLockMode::Locked;
    // Only a pointer that was locked is freed, and freedPointer remembers it so that OnDisable
    // does not lock one that was free before.
    if (freedPointer) Vrex_GameManager::SetCursorShown(true);
    isEnd = false;
    gameEnded = false;
    Show(timeLine, 0, true);
    if (Vrex_GameManager* gm = Vrex_GameManager::Instance()) {
        if (engine::GameObject* buttons = gm->GameplayButtonsPanel.Get()) buttons->SetActive(false);
        if (engine::GameObject* player = gm->Player.Get()) player->SetActive(false);
    }
    StartCoroutine(FirstChoice());
}

void TyperWriter::OnDisable() {
    if (!freedPointer) return;
    freedPointer = false;
    // Play goes on only while the player is back in the scene; the complete panel keeps the pointer.
    Vrex_GameManager* gm = Vrex_GameManager::Instance();
    engine::GameObject* player = gm ? gm->Player.Get() : nullptr;
    if (gameEnded || !player || !player->ActiveSelf()) return;
    Vrex_GameManager::SetCursorShown(false);
}

engine::Routine TyperWriter::FirstChoice() {
    co_await engine::WaitForSeconds(30);
    Show(choiceToEnable, 0, true);
    Show(timeLine, 0, false);
    Show(timeLine, 1, true);
}

// Hides the choices before looking at the string, so an unknown one closes them and starts
// nothing.
void TyperWriter::SelectChoice(const std::string& ChoiceType) {
    for (auto& o : choiceToEnable)
        if (engine::GameObject* go = o.Get()) go->SetActive(false);
    // A Branch reads as timeline, story, option, after, wait: B shows timeline 2, waits 4 s, types
    // story 0, then shows timeline 3 and choice 1. For A the option and after values go unused,
    // because isEnd leads to GameEnd.
    Branch branch{};
    if (ChoiceType == "A") {
        isEnd = true;
        branch = {5, 2, 1, 3, 1};
    } else if (ChoiceType == "B") {
        branch = {2, 0, 1, 3, 4};
    } else if (ChoiceType == "BA") {
        branch = {7, 1, 2, 4, 4};
    } else {
        return;
    }
    HideTimeline();
    Show(timeLine, static_cast<std::size_t>(branch.timeline), true);
    StartCoroutine(TypeBranch(branch));
}

engine::Routine TyperWriter::TypeBranch(Branch branch) {
    // A single space, not an empty string, is the blank state, so typed text starts with it: "Out"
    // ends up as " Out".
    if (engine::Text* text = txt.Get()) text->text = " ";
    co_await engine::WaitForSeconds(branch.wait);
    if (engine::GameObject* frame = TextPrinterObj.Get()) frame->SetActive(true);
    const auto story = static_cast<std::size_t>(branch.story);
    if (story < storyStrings.size()) {
        // Copied because the loop suspends between characters; the iterators stay valid even if
        // storyStrings is changed meanwhile.
        const std::vector<std::string> lines = storyStrings[story].story;
        for (const std::string& line : lines) {
            if (engine::Text* text = txt.Get()) text->text = " ";
            for (char c : line) {
                if (engine::Text* text = txt.Get()) text->text += c;
                co_await engine::WaitForSeconds(textTimer);
            }
            co_await engine::WaitForSeconds(1);
        }
    } else {
        engine::Log::Error("[Ending] " + Name() + " has no story branch " + std::to_string(story));
    }
    co_await engine::WaitForSeconds(0.5f);
    if (engine::GameObject* frame = TextPrinterObj.Get()) frame->SetActive(false);
    co_await engine::WaitForSeconds(0.5f);
    HideTimeline();
    if (isEnd) {
        StartCoroutine(GameEnd());
    } else {
        Show(timeLine, static_cast<std::size_t>(branch.after), true);
        Show(choiceToEnable, static_cast<std::size_t>(branch.option), true);
    }
}

engine::Routine TyperWriter::GameEnd() {
    co_await engine::WaitForNextFrame{};
    HideTimeline();
    Show(timeLine, 6, true);
    co_await engine::WaitForSeconds(25);
    HideTimeline();
    Show(timeLine, 8, true);
    co_await engine::WaitForSeconds(46);
    if (Vrex_GameManager* gm = Vrex_GameManager::Instance()) {
        if (engine::GameObject* player = gm->Player.Get()) player->SetActive(true);
        // Set before the panel is shown, so that an OnDisable from here on returns early and
        // leaves the pointer free for it.
        gameEnded = true;
        gm->ShowCompletePanal();
    }
    if (AdsManager::Instance()) AdsManager::LogEvent("Game_Complete");
}
