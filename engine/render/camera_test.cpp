/*
 * Checks screen size, projection, main camera lookup and view offsets against values worked out by
 * hand. Each test gets a fresh runtime and log capture from the fixture, creates its cameras
 * through MakeCamera(), and sets the resolution first where pixel values or the aspect matter.
 * Vectors are compared with a small tolerance, except where a result must be exact.
 */
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct CameraFixture : ::testing::Test {
    // Console output is a global switch, so the destructor turns it back on for the tests that
    // follow.
    CameraFixture() { Log::SetConsoleEnabled(false); }
    ~CameraFixture() override { Log::SetConsoleEnabled(true); }
    // Declared before the runtime, so it is constructed first and destroyed last and outlives
    // anything the runtime logs.
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    Camera* MakeCamera(const Vector3& pos, const Vector3& euler) {
        auto* go = GameObject::Create("Cam");
        go->transform().SetPosition(pos);
        go->transform().SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST_F(CameraFixture, ScreenSizeComesFromSettingsAndCanBeOverridden) {
    rt.Settings().LoadJson(Json::parse(R"({"screen":{"width":800,"height":600}})"), "test");
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Height(), 600);
    Screen::SetResolution(1280, 720, false);
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_FALSE(Screen::FullScreen());
    // A zero width is refused as a whole: the error is logged and the earlier 1280 remains.
    Screen::SetResolution(0, 720, true);
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a resolution"));
}

TEST_F(CameraFixture, WorldToScreenAndScreenRayRoundTrip) {
    Screen::SetResolution(1000, 500, true);
    Camera* cam = MakeCamera({1, 2, -3}, {10, 30, 0});
    // The view centre and a point straight ahead.
    Vector3 ahead = cam->transform().Position() + cam->transform().Forward() * 7.0f;
    // The view axis meets the middle of a 1000 by 500 screen, and z is the distance of 7 along the
    // view.
    ExpectNear(cam->WorldToScreenPoint(ahead), {500, 250, 7});

    struct Case {
        Vector3 world;
    } cases[] = {{{2, 3, 4}}, {{-1, 1, 5}}, {{4, -2, 10}}, {{1.5f, 2.5f, 0.5f}}};
    for (const Case& c : cases) {
        Vector3 screen = cam->WorldToScreenPoint(c.world);
        // A point behind the camera would be mirrored, so the round trip is only meaningful for
        // positive depth.
        ASSERT_GT(screen.z, 0);
        ExpectNear(cam->ScreenToWorldPoint(screen), c.world);
        Ray ray = cam->ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // The ray starts on the near plane and passes through the point.
        EXPECT_NEAR(glm::dot(ray.origin - cam->transform().Position(), cam->transform().Forward()),
                    cam->nearClipPlane, 1e-4f);
        // Two unit vectors have a dot product of 1 only when they point the same way.
        Vector3 toPoint = glm::normalize(c.world - ray.origin);
        EXPECT_NEAR(glm::dot(toPoint, ray.direction), 1, 1e-5f);
    }
}

TEST_F(CameraFixture, ProjectionFollowsFieldOfViewViewportAndTarget) {
    Screen::SetResolution(800, 400, true);
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->fieldOfView = 90;
    // At distance 1 the top edge is at height tan(45°) = 1; the right edge at aspect 2.
    ExpectNear(cam->WorldToViewportPoint({0, 1, 1}), {0.5f, 1, 1});
    // 800 by 400 gives aspect 2, so at distance 1 the half width is 2 and x = 2 is the right edge.
    ExpectNear(cam->WorldToViewportPoint({2, 0, 1}), {1, 0.5f, 1});
    cam->rect = {0.5f, 0, 0.5f, 1}; // right half: aspect 1
    EXPECT_EQ(cam->PixelWidth(), 400);
    // The right half spans pixels 400 to 800, so its centre is at 600; half of the 400 pixel
    // height is 200.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 3}), {600, 200, 3});
    RenderTexture* target = RenderTexture::New(256, 256);
    cam->targetTexture = Handle<RenderTexture>(target);
    cam->rect = {0, 0, 1, 1};
    EXPECT_EQ(cam->PixelWidth(), 256);
    // The texture's size replaces the screen's, which puts the centre at 128 on both axes.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 3}), {128, 128, 3});
}

TEST_F(CameraFixture, MainCameraIsTheEnabledOneTaggedMainCamera) {
    Camera* other = MakeCamera({0, 0, 0}, {0, 0, 0});
    // An enabled camera without the tag is not enough.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = MakeCamera({0, 0, 0}, {0, 0, 0});
    main->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main->SetEnabled(true);
    // The camera itself stays enabled here; deactivating its object must be enough to drop it.
    main->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)other;
}

TEST_F(CameraFixture, OrthographicRaysAreParallel) {
    Screen::SetResolution(400, 400, true);
    Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
    cam->orthographic = true;
    cam->orthographicSize = 2;
    Ray a = cam->ViewportPointToRay({0, 0, 0});
    Ray b = cam->ViewportPointToRay({1, 1, 0});
    ExpectNear(a.direction, {0, 0, 1});
    ExpectNear(b.direction, {0, 0, 1});
    // Size 2 is half the height, so the square view is 4 units high and wide, and opposite corners
    // are (4, 4) apart.
    ExpectNear(b.origin - a.origin, {4, 4, 0});
    // The camera stands at z = -10, hence depth 10. With half extents of 2, x = 2 is the right
    // edge (1) and y = -2 the bottom (0).
    ExpectNear(cam->WorldToViewportPoint({2, -2, 0}), {1, 0, 10});
}

TEST_F(CameraFixture, AViewOffsetMovesTheViewWithoutTouchingTheObject) {
    Camera* cam = MakeCamera({0, 1, 0}, {0, 90, 0});
    Vector3 ahead = cam->ViewportToWorldPoint({0.5f, 0.5f, 5});
    // A yaw of 90 degrees turns forward from +z to +x, so 5 units ahead of (0, 1, 0) is (5, 1, 0).
    ExpectNear(ahead, {5, 1, 0});
    // Half a unit up and a 10 degree turn, in the camera's own frame.
    cam->SetViewOffset({0, 0.5f, 0}, EulerToQuaternion({0, 10, 0}));
    ExpectNear(cam->ViewPosition(), {0, 1.5f, 0});
    Vector3 shaken = cam->ViewportToWorldPoint({0.5f, 0.5f, 5});
    // Both turns are about the y axis, so 90 and 10 degrees add up to 100.
    ExpectNear(shaken, Vector3(0, 1.5f, 0) + EulerToQuaternion({0, 100, 0}) * Vector3(0, 0, 5));
    Vector3 back = cam->WorldToViewportPoint(shaken);
    ExpectNear(back, {0.5f, 0.5f, 5});
    ExpectNear(cam->transform().Position(), {0, 1, 0});
    ExpectNear(cam->transform().EulerAngles(), {0, 90, 0});
    cam->SetViewOffset({0, 0, 0}, Quaternion(1, 0, 0, 0));
    // Compared exactly, without tolerance: a zero offset and an identity rotation must leave no
    // residue.
    EXPECT_EQ(cam->ViewPosition(), cam->transform().Position()) << "the view returns exactly to rest";
    EXPECT_EQ(cam->ViewRotation(), cam->transform().Rotation());
}
