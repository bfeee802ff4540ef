/*
 * Plays out what follows a solved puzzle, as a coroutine spread over many frames. Start looks up
 * the audio source and the detector, so a sequence begun before it has no sound. The sound, the
 * object, the solved flag, the cursor and the pointer are handled together before the first wait.
 * Then each event holds its camera for its duration, and the detector is dealt with last, so the
 * flag already reads true while the events still play.
 */
#include "puzzles/framework/actions_when_puzzle_is_solved_jx.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/input/cursor.h"
#include "engine/render/camera.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_various_methods_jx.h"

using A = actionsWhenPuzzleIsSolved_Jx;

VREX_REFLECT(actionsWhenPuzzleIsSolved_Jx::ListOfEvent) {
    using E = actionsWhenPuzzleIsSolved_Jx::ListOfEvent;
    t.Field("duration", &E::duration);
    t.Field("feedbackCamera", &E::feedbackCamera);
    t.Field("objChangeScale", &E::objChangeScale);
    t.Field("objScale", &E::objScale);
}

// The strings are the names that scene data and calls by name use, so they must stay the same when
// a member is renamed. a_Source and playerCamera are left out because Start fills them.
VREX_REFLECT(actionsWhenPuzzleIsSolved_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("b_actionsWhenPuzzleIsSolved", &A::b_actionsWhenPuzzleIsSolved);
    t.Field("listOfEvent", &A::listOfEvent);
    t.Field("methodsList", &A::methodsList);
    t.Field("a_puzzleSolved", &A::a_puzzleSolved);
    t.Field("a_puzzleSolvedVolume", &A::a_puzzleSolvedVolume);
    t.Field("objectActivatedWhenPuzzleIsSolved", &A::objectActivatedWhenPuzzleIsSolved);
    t.Field("qV_PuzzleDetector", &A::qV_PuzzleDetector);
    t.Field("onlyFocusMode", &A::onlyFocusMode);
    t.Field("feedbackCamera", &A::feedbackCamera);
    t.Method("F_PuzzleSolved", &A::F_PuzzleSolved);
    t.Method("returnactionsWhenPuzzleIsSolved", &A::returnactionsWhenPuzzleIsSolved);
    t.Routine("I_PuzzleSolved", &A::I_PuzzleSolved);
}

namespace {
void SetActive(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
} // namespace

void A::Start() {
    a_Source = GetComponent<engine::AudioSource>();
    // A detector object found below this one replaces the detector set in the scene; without such
    // a descendant the scene's choice stays.
    if (engine::GameObject* d = Qv_VariousMethods_Jx::LastDescendant(gameObject(), "PuzzleDetector"))
        qV_PuzzleDetector = d->GetComponent<Qv_PuzzleDetector_Jx>();
    if (Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get())
        if (engine::Camera* main = manager->returnMainCamera()) playerCamera = &main->gameObject();
}

void A::F_PuzzleSolved() {
    StartCoroutine(I_PuzzleSolved());
}

bool A::returnactionsWhenPuzzleIsSolved() {
    return b_actionsWhenPuzzleIsSolved;
}

engine::Routine A::I_PuzzleSolved() {
    // This raw pointer is used only before the first co_await. After a wait the object could be
    // gone, which is why the detector is looked up after the loop and not here.
    engine::AudioSource* source = a_Source.Get();
    if (source && a_puzzleSolved) {
        source->clip = a_puzzleSolved;
        source->volume = a_puzzleSolvedVolume;
        source->Play();
    }
    SetActive(objectActivatedWhenPuzzleIsSolved, true);
    b_actionsWhenPuzzleIsSolved = true;
    engine::Cursor::SetVisible(false);
    if (Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get())
        if (engine::Transform* pointer = manager->FindReticuleJoystickImage())
            if (pointer->gameObject().ActiveSelf()) pointer->gameObject().SetActive(false);
    // The events are copied: designer data, but the sequence outlives any frame.
    const std::vector<ListOfEvent> events = listOfEvent;
    // Event i goes with entry i of methodsList. With durations 2 and 3, camera 0 and method 0
    // start at 0 s, camera 1 and method 1 take over at about 2 s, and the line after the loop
    // turns camera 1 off at about 5 s.
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Off comes before on, so two events in a row that share a camera leave it on.
        if (i > 0) SetActive(events[i - 1].feedbackCamera, false);
        SetActive(events[i].feedbackCamera, true);
        callMethods.Call_A_Specific_Method(methodsList, static_cast<int>(i));
        co_await engine::WaitForSeconds(events[i].duration);
    }
    if (!events.empty()) SetActive(events.back().feedbackCamera, false);
    Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get();
    if (detector)
        if (engine::Camera* cam = detector->puzzleCamera.Get()) cam->gameObject().SetActive(false);
    // Focus is left only if the puzzle still holds it, while its camera above is switched off in
    // either case.
    if (detector && detector->b_FocusActivated) detector->Qv_DeactivatePuzzle();
}
