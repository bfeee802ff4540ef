#pragma once
// The darkening overlay behind the line game's dialogs and its finished board.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace Weftpath {

class BlackArea : public engine::Behaviour {
public:
    static engine::Handle<engine::Animator> blackAreaAnimator;

    void Awake() override;
    void OnEnable() override;

    static void Show();
    static void Hide();
};

} // namespace Weftpath
