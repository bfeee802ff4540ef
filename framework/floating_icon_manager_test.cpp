// Floating icons in a small lit room: a candidate in front of the camera, the player walking
// to and from it, a wall, a hidden renderer; and object titles from a named field.
#include "framework/floating_icon_manager.h"

#include "engine/core/reflect.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/floating_icon.h"
#include "framework/ui_object_info.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vector3;

namespace {
// A scene with a player carrying the camera, one candidate, and a manager at its default distances
// of 3, 4.5 and 6.
struct Room {
    engine::testing::SceneFixture f;
    GameObject* player = nullptr;
    GameObject* candidate = nullptr;
    FloatingIconManager* manager = nullptr;
    GameObject* hud = nullptr;

    Room() {
        engine::Log::SetConsoleEnabled(false);
        player = f.rt->CreateObject("Player");
        player->transform().SetPosition({0, 1, 0});
        GameObject* cam = f.rt->CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        // As a child of the player the camera moves and turns with it; it sits at height 1 + 0.6 =
        // 1.6.
        cam->transform().SetParent(&player->transform(), false);
        cam->transform().SetLocalPosition({0, 0.6f, 0});
        candidate = f.rt->CreateObject("Typewriter");
        // The collider lets the sight line strike the candidate, and IsVisible needs the renderer
        // below as well.
        candidate->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.3f, 0.4f};
        candidate->AddComponent<engine::MeshRenderer>()->boundsSize = {0.5f, 0.3f, 0.4f};
        hud = f.rt->CreateObject("HUD");
        hud->AddComponent<engine::Canvas>();
        // As the sample's prefab: a widget whose image starts transparent.
        GameObject* iconTemplate = engine::SceneLoader::BuildTemplate(
            *f.rt, engine::Json::parse(R"({ "name": "Icon", "components": [ { "type": "RectTransform" },
                { "type": "Image", "fields": { "color": [1, 1, 1, 0] } }, { "type": "FloatingIcon" } ] })"),
            "test");
        manager = f.rt->CreateObject("GameManager")->AddComponent<FloatingIconManager>();
        // Set by hand because this object has no Vrex_GameManager from which Awake could take the
        // player.
        manager->Player = player;
        manager->FloatingIcons = {candidate};
        manager->FloatingIconTemplate = iconTemplate;
        manager->FloatingIconUI = hud;
        // Ten units is past the show distance, so the tests begin without an icon.
        Place(10);
        f.Frames(1);
    }
    ~Room() { engine::Log::SetConsoleEnabled(true); }
    // The candidate `distance` units in front of the player, at the player's height.
    void Place(float distance) { candidate->transform().SetPosition({0, 1, distance}); }
    // Null both when the candidate has no pair and when the pair's icon is gone.
    FloatingIcon* Icon() {
        auto* pair = manager->GetIcon(candidate);
        return pair ? pair->Icon.Get() : nullptr;
    }
    engine::Image* IconImage() {
        FloatingIcon* icon = Icon();
        return icon ? icon->icon.Get() : nullptr;
    }
    bool Shown() {
        engine::Image* image = IconImage();
        return image && image->Enabled() && image->Alpha() > 0.5f;
    }
};
} // namespace

// Walks the candidate through the distance bands in order, since the later steps depend on the
// icon left by the earlier ones.
TEST(FloatingIcons, AnIconGlidesInFadesInFadesOutAwayAndGoesAtTheRemoveDistance) {
    Room r;
    EXPECT_EQ(r.Icon(), nullptr) << "10 units away";
    r.Place(2.9f);
    // One frame is enough to make the icon but leaves it near its starting corner, so the start
    // can still be read.
    r.f.Frames(1);
    ASSERT_NE(r.Icon(), nullptr);
    engine::Vector2 start = r.Icon()->ScreenPosition();
    EXPECT_LT(start.x, 0) << "it starts just off the lower left corner";
    EXPECT_LT(start.y, 0);
    r.f.Seconds(1);
    engine::Vector3 target = engine::Camera::Main()->WorldToScreenPoint(r.candidate->transform().Position());
    EXPECT_NEAR(r.Icon()->ScreenPosition().x, target.x, 2);
    EXPECT_NEAR(r.Icon()->ScreenPosition().y, target.y, 2);
    EXPECT_TRUE(r.Shown());

    // Past the show distance but within the keep distance, the icon stays as it is.
    r.Place(4.3f);
    // At 4.3 a new icon would not be made, but an existing one is kept because the limit for
    // keeping is 4.5.
    r.f.Seconds(1);
    EXPECT_TRUE(r.Shown()) << "kept in view within the keep distance";

    r.Place(5);
    r.f.Seconds(1);
    ASSERT_NE(r.Icon(), nullptr) << "kept until the remove distance";
    EXPECT_FALSE(r.Shown()) << "faded out beyond the keep distance";

    // Exactly the remove distance, which KeepIcon tests with >=.
    r.Place(6);
    r.f.Frames(2);
    EXPECT_EQ(r.Icon(), nullptr);
    EXPECT_TRUE(r.manager->FloatingIconCache.empty());
    EXPECT_TRUE(r.hud->transform().ChildCount() == 0) << "the icon widget is destroyed";

    // Exactly the show distance still qualifies, since Update rejects only what is greater.
    r.Place(3);
    r.f.Seconds(1);
    ASSERT_NE(r.Icon(), nullptr) << "a new icon at the show distance";
    EXPECT_TRUE(r.Shown());
    EXPECT_TRUE(r.manager->ContainsFloatingIcon(r.candidate));

    // An object that is gone takes its icon with it.
    engine::Destroy(r.candidate);
    // The manager's list still holds a handle to the candidate, which Update skips once it is
    // empty, and KeepIcon drops the pair.
    r.f.Frames(3);
    EXPECT_TRUE(r.manager->FloatingIconCache.empty());
    EXPECT_EQ(r.hud->transform().ChildCount(), 0);
}

