/*
 * Moves the reticule between its states by setting the image colour and two flags together. The
 * can-grab state is red, while selected and no-selection are both white, so only the flags tell
 * those two apart. The callMethods functions run the method list of a state but do not change it;
 * a caller that wants both must call both.
 */
#include "puzzles/framework/qv_reticule_jx.h"

#include "engine/core/reflect.h"
#include "engine/ui/image.h"

using R = Qv_Reticule_Jx;

VREX_REFLECT(Qv_Reticule_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("methodsListCanGrabReticule", &R::methodsListCanGrabReticule);
    t.Field("methodsListReticuleSelected", &R::methodsListReticuleSelected);
    t.Field("methodsListReticuleNoSelection", &R::methodsListReticuleNoSelection);
    t.Field("b_CanGrab", &R::b_CanGrab);
    t.Field("b_Selected", &R::b_Selected);
    t.Field("color_01", &R::color_01);
    t.Field("color_02", &R::color_02);
    t.Field("color_03", &R::color_03);
    t.Method("Qv_CanGrabReticule", &R::Qv_CanGrabReticule);
    t.Method("Qv_ReticuleSelected", &R::Qv_ReticuleSelected);
    t.Method("Qv_ReticuleNoSelection", &R::Qv_ReticuleNoSelection);
}

void R::Start() {
    _image = GetComponent<engine::Image>();
}

void R::SetColor(const engine::Color& c) {
    // Before Start the handle is still empty, so the component is looked up directly. Without an
    // image the flags still change.
    engine::Image* image = _image ? _image.Get() : GetComponent<engine::Image>();
    if (image) image->SetColor(c);
}

void R::Qv_CanGrabReticule() {
    SetColor({1, 0, 0, 1});
    b_CanGrab = true;
}

void R::Qv_ReticuleSelected() {
    SetColor({1, 1, 1, 1});
    // b_CanGrab keeps its value here; only Qv_ReticuleNoSelection clears both flags.
    b_Selected = true;
}

void R::Qv_ReticuleNoSelection() {
    SetColor({1, 1, 1, 1});
    b_CanGrab = false;
    b_Selected = false;
}

void R::callMethodsListCanGrabReticule() {
    callMethods.Call_A_Method(methodsListCanGrabReticule);
}
void R::callMethodsListReticuleSelected() {
    callMethods.Call_A_Method(methodsListReticuleSelected);
}
void R::callMethodsReticuleNoSelection() {
    callMethods.Call_A_Method(methodsListReticuleNoSelection);
}
