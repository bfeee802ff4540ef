/*
 * Registers the settings fields for reflection and turns a layer number into a mask by way of the
 * layer's name.
 */
#include "puzzles/framework/datas_window_ready_to_use_jx.h"

#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/reflect.h"

VREX_REFLECT(datasWindowReadyToUse_Jx) {
    using D = datasWindowReadyToUse_Jx;
    t.Field("helpBoxEditor", &D::helpBoxEditor);
    t.Field("currentTypeSelected", &D::currentTypeSelected);
    t.Field("b_SaveSystem", &D::b_SaveSystem);
    t.Field("b_ActivatedTheFirstTime", &D::b_ActivatedTheFirstTime);
    t.Field("currentLayerPuzzle", &D::currentLayerPuzzle);
    t.Field("currentLayerPuzzleFeedbackCam", &D::currentLayerPuzzleFeedbackCam);
    t.Field("currentLayerPuzzleRay", &D::currentLayerPuzzleRay);
    t.Field("currentLayerPuzzleDragAndDrop", &D::currentLayerPuzzleDragAndDrop);
    t.Field("b_PlayerPrefs", &D::b_PlayerPrefs);
}

int datasWindowReadyToUse_Jx::MaskOfLayer(int layer) {
    // A layer mask has 32 bits, so 0 to 31 are the valid numbers; 32 or -1 is logged and gives 0.
    if (layer < 0 || layer > 31) {
        engine::Log::ErrorF("Puzzle settings: layer {} is outside the layer table", layer);
        return 0;
    }
    // The mask is built from the name, so a number within range still fails when the project gives
    // that layer no name.
    std::string name = engine::LayerMask::LayerToName(layer);
    if (name.empty()) {
        engine::Log::ErrorF("Puzzle settings: layer {} has no name in the project's layer table", layer);
        return 0;
    }
    return engine::LayerMask::GetMask({name});
}
