// A screen point met with a flat rectangle: the local point must be where the camera sees it,
// whatever the rectangle's pose, and a view that cannot meet the plane gives nothing.
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_point.h"
#include "engine/ui/ui_test_support.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

// Inherits the UI fixture too, so the tests call MakeCanvas and Frame directly. The leading ::
// picks GoogleTest's namespace, as engine::testing is also visible here under the name testing.
struct RectPoint : ::testing::Test, UiFixture {
    Camera* MakeCamera(bool orthographic, Vector3 at, Vector3 euler = {0, 0, 0}) {
        GameObject* go = GameObject::Create("Eye");
        go->transform().SetPosition(at);
        go->transform().SetEulerAngles(euler);
        Camera* camera = go->AddComponent<Camera>();
        camera->orthographic = orthographic;
        // The size matters only to an orthographic camera; the perspective cases ignore it.
        camera->orthographicSize = 3;
        return camera;
    }
    // The quad has no parent, so its local scale and these angles are its whole pose in the world.
    Transform& Quad(Vector3 at, Vector3 euler, Vector3 scale) {
        GameObject* go = GameObject::Create("Quad");
        go->transform().SetPosition(at);
        go->transform().SetEulerAngles(euler);
        go->transform().SetLocalScale(scale);
        return go->transform();
    }
};

// Goes round in a circle: a known local point is taken to the world, then to the screen, and must
// come back from there. In the first case (0.25, -0.4) on a board at (1, -1, 0) with scale 2 is
// the world point (1.5, -1.8, 0).
TEST_F(RectPoint, TheLocalPointIsWhereTheCameraSeesIt) {
    struct Case {
        const char* what;
        bool orthographic;
        Vector3 eye, eyeEuler, at, euler, scale;
        Vector2 local;
    } cases[] = {
        {"flat board, straight view", true, {0, 0, -10}, {}, {1, -1, 0}, {}, {2, 2, 1}, {0.25f, -0.4f}},
        {"board off to the side", true, {0, 0, -10}, {}, {-2, 1.5f, 3}, {}, {0.5f, 0.5f, 1}, {0.5f, 0.5f}},
        {"tilted and turned board",
         false,
         {0, 1, -8},
         {5, 0, 0},
         {0.5f, 0, 2},
         {10, 30, 15},
         {3, 2, 1},
         {-0.3f, 0.2f}},
        {"looked at from above",
         false,
         {0, 6, 0},
         {90, 0, 0},
         {0, 0, 0},
         {90, 0, 0},
         {4, 4, 1},
         {0.1f, -0.35f}},
    };
    for (const auto& c : cases) {
        Camera* camera = MakeCamera(c.orthographic, c.eye, c.eyeEuler);
        Transform& quad = Quad(c.at, c.euler, c.scale);
        Vector3 screen = camera->WorldToScreenPoint(quad.TransformPoint({c.local, 0}));
        // Starts far from any expected answer, so a call that returned true without writing the
        // point would fail.
        Vector2 local{99, 99};
        ASSERT_TRUE(ScreenPointToLocalPointInRectangle(quad, {screen.x, screen.y}, camera, &local)) << c.what;
        EXPECT_NEAR(local.x, c.local.x, 1e-3f) << c.what;
        EXPECT_NEAR(local.y, c.local.y, 1e-3f) << c.what;
        // The rectangle is the unit square around the object's origin, -0.5 to 0.5 each way in
        // local space, whatever the board's scale.
        EXPECT_TRUE(RectangleContainsScreenPoint(quad, {-0.5f, -0.5f, 1, 1}, {screen.x, screen.y}, camera))
            << c.what;
        // A tenth of a unit past the right edge at 0.5.
        Vector3 outside = camera->WorldToScreenPoint(quad.TransformPoint({0.6f, 0, 0}));
        EXPECT_FALSE(RectangleContainsScreenPoint(quad, {-0.5f, -0.5f, 1, 1}, {outside.x, outside.y}, camera))
            << c.what;
        engine::Destroy(&camera->gameObject());
        engine::Destroy(&quad.gameObject());
        // Both objects are destroyed and a frame is run before the next case makes its own pair.
        Frame();
    }
}

TEST_F(RectPoint, APlaneTheViewCannotMeetGivesNothing) {
    // The eye looks along +z. The first board's plane is met at distance -5, which is refused; the
    // second, turned 90 degrees, has its normal across the view, so the dot product falls below
    // the limit; the third has no length along its x side.
    Camera* camera = MakeCamera(false, {0, 0, 0});
    Vector2 local{7, 7};
    // Behind the eye.
    EXPECT_FALSE(
        ScreenPointToLocalPointInRectangle(Quad({0, 0, -5}, {}, {1, 1, 1}), {400, 300}, camera, &local));
    // Edge on: the board stands along the view.
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(Quad({0, 0, 5}, {0, 90, 0}, {1, 1, 1}), {400, 300},
                                                    camera, &local));
    // A board squashed to nothing has no local space.
    EXPECT_FALSE(
        ScreenPointToLocalPointInRectangle(Quad({0, 0, 5}, {}, {0, 1, 1}), {400, 300}, camera, &local));
    // All three refusals must leave the caller's point as it was.
    EXPECT_EQ(local, Vector2(7, 7));
}

TEST_F(RectPoint, ACanvasWithoutCameraIsInScreenPixelsAroundThePivot) {
    GameObject* canvas = MakeCanvas("UI");
    Image* stick = Make<Image>("Stick", canvas, {400, 300}, {200, 100});
    RectTransform& rect = RectOf(stick->gameObject());
    Vector2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rect, {450, 320}, nullptr, &local));
    // The pivot is at the centre, (400, 300), and without a camera a pixel is a unit, so (450,
    // 320) is 50 right and 20 up.
    EXPECT_EQ(local, Vector2(50, 20));
    // The 200 by 100 rect spans x 300..500 and y 250..350: the first point is a pixel inside its
    // corner, the next a pixel past its right side.
    EXPECT_TRUE(RectangleContainsScreenPoint(rect, {499, 349}, nullptr));
    EXPECT_FALSE(RectangleContainsScreenPoint(rect, {501, 300}, nullptr));
    // With the pivot in the corner the local point counts from there, and the rect stays put.
    rect.SetPivot({0, 0});
    // Puts the pivot at (300, 250), the corner the rect already had, so (450, 320) is now (150,
    // 70) from it. No frame is run in between: the RectTransform form calls Apply() before it
    // measures.
    rect.SetAnchoredPosition({-100, -50});
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rect, {450, 320}, nullptr, &local));
    EXPECT_EQ(local, Vector2(150, 70));
    EXPECT_TRUE(RectangleContainsScreenPoint(rect, {301, 251}, nullptr));
}

} // namespace
