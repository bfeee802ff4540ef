#include "engine/core/game_object.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/menu_events.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// A button with a face that carries the colours and the face's label.
struct Face {
    engine::testing::SceneFixture f;
    MenuEvents* events = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
    Button* button = nullptr;
    Face() {
        GameObject* root = GameObject::Create("Back");
        button = root->AddComponent<Button>();
        GameObject* face = GameObject::Create("Face");
        face->transform().SetParent(&root->transform());
        image = face->AddComponent<Image>();
        image->color = {0.2f, 0.2f, 0.2f, 1};
        GameObject* text = GameObject::Create("Label");
        text->transform().SetParent(&face->transform());
        label = text->AddComponent<Text>();
        events = face->AddComponent<MenuEvents>();
        events->ButtonPressed = {0.1f, 0.1f, 0.1f, 1};
        events->PressedColor = {1, 1, 0, 1};
        events->ButtonHover = {0.5f, 0.5f, 0.5f, 1};
        f.Frames(1);
    }
};
} // namespace

// Leaving right after a press keeps the pressed colours; a release puts the normal ones back.
TEST(MenuEvents, APressOutlastsLeavingUntilTheRelease) {
    Face b;
    b.events->ButtonHoverEvent();
    b.events->ButtonPressedEvent();
    b.events->ButtonNormalEvent();
    EXPECT_EQ(b.image->color, b.events->ButtonPressed);
    EXPECT_EQ(b.label->color, b.events->PressedColor);
    b.events->ButtonHoldEvent(false);
    EXPECT_EQ(b.image->color, Color(0.2f, 0.2f, 0.2f, 1));
}

// A colour text that is no colour leaves the widget as it was, with a logged error; a button
// that cannot be pressed shows black.
TEST(MenuEvents, AColourTextThatIsNoColourChangesNothing) {
    Face b;
    b.events->ChangeImageColor("#FF0000");
    EXPECT_EQ(b.image->color, Color(1, 0, 0, 1));
    b.events->ChangeImageColor("reddish");
    EXPECT_EQ(b.image->color, Color(1, 0, 0, 1));
    EXPECT_TRUE(b.f.log.Contains(LogLevel::Error, "\"reddish\" is not a colour"));
    b.button->SetInteractable(false);
    b.events->ChangeImageColor("#00FF00");
    EXPECT_EQ(b.image->color, Color::Black());
}
