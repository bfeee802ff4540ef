#pragma once
// A yes-or-no dialog of the line game's menus, over the darkening overlay.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace Weftpath {

class ConfirmDialog : public engine::Behaviour {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Animator> blackAreaAnimator;

    void Start() override;
    void Show();
    void Hide();
    void ResetAnimationParameters();
};

} // namespace Weftpath
