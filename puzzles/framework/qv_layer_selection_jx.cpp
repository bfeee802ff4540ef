/*
 * Turns the name in selectedLayer into a layer number from the global manager's settings and puts
 * the object on it in Start.
 */
#include "puzzles/framework/qv_layer_selection_jx.h"

#include "engine/core/reflect.h"
#include "puzzles/framework/datas_window_ready_to_use_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"

VREX_REFLECT(Qv_LayerSelection_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("selectedLayer", &Qv_LayerSelection_Jx::selectedLayer);
}

int Qv_LayerSelection_Jx::returnLayerUsed() const {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    datasWindowReadyToUse_Jx* data = manager ? manager->_dataGlobal.Get() : nullptr;
    // The result 0 stands both for missing settings and for a name that matches none of the four
    // below; the match is case-sensitive, so PuzzleRay gives 0.
    if (!data) return 0;
    if (selectedLayer == "Puzzle") return data->currentLayerPuzzle;
    if (selectedLayer == "PuzzleFeedBackCam") return data->currentLayerPuzzleFeedbackCam;
    if (selectedLayer == "puzzleRay") return data->currentLayerPuzzleRay;
    if (selectedLayer == "puzzleDragAndDrop") return data->currentLayerPuzzleDragAndDrop;
    return 0;
}

void Qv_LayerSelection_Jx::Start() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    // Without settings the object keeps its own layer instead of being moved to 0.
    if (manager && manager->_dataGlobal) gameObject().SetLayer(returnLayerUsed());
}
