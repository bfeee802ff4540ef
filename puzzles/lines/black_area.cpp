/*
 * Holds one static animator that the static Show and Hide drive, so callers need no instance. The
 * first area to wake claims the handle, and a later one takes over only if it no longer resolves.
 */
#include "puzzles/lines/black_area.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"

namespace Weftpath {

VREX_REFLECT(BlackArea) {
    t.Base<engine::Behaviour>();
}

engine::Handle<engine::Animator> BlackArea::blackAreaAnimator;

void BlackArea::Awake() {
    if (!blackAreaAnimator.Get()) blackAreaAnimator = GetComponent<engine::Animator>();
}

void BlackArea::OnEnable() {
    Hide();
}

void BlackArea::Show() {
    if (engine::Animator* animator = blackAreaAnimator.Get()) animator->SetTrigger("Running");
}

void BlackArea::Hide() {
    if (engine::Animator* animator = blackAreaAnimator.Get()) animator->SetBool("Running", false);
}

} // namespace Weftpath
