/*
 * Moves the dialog and the overlay together: Show and Hide fire the dialog's On and Off triggers
 * and switch the overlay's Running. Start looks up either animator the scene did not set, and one
 * that is still missing is skipped.
 */
#include "puzzles/lines/confirm_dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

namespace Weftpath {

VREX_REFLECT(ConfirmDialog) {
    using D = ConfirmDialog;
    t.Base<engine::Behaviour>();
    t.Field("animator", &D::animator);
    t.Field("blackAreaAnimator", &D::blackAreaAnimator);
    t.Method("Show", &D::Show);
    t.Method("Hide", &D::Hide);
    t.Method("ResetAnimationParameters", &D::ResetAnimationParameters);
}

void ConfirmDialog::Start() {
    if (!animator.Get()) animator = GetComponent<engine::Animator>();
    if (!blackAreaAnimator.Get())
        if (engine::GameObject* area = engine::Runtime::Current().Find("BlackArea", true))
            blackAreaAnimator = area->GetComponent<engine::Animator>();
}

void ConfirmDialog::Show() {
    if (engine::Animator* area = blackAreaAnimator.Get()) area->SetTrigger("Running");
    if (engine::Animator* own = animator.Get()) {
        // Clears an Off left from an earlier Hide before On is set, so the two opposite requests
        // are not pending together. Hide does the same the other way round.
        own->SetBool("Off", false);
        own->SetTrigger("On");
    }
}

void ConfirmDialog::Hide() {
    if (engine::Animator* area = blackAreaAnimator.Get()) area->SetBool("Running", false);
    if (engine::Animator* own = animator.Get()) {
        own->SetBool("On", false);
        own->SetTrigger("Off");
    }
}

// Drops both requests of the dialog's own animator and leaves the overlay as it is.
void ConfirmDialog::ResetAnimationParameters() {
    engine::Animator* own = animator.Get();
    if (!own) return;
    own->SetBool("On", false);
    own->SetBool("Off", false);
}

} // namespace Weftpath
