#pragma once
// The result dialog of a finished level: its stars come in one by one.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "puzzles/lines/stars_rating.h"

namespace engine {
class Animator;
class AudioClip;
} // namespace engine

namespace Weftpath {

class AwesomeDialog : public engine::Behaviour {
public:
    using StarsNumber = AwesomeDialogStarsNumber;

    StarsNumber starsNumber = StarsNumber::ONE;
    engine::Handle<engine::AudioClip> starSoundEffect;
    engine::Handle<engine::Animator> awesomeDialogAnimator;
    engine::Handle<engine::Animator> firstStarFading;
    engine::Handle<engine::Animator> secondStarFading;
    engine::Handle<engine::Animator> thirdStarFading;

    void Awake() override;
    void OnEnable() override;
    void Show();
    void Hide();
    engine::Routine FadeStars();
    // What the dialog's animation calls: the stars' routine, started.
    void StartFadeStars();
};

} // namespace Weftpath