TEST(FloatingIcons, AWallOnTheLayersHidesTheObjectAndAHiddenRendererLosesItsIcon) {
    Room r;
    GameObject* wall = r.f.rt->CreateObject("Wall");
    wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.2f};
    // The wall spans heights -0.5 to 3.5. The sight line falls from 1.6 at the camera to 1 at the
    // candidate and passes z 1.5 at about 1.24, so it meets the wall.
    wall->transform().SetPosition({0, 1.5f, 1.5f});
    r.Place(2.5f);
    r.f.Seconds(0.5f);
    EXPECT_EQ(r.Icon(), nullptr) << "behind a wall";

    engine::Destroy(wall);
    r.f.Seconds(1);
    ASSERT_NE(r.Icon(), nullptr);
    // At 2.5 units distance alone would keep the icon, so its loss comes from the renderer check.
    r.candidate->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    r.f.Frames(2);
    EXPECT_EQ(r.Icon(), nullptr) << "a picked-up item hides its renderer: its icon goes";
}

// The candidate has no InteractiveItem, so KeepIcon leaves the flag set here alone. One frame
// suffices each way because the image is switched without a fade.
TEST(FloatingIcons, IconsHideWhileAMenuCoversTheViewAndComeBack) {
    Room r;
    r.Place(2);
    r.f.Seconds(1);
    ASSERT_TRUE(r.Shown());
    r.manager->SetAllIconsVisible(false);
    r.f.Frames(1);
    EXPECT_FALSE(r.IconImage()->Enabled());
    r.manager->SetAllIconsVisible(true);
    r.f.Frames(1);
    EXPECT_TRUE(r.IconImage()->Enabled());
}

// Turning the player turns the camera but leaves the distance at 2, so the pair survives and the
// same icon has to fade back in.
TEST(FloatingIcons, AnIconThatLeavesTheScreenFadesOutAndComesBack) {
    Room r;
    r.Place(2);
    r.f.Seconds(1);
    ASSERT_TRUE(r.Shown());
    // The player turns away: the object's screen point, and the icon after it, leave the screen.
    r.player->transform().SetEulerAngles({0, 120, 0});
    r.f.Seconds(1.5f);
    EXPECT_FALSE(r.Shown());
    r.player->transform().SetEulerAngles({0, 0, 0});
    r.f.Seconds(1.5f);
    EXPECT_TRUE(r.Shown());
}

namespace {
// Carries one flag for UIObjectInfo to look up by its registered name.
class TitledDoor : public engine::Behaviour {
public:
    bool isOpened = false;
};
} // namespace

VREX_REFLECT(TitledDoor) {
    t.Base<engine::Behaviour>();
    t.Field("isOpened", &TitledDoor::isOpened);
}

TEST(UIObjectInfo, TheTitleFollowsTheNamedField) {
    engine::testing::SceneFixture f;
    struct Case {
        bool opened;
        bool upper;
        const char* title;
    };
    for (auto [opened, upper, title] : {Case{true, false, "Close"}, Case{false, false, "Open"},
                                        Case{true, true, "CLOSE"}, Case{false, true, "OPEN"}}) {
        GameObject* go = f.rt->CreateObject("Door");
        auto* door = go->AddComponent<TitledDoor>();
        auto* info = go->AddComponent<UIObjectInfo>();
        info->Script = door;
        info->FieldName = "isOpened";
        info->isUppercased = upper;
        // Starting from the opposite value shows that the title follows a change. In the first
        // case the flag goes from false to true and the title must end as "Close".
        door->isOpened = !opened;
        f.Frames(1);
        door->isOpened = opened;
        f.Frames(1);
        EXPECT_EQ(info->objectTitle, title);
    }
}

// Puts three UIObjectInfo components on one object: one without a script, one naming an
// unregistered field, and one with a title already given.
TEST(UIObjectInfo, AMissingScriptOrFieldIsLoggedAndAGivenTitleStays) {
    engine::testing::SceneFixture f;
    engine::Log::SetConsoleEnabled(false);
    GameObject* go = f.rt->CreateObject("Cellar");
    auto* door = go->AddComponent<TitledDoor>();
    auto* noScript = go->AddComponent<UIObjectInfo>();
    auto* badField = go->AddComponent<UIObjectInfo>();
    badField->Script = door;
    badField->FieldName = "isLocked";
    auto* titled = go->AddComponent<UIObjectInfo>();
    titled->objectTitle = "Cellar door";
    titled->Script = door;
    titled->FieldName = "isOpened";
    f.Frames(2);
    EXPECT_TRUE(f.log.Contains("Please assign which script you want to use!"));
    EXPECT_TRUE(
        f.log.Contains("[Cellar] Unable to find Title Parameter or Title Parameter field is private!"));
    EXPECT_EQ(noScript->objectTitle, "");
    EXPECT_EQ(titled->objectTitle, "Cellar door");
    engine::Log::SetConsoleEnabled(true);
}
