/*
 * Shows one page of a list at a time and remembers its index in CurrentPage. A call by number is
 * checked and becomes a call by canvas, which records the new index and starts the routine that
 * hides the old page and shows the new one.
 */
#include "puzzles/framework/menu_manager_jx.h"

#include "engine/core/reflect.h"
#include "engine/ui/canvas_group.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"

using P = Menu_Manager_Jx;

VREX_REFLECT(Menu_Manager_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("List_GroupCanvas", &P::List_GroupCanvas);
    t.Field("CurrentPage", &P::CurrentPage);
    t.Field("b_MoreOptions", &P::b_MoreOptions);
    t.Field("b_DesktopOrMobile", &P::b_DesktopOrMobile);
    t.Method("GoToOtherPage", &P::GoToOtherPage);
    t.Method("GoToOtherPageWithHisNumber", &P::GoToOtherPageWithHisNumber);
    t.Method("DeactivateCLueMode", &P::DeactivateCLueMode);
}

// Takes the first active page as the current one; if none is active, CurrentPage keeps its set
// value.
void P::Start() {
    for (std::size_t i = 0; i < List_GroupCanvas.size(); ++i)
        if (engine::CanvasGroup* g = List_GroupCanvas[i].Get(); g && g->gameObject().ActiveSelf()) {
            CurrentPage = static_cast<int>(i);
            return;
        }
}

void P::GoToOtherPage(engine::CanvasGroup* newCanvas) {
    if (b_Coutine) return;
    // The old page has to be read before the loop below overwrites CurrentPage. An index outside
    // the list leaves the handle empty, and then nothing is hidden.
    engine::Handle<engine::CanvasGroup> from;
    if (CurrentPage >= 0 && static_cast<std::size_t>(CurrentPage) < List_GroupCanvas.size())
        from = List_GroupCanvas[static_cast<std::size_t>(CurrentPage)];
    for (std::size_t i = 0; i < List_GroupCanvas.size(); ++i)
        if (List_GroupCanvas[i].Get() == newCanvas) {
            CurrentPage = static_cast<int>(i);
            break;
        }
    lastSwitch = StartCoroutine(MoveToPosition(from, engine::Handle<engine::CanvasGroup>(newCanvas)));
}

void P::GoToOtherPageWithHisNumber(int newCanvasNumber) {
    // The test for a negative number comes first because the cast would turn it into a huge index.
    // With four pages, 0 to 3 pass.
    if (newCanvasNumber < 0 || static_cast<std::size_t>(newCanvasNumber) >= List_GroupCanvas.size()) {
        engine::Log::ErrorF("Pages on '{}': there is no page {}", gameObject().Name(), newCanvasNumber);
        return;
    }
    GoToOtherPage(List_GroupCanvas[static_cast<std::size_t>(newCanvasNumber)].Get());
}

engine::Routine P::MoveToPosition(engine::Handle<engine::CanvasGroup> oldPage,
                                  engine::Handle<engine::CanvasGroup> newPage) {
    // Set only while the pages are being exchanged and cleared before the wait, so GoToOtherPage
    // refuses a call made from inside the exchange.
    b_Coutine = true;
    // Hiding comes before showing: when both handles name the same page it ends up visible, while
    // the reverse order would leave it hidden.
    if (engine::CanvasGroup* o = oldPage.Get()) {
        o->interactable = false;
        o->blocksRaycasts = false;
        o->alpha = 0;
        o->gameObject().SetActive(false);
    }
    if (engine::CanvasGroup* n = newPage.Get()) {
        n->gameObject().SetActive(true);
        n->blocksRaycasts = true;
        n->alpha = 1;
        n->interactable = true;
    }
    b_Coutine = false;
    co_await engine::WaitForNextFrame();
}

void P::DeactivateCLueMode() {
    if (Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get())
        manager->b_IsClueActivated = false;
}
