/*
 * Declares a reticule behaviour that pairs each state change with a separate method list, run
 * through one shared CallMethods_Jx.
 */
#pragma once
// The on-screen reticule: its colour shows whether a part can be grabbed.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"

namespace engine {
class Image;
}

class Qv_Reticule_Jx : public engine::Behaviour {
public:
    MethodsListEntries methodsListCanGrabReticule;
    MethodsListEntries methodsListReticuleSelected;
    MethodsListEntries methodsListReticuleNoSelection;
    CallMethods_Jx callMethods;
    // Filled in Start; SetColor copes with it being empty.
    engine::Handle<engine::Image> _image;
    // Both flags may be true at once, as when a part is first reported grabbable and then
    // selected.
    bool b_CanGrab = false;
    bool b_Selected = false;
    engine::Color color_01{1, 0.8f, 0.2f, 0.4f};
    engine::Color color_02{0.3f, 0.9f, 1, 0.5f};
    engine::Color color_03{1, 0.5f, 0.3f, 0.4f};

    void Qv_CanGrabReticule();
    void Qv_ReticuleSelected();
    void Qv_ReticuleNoSelection();
    void callMethodsListCanGrabReticule();
    void callMethodsListReticuleSelected();
    void callMethodsReticuleNoSelection();

    void Start() override;

private:
    void SetColor(const engine::Color& c);
};
