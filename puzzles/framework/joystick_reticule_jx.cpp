/*
 * Moves an on-screen pointer with the left stick and colours an image to show what the fake hand
 * is doing. Each frame Update reads the axes named by the puzzle manager, moves joyReticule2,
 * holds it inside the screen and passes the position to SetPivot, which sets the pivot of
 * joyReticule to match. The three fake-hand methods only set the colour and the two flags; the
 * movement does not depend on them.
 */
#include "puzzles/framework/joystick_reticule_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"

#include <algorithm>

using J = JoystickReticule_Jx;

VREX_REFLECT(JoystickReticule_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("sensibilityJoystick", &J::sensibilityJoystick);
    t.Field("joyReticule", &J::joyReticule);
    t.Field("joyReticule2", &J::joyReticule2);
    t.Field("joyInput", &J::joyInput);
    t.Field("Image_ObjDetected", &J::Image_ObjDetected);
    t.Field("b_CanGrab", &J::b_CanGrab);
    t.Field("b_Selected", &J::b_Selected);
    t.Field("cNoSelection", &J::cNoSelection);
    t.Field("cSelection", &J::cSelection);
    t.Method("Qv_FakeHand_CanGrab", &J::Qv_FakeHand_CanGrab);
    t.Method("Qv_FakeHand_Selected", &J::Qv_FakeHand_Selected);
    t.Method("Qv_FakeHand_NoSelection", &J::Qv_FakeHand_NoSelection);
}

void J::Awake() {
    if (engine::RectTransform* r = joyReticule2.Get()) r->gameObject().SetActive(false);
}

void J::Update() {
    MoveJoystickReticule();
}

engine::Vector3 J::ScreenPosition() const {
    engine::RectTransform* r = joyReticule2.Get();
    return r ? r->transform().Position() : engine::Vector3(0, 0, 0);
}

void J::MoveJoystickReticule() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    engine::RectTransform* r = joyReticule2.Get();
    if (!manager || !r) return;
    float h = engine::Input::GetAxis(manager->HorizontalAxisJoystickLeft);
    float v = engine::Input::GetAxis(manager->verticalAxisJoystickLeft);
    // The vertical axis is negated here and again by the factor of minus five below, so a positive
    // v raises p.y. Scaling down lengths above 1 keeps a diagonal from being faster than a
    // straight push.
    joyInput = {h, -v, 0};
    float length = glm::length(joyInput);
    if (length <= 1e-5f)
        joyInput = {0, 0, 0};
    else if (length > 1)
        joyInput /= length;
    engine::Vector3 p = r->transform().Position();
    // Minus five: a positive axis moves the pointer towards smaller coordinates.
    if (glm::dot(joyInput, joyInput) > 0.005f)
        p += joyInput * sensibilityJoystick * engine::Time::DeltaTime() * -5.0f;
    float w = static_cast<float>(engine::Screen::Width());
    float hgt = static_cast<float>(engine::Screen::Height());
    // Runs even without stick input, so the pointer comes back inside after the screen shrinks. On
    // a 1000 by 500 screen x stays within 0 to 970 and y within 35 to 500.
    p.x = std::clamp(p.x, 0.0f, 0.97f * w);
    p.y = std::clamp(p.y, 0.07f * hgt, hgt);
    p.z = 0;
    r->transform().SetPosition(p);
    SetPivot(p);
}

// Sets the position as given; the limits are applied by the next MoveJoystickReticule.
void J::newPosition(float newPosX, float newPosY) {
    engine::Vector3 p(newPosX, newPosY, 0);
    if (engine::RectTransform* r = joyReticule2.Get()) r->transform().SetPosition(p);
    SetPivot(p);
}

// The pivot is the position as a fraction of the screen: (970, 35) on 1000 by 500 gives (0.97,
// 0.07). A screen size of zero is skipped to avoid the division.
void J::SetPivot(const engine::Vector3& p) {
    engine::Image* image = joyReticule.Get();
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    if (image && w > 0 && h > 0) image->rectTransform().pivot = {p.x / w, p.y / h};
}

void J::Colour(const engine::Color& c) {
    if (engine::Image* image = Image_ObjDetected.Get()) image->SetColor(c);
}

void J::Qv_FakeHand_CanGrab() {
    Colour(cSelection);
    b_CanGrab = true;
}

// Goes back to the idle colour although something is held, and leaves b_CanGrab as it was.
void J::Qv_FakeHand_Selected() {
    Colour(cNoSelection);
    b_Selected = true;
}

void J::Qv_FakeHand_NoSelection() {
    Colour(cNoSelection);
    b_CanGrab = false;
    b_Selected = false;
}
