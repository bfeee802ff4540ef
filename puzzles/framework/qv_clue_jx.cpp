/*
 * Pages through a list of clues and draws one of them on widgets owned by a separate manager,
 * which is looked up by the object name ClueManager at each draw. Paging and unlocking first
 * change `currentClue` or a lock flag, then redraw through displayClueWithItsNumber, which itself
 * leaves `currentClue` alone. The lock flags are saved as text, and Qv_InitClue reads them back
 * without redrawing.
 */
#include "puzzles/framework/qv_clue_jx.h"

#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzles/framework/qv_clue_ui_manager_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_various_methods_jx.h"

using engine::Log;

VREX_REFLECT(Qv_Clue_Jx::clueParams) {
    t.Field("txt_Clue", &Qv_Clue_Jx::clueParams::txt_Clue);
    t.Field("spriteClue", &Qv_Clue_Jx::clueParams::spriteClue);
    t.Field("b_Lock", &Qv_Clue_Jx::clueParams::b_Lock);
}

VREX_REFLECT(Qv_Clue_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("clueList", &Qv_Clue_Jx::clueList);
    t.Field("currentClue", &Qv_Clue_Jx::currentClue);
    t.Field("SeeInspector", &Qv_Clue_Jx::SeeInspector);
    t.Method("displayClueWithItsNumber", &Qv_Clue_Jx::displayClueWithItsNumber);
    t.Method("Qv_PreviousClue", &Qv_Clue_Jx::Qv_PreviousClue);
    t.Method("Qv_NextClue", &Qv_Clue_Jx::Qv_NextClue);
    t.Method("Qv_UnlockClue", &Qv_Clue_Jx::Qv_UnlockClue);
    t.Method("Qv_SaveData", &Qv_Clue_Jx::Qv_SaveData);
    t.Method("Qv_InitClue", &Qv_Clue_Jx::Qv_InitClue);
}

namespace {
// A handle that yields null is skipped, so a page may leave out any of these widgets.
template <typename T> void Show(const engine::Handle<T>& widget, bool on) {
    if (T* w = widget.Get()) w->gameObject().SetActive(on);
}
} // namespace

void Qv_Clue_Jx::displayClueWithItsNumber(int n) {
    engine::GameObject* managerObject = Qv_VariousMethods_Jx::SceneObject("ClueManager");
    auto* ui = managerObject ? managerObject->GetComponent<Qv_ClueUIManager_Jx>() : nullptr;
    if (!ui) return;
    if (n < 0 || static_cast<std::size_t>(n) >= clueList.size()) {
        Log::ErrorF("Clue box '{}': there is no clue {} among {}", gameObject().Name(), n, clueList.size());
        return;
    }
    const clueParams& clue = clueList[static_cast<std::size_t>(n)];
    if (clueList.size() == 1) {
        Show(ui->previousClue, false);
        Show(ui->nextClue, false);
        Show(ui->obj_Txt_HowManyClues, false);
    }
    if (clue.b_Lock) {
        Show(ui->obj_padLock, true);
        Show(ui->obj_Txt_Clue, false);
        Show(ui->obj_Sprite_Clue, false);
        Show(ui->obj_Faketxt, false);
        // Clues open in order: while clue 0 is locked, clue 1 gets spriteNoneAvailable instead of
        // spriteLock. The n > 0 test keeps the index from falling below zero for the first clue.
        // Qv_Btn_ShowAds compares this sprite to decide whether an unlock may start.
        bool previousLocked = n > 0 && clueList[static_cast<std::size_t>(n - 1)].b_Lock;
        if (engine::Image* padlock = ui->obj_padLock.Get())
            padlock->SetSprite(previousLocked ? ui->spriteNoneAvailable.Get() : ui->spriteLock.Get());
    } else {
        Show(ui->obj_padLock, false);
        Show(ui->obj_Txt_Clue, true);
        Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
        // Without a manager the language is 0. A language beyond the texts falls back to index 0,
        // so language 2 with one text shows text 0, and the picture is then looked up at 0 as
        // well.
        int language = manager ? manager->currentPuzzleLanguage : 0;
        // The texts and the pictures are bounded separately: a clue may have fewer pictures
        // than texts, or none at all.
        std::size_t textIndex = language >= 0 && static_cast<std::size_t>(language) < clue.txt_Clue.size()
                                    ? static_cast<std::size_t>(language)
                                    : 0;
        // A clue with no texts at all arrives here with index 0, so the size is tested again and
        // the widget is emptied.
        if (engine::Text* text = ui->obj_Txt_Clue.Get())
            text->SetText(textIndex < clue.txt_Clue.size() ? clue.txt_Clue[textIndex] : std::string());
        engine::Sprite* picture =
            textIndex < clue.spriteClue.size() ? clue.spriteClue[textIndex].Get() : nullptr;
        if (picture) {
            Show(ui->obj_Sprite_Clue, true);
            if (engine::Image* image = ui->obj_Sprite_Clue.Get()) image->SetSprite(picture);
            Show(ui->obj_Faketxt, false);
        } else {
            Show(ui->obj_Sprite_Clue, false);
            Show(ui->obj_Faketxt, true);
        }
    }
    // Clues are numbered from 0 but shown from 1: n = 0 of two clues reads "1/2".
    if (engine::Text* count = ui->obj_Txt_HowManyClues.Get())
        count->SetText(std::to_string(n + 1) + "/" + std::to_string(clueList.size()));
}

