#pragma once
// The puzzle settings asset: the layer numbers of every kind of puzzle object and where the
// scene's puzzle records are kept.

#include "engine/core/assets.h"
#include "engine/core/game_object.h"

#include <vector>

class datasWindowReadyToUse_Jx : public engine::Asset {
public:
    bool helpBoxEditor = false;
    int currentTypeSelected = 0;
    std::vector<engine::Handle<engine::GameObject>> listOfPuzzles;
    bool b_SaveSystem = true;
    bool b_ActivatedTheFirstTime = true;
    engine::Handle<engine::GameObject> clueSystem;
    engine::Handle<engine::GameObject> StarterKit;
    int currentLayerPuzzle = 15;
    int currentLayerPuzzleFeedbackCam = 16;
    int currentLayerPuzzleRay = 19;
    int currentLayerPuzzleDragAndDrop = 20;
    // Records in stored settings instead of a file.
    bool b_PlayerPrefs = false;

    // The mask of one layer, looked up by its name in the project's layer table; an unnamed
    // layer gives an empty mask and a logged error.
    static int MaskOfLayer(int layer);
};
