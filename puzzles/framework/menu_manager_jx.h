/*
 * Declares the page switcher: a list of canvas groups, the index of the one shown, and the routine
 * that exchanges two of them.
 */
#pragma once
// Pages shown one at a time, switched by canvas-group alpha, interactable and ray blocking.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <vector>

namespace engine {
class CanvasGroup;
}

class Menu_Manager_Jx : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::CanvasGroup>> List_GroupCanvas;
    // Index into List_GroupCanvas; Start replaces it with the first active page.
    int CurrentPage = 0;
    // True while a page exchange is running; new requests are dropped meanwhile, not queued.
    bool b_Coutine = false;
    std::vector<bool> b_MoreOptions;
    bool b_DesktopOrMobile = true;

    void GoToOtherPage(engine::CanvasGroup* newCanvas);
    void GoToOtherPageWithHisNumber(int newCanvasNumber);
    engine::Routine MoveToPosition(engine::Handle<engine::CanvasGroup> G_canvas_01,
                                   engine::Handle<engine::CanvasGroup> G_canvas_02);
    void DeactivateCLueMode();

    void Start() override;

private:
    engine::RoutineHandle lastSwitch;
};