void Qv_Clue_Jx::Qv_PreviousClue() {
    if (clueList.empty()) return;
    // Stepping back from the first clue wraps to the last: with two clues, 0 becomes 1.
    currentClue = currentClue - 1 < 0 ? static_cast<int>(clueList.size()) - 1 : currentClue - 1;
    displayClueWithItsNumber(currentClue);
}

void Qv_Clue_Jx::Qv_NextClue() {
    // An empty list would make the modulo below divide by zero.
    if (clueList.empty()) return;
    currentClue = (currentClue + 1) % static_cast<int>(clueList.size());
    displayClueWithItsNumber(currentClue);
}

void Qv_Clue_Jx::Qv_UnlockClue() {
    // `currentClue` is a public, reflected field and may hold any number; one outside the list
    // unlocks nothing.
    if (currentClue < 0 || static_cast<std::size_t>(currentClue) >= clueList.size()) return;
    clueList[static_cast<std::size_t>(currentClue)].b_Lock = false;
    displayClueWithItsNumber(currentClue);
}

// Writes one flag per clue in list order, each followed by an underscore: a locked clue and then
// an open one give "T_F_".
std::string Qv_Clue_Jx::Qv_SaveData() {
    Log::Info("Save Clue: ");
    std::string record;
    for (const clueParams& clue : clueList)
        record += r_TrueFalse(clue.b_Lock) + "_";
    return record;
}

// Expects one leading field that Qv_SaveData does not write, so flags saved as "T_F_" must arrive
// as, for example, "T_T_F_".
void Qv_Clue_Jx::Qv_InitClue(std::string s) {
    Log::Info("Load Clue: " + s);
    if (s.empty()) return;
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The loop runs one step past the last character so that the text after the final underscore
    // becomes a field too: "T_T_F_" splits into T, T, F and an empty one.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == '_') {
            fields.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    // As an extension of an on/off object the flags follow its own value, from field 1. A clue
    // without a readable flag keeps its designer default.
    const std::size_t startValue = 1;
    Log::Info("startValue: " + std::to_string(startValue));
    // For "T_T_F_" clue 0 takes field 1 and is locked, clue 1 takes field 2 and is open. Fields
    // beyond the list are ignored.
    for (std::size_t i = 0; i < clueList.size(); ++i) {
        std::size_t f = i + startValue;
        if (f < fields.size() && (fields[f] == "T" || fields[f] == "F"))
            clueList[i].b_Lock = fields[f] == "T";
    }
}
