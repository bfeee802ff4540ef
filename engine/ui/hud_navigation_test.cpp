/*
 * Runs the navigation system through whole frames with one element in front of the camera and one
 * behind it. The markers are read back through MarkerOf, first for their text and position, then
 * again after one element's object is deactivated.
 */
#include "engine/render/camera.h"
#include "engine/ui/hud_navigation_element.h"
#include "engine/ui/hud_navigation_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test_support.h"

#include <gtest/gtest.h>

using namespace engine;

// A marker over an element the camera sees, an indicator held inside the border for one it does
// not, and neither once the element is switched off.
TEST(HUDNavigation, MarkersFollowTheirElementsOnAndOffScreen) {
    engine::testing::UiFixture f;
    GameObject* eye = GameObject::Create("Eye");
    // The system projects through Camera::Main(); with no main camera both elements would come out
    // as off-screen.
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    GameObject* canvas = f.MakeCanvas("HUD");
    auto* hud = f.Make<HUDNavigationSystem>("Markers", canvas, {400, 300}, {800, 600});
    hud->indicatorOffscreenBorder = 0.1f;
    GameObject* ahead = GameObject::Create("Ahead");
    ahead->transform().SetPosition({0, 0, 5});
    ahead->AddComponent<HUDNavigationElement>()->indicatorText = "Key";
    GameObject* behind = GameObject::Create("Behind");
    behind->transform().SetPosition({30, 0, -5});
    behind->AddComponent<HUDNavigationElement>()->indicatorText = "Door";
    f.Frame();

    GameObject* a = hud->MarkerOf(*ahead->GetComponent<HUDNavigationElement>());
    GameObject* b = hud->MarkerOf(*behind->GetComponent<HUDNavigationElement>());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetComponent<Text>()->GetText(), "[marker] Key");
    EXPECT_EQ(b->GetComponent<Text>()->GetText(), "[off-screen] Door");
    // The element lies straight ahead of the camera, so its marker belongs at the screen's centre,
    // which is anchored position (0, 0).
    Vector2 at = a->GetComponent<RectTransform>()->AnchoredPosition();
    EXPECT_NEAR(at.x, 0, 1);
    EXPECT_NEAR(at.y, 0, 1);
    Vector2 edge = b->GetComponent<RectTransform>()->AnchoredPosition();
    // A border of 0.1 holds x to 80..720 and y to 60..540, so at most 320 and 240 from the centre;
    // the extra 1 allows for rounding.
    EXPECT_LE(std::abs(edge.x), 400 * 0.8f + 1);
    EXPECT_LE(std::abs(edge.y), 300 * 0.8f + 1);

    ahead->SetActive(false);
    f.Frame();
    f.Frame();
    // The component still exists on the inactive object; only its marker must be gone, while the
    // other element keeps its own.
    EXPECT_EQ(hud->MarkerOf(*ahead->GetComponent<HUDNavigationElement>()), nullptr);
    EXPECT_NE(hud->MarkerOf(*behind->GetComponent<HUDNavigationElement>()), nullptr);
}
