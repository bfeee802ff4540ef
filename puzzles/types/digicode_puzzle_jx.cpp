/*
 * Runs a keypad whose typed code lives in the on-screen text itself, with no separate buffer. A
 * pick is matched to a key, AddToResultScreen appends that key's text, and the result either
 * solves the puzzle or, at full length, starts the wrong-code blink. Saving stores the solved flag
 * and the shown text, and loading puts both back.
 */
#include "puzzles/types/digicode_puzzle_jx.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "puzzles/framework/canvas_d_jx.h"

using engine::Log;
using D = DigicodePuzzle_Jx;

VREX_REFLECT(DigicodePuzzle_Jx::idList) {
    t.Field("ID", &DigicodePuzzle_Jx::idList::ID);
    t.Field("uniqueID", &DigicodePuzzle_Jx::idList::uniqueID);
}

VREX_REFLECT(DigicodePuzzle_Jx) {
    ReflectPuzzleTypeCommon(t);
    t.Field("keyStringList", &D::keyStringList);
    t.Field("resultCode", &D::resultCode);
    t.Field("txt_result", &D::txt_result);
    t.Field("a_WrongCode", &D::a_WrongCode);
    t.Field("a_WrongCodeVolume", &D::a_WrongCodeVolume);
    t.Field("timer", &D::timer);
    t.Field("targetTime", &D::targetTime);
    t.Field("feedbackIDList", &D::feedbackIDList);
    t.Method("puzzleSolved", &D::puzzleSolved);
    t.Method("returnIfPuzzleIsSolved", &D::returnIfPuzzleIsSolved);
    t.Method("qv_Timer", &D::qv_Timer);
    t.Routine("qv_ActionIfPuzzleIsWrong", &D::qv_ActionIfPuzzleIsWrong);
}

// Without a text object the display reads as empty, and SetDisplay has nowhere to keep what is
// typed.
std::string D::Display() const {
    engine::Text* text = txt_result.Get();
    return text ? text->GetText() : std::string();
}

void D::SetDisplay(const std::string& s) {
    if (engine::Text* text = txt_result.Get()) text->SetText(s);
}

void D::PuzzleBehaviour() {
    if (b_PuzzleSolved) return;
    engine::Transform* picked = Picked();
    if (!picked) return;
    for (auto& tile : tilesList) {
        engine::GameObject* key = tile.Get();
        // The clickable part is the key's first child, so the order of children under a key
        // matters.
        if (!key || key->transform().ChildCount() == 0 || key->transform().GetChild(0) != picked) continue;
        int k = IndexFromName(picked, "key");
        AddToResultScreen(picked, k);
    }
}

void D::AddToResultScreen(engine::Transform*, int selectedObj) {
    Play(a_KeyPressed, a_KeyPressedVolume);
    std::string display = Display();
    // A full display takes no more keys, though the key sound has already played.
    if (display.size() >= resultCode.size()) return;
    // An index outside the key list falls back to key 0.
    if (selectedObj < 0 || static_cast<std::size_t>(selectedObj) >= tilesList.size()) selectedObj = 0;
    // Names pass the key-list bound above, but the text list is the designer's own and may be
    // shorter: a key without a text types nothing.
    if (static_cast<std::size_t>(selectedObj) < keyStringList.size())
        display += keyStringList[static_cast<std::size_t>(selectedObj)];
    else
        Log::ErrorF("Keypad '{}': key {} has no text", gameObject().Name(), selectedObj);
    SetDisplay(display);
    // Auto-solve accepts the first key that gets this far, whatever the code is.
    if (display == resultCode || CanvasD_Jx::AutoSolved()) {
        puzzleSolved();
        return;
    }
    // With code "1234", "123" keeps waiting while "1239" starts the blink. A key's text may hold
    // several characters, hence the test for at least the code's length.
    if (display.size() >= resultCode.size()) StartCoroutine(qv_ActionIfPuzzleIsWrong());
}

bool D::qv_Timer() {
    float dt = engine::Time::DeltaTime();
    timer = timer + dt >= targetTime ? targetTime : timer + dt;
    if (timer >= targetTime) {
        timer = 0;
        return true;
    }
    return false;
}

engine::Routine D::qv_ActionIfPuzzleIsWrong() {
    // Kept before the display is cleared, so the wrong code can be shown again between the two
    // blanks. Each of the three phases lasts targetTime.
    std::string wrong = Display();
    co_await engine::WaitUntil([this] { return qv_Timer(); });
    Play(a_WrongCode, a_WrongCodeVolume);
    SetDisplay("");
    co_await engine::WaitUntil([this] { return qv_Timer(); });
    SetDisplay(wrong);
    co_await engine::WaitUntil([this] { return qv_Timer(); });
    SetDisplay("");
    co_await engine::WaitForNextFrame();
}

bool D::returnIfPuzzleIsSolved() {
    return b_PuzzleSolved;
}

void D::puzzleSolved() {
    SolvedStep(false);
}

std::string D::ReturnSaveData() {
    return r_TrueFalse(b_PuzzleSolved) + "_" + Display() + "_";
}

void D::saveSystemInitSceneObject(std::string s) {
    std::vector<std::string> parts = Split(s);
    // Part 0 is the solved flag and part 1 the shown text; a record without a second part starts
    // empty.
    std::string shown = parts.size() > 1 ? parts[1] : std::string();
    // A record is outside input: a display longer than the code can't have been typed.
    if (shown.size() > resultCode.size()) {
        Log::WarningF("Keypad '{}': the record's display is longer than the code; it starts empty",
                      gameObject().Name());
        shown.clear();
    }
    SetDisplay(shown);
    FinishLoad(parts, false);
}

// Clears only the typed text; the solved flag is not touched here.
void D::F_ResetPuzzle() {
    Play(a_Reset, a_ResetVolume);
    SetDisplay("");
}
