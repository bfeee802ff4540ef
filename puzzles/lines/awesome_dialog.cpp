/*
 * Drives the animators of the result dialog and works out how many stars the level earned. Awake
 * fills the animator slots the scene left empty, OnEnable puts them all at rest, and Show starts
 * the dialog. The reveal is a separate step, started through StartFadeStars, which rates the time,
 * the moves and the board size.
 */
#include "puzzles/lines/awesome_dialog.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "puzzles/lines/game_manager.h"
#include "puzzles/lines/mission.h"
#include "puzzles/lines/timer.h"

namespace Weftpath {

VREX_REFLECT(AwesomeDialog) {
    using D = AwesomeDialog;
    t.Base<engine::Behaviour>();
    t.Field("starsNumber", &D::starsNumber);
    t.Field("starSoundEffect", &D::starSoundEffect);
    t.Field("awesomeDialogAnimator", &D::awesomeDialogAnimator);
    t.Field("firstStarFading", &D::firstStarFading);
    t.Field("secondStarFading", &D::secondStarFading);
    t.Field("thirdStarFading", &D::thirdStarFading);
    t.Method("Show", &D::Show);
    t.Method("Hide", &D::Hide);
    // The name is bound to the starter, so a call by name runs the routine through StartCoroutine.
    t.Method("FadeStars", &D::StartFadeStars);
}

[[maybe_unused]] static const bool registeredDialogStars =
    engine::RegisterEnum<AwesomeDialogStarsNumber>({{"ONE", AwesomeDialogStarsNumber::ONE},
                                                    {"TWO", AwesomeDialogStarsNumber::TWO},
                                                    {"THREE", AwesomeDialogStarsNumber::THREE}});

namespace {
void LookUp(engine::Handle<engine::Animator>& slot, std::string_view name) {
    // A slot set in the scene wins over the search by name. If nothing is found the slot stays
    // empty, and its users check for that.
    if (slot.Get()) return;
    if (engine::GameObject* o = engine::Runtime::Current().Find(name, true))
        slot = o->GetComponent<engine::Animator>();
}
} // namespace

void AwesomeDialog::Awake() {
    if (!awesomeDialogAnimator.Get()) awesomeDialogAnimator = GetComponent<engine::Animator>();
    LookUp(firstStarFading, "FirstStarFading");
    LookUp(secondStarFading, "SecondStarFading");
    LookUp(thirdStarFading, "ThirdStarFading");
}

void AwesomeDialog::OnEnable() {
    Hide();
}

void AwesomeDialog::Show() {
    if (engine::Animator* a = awesomeDialogAnimator.Get()) a->SetTrigger("Running");
}

void AwesomeDialog::Hide() {
    // Ends a reveal that is still waiting; otherwise its next star would start after the dialog
    // was hidden.
    StopAllCoroutines();
    for (auto* slot : {&awesomeDialogAnimator, &firstStarFading, &secondStarFading, &thirdStarFading})
        if (engine::Animator* a = slot->Get()) a->SetBool("Running", false);
}

void AwesomeDialog::StartFadeStars() {
    StartCoroutine(FadeStars());
}

engine::Routine AwesomeDialog::FadeStars() {
    Mission* mission = Mission::wantedMission.Get();
    int cells = mission ? mission->rowsNumber * mission->colsNumber : 0;
    starsNumber =
        StarsRating::GetAwesomeDialogStarsRating(Timer::timeInSeconds, GameManager::movements, cells);
    // Relies on ONE being 0: THREE is then 2 and gives 3, which is also the length of the array
    // below.
    int earned = static_cast<int>(starsNumber) + 1;
    engine::Handle<engine::Animator> stars[] = {firstStarFading, secondStarFading, thirdStarFading};
    for (int i = 0; i < earned; ++i) {
        // The first star has no wait, so three stars start at about 0, 0.5 and 1 second.
        if (i > 0) co_await engine::WaitForSeconds(0.5f);
        if (engine::AudioClip* clip = starSoundEffect.Get())
            engine::AudioSource::PlayClipAtPoint(clip, {0, 0, 0});
        if (engine::Animator* a = stars[i].Get()) a->SetTrigger("Running");
    }
}

} // namespace Weftpath
