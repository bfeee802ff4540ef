/*
 * Drives a small menu by key presses alone and checks which control holds the selection and what
 * gets clicked. The fixture builds the controls on one canvas and gathers button clicks by name;
 * each key is followed by two frames before anything is read. The tests cover moving and pressing,
 * a locked pointer, and a popup over the menu.
 */
#include "engine/input/cursor.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test_support.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {
// A menu of two rows and a last button below:
//   Play     Options
//   Sound    Volume
//        Quit
struct MenuFixture : UiFixture {
    GameObject* menu = MakeCanvas("Menu");
    Button* play = Control<Button>("Play", {300, 400});
    Button* options = Control<Button>("Options", {500, 400});
    Toggle* sound = Control<Toggle>("Sound", {300, 250});
    Slider* volume = Control<Slider>("Volume", {500, 250});
    Button* quit = Control<Button>("Quit", {400, 100});
    std::vector<std::string> clicks;

    MenuFixture() {
        // Starting at 5 with whole numbers leaves room for a step either way, so one press of left
        // must show as 4.
        volume->maxValue = 10;
        volume->wholeNumbers = true;
        volume->value = 5;
        // The button is captured by value because the loop variable is gone by the time a click
        // arrives.
        for (Button* b : {play, options, quit})
            b->onClick.AddListener([this, b] { clicks.push_back(b->Name()); });
        Frame();
    }
    // The image gives the object its 120 by 60 rect and graphic; the control is then added to that
    // same object.
    template <typename W> W* Control(const std::string& name, Vector2 at, GameObject* parent = nullptr) {
        auto* image = Make<Image>(name, parent ? parent : menu, at, {120, 60});
        return image->gameObject().AddComponent<W>();
    }
    // A tap spans two frames: the key goes down in one and up in the next.
    void Key(KeyCode key) {
        input.TapKey(key);
        Frame();
        Frame();
    }
    // Gives a word instead of null, so that a failed comparison prints something readable.
    std::string Selected() const {
        GameObject* g = EventSystem::Current()->CurrentSelectedGameObject();
        return g ? g->Name() : "nothing";
    }
};
} // namespace

TEST(Keyboard, ArrowsMoveTheSelectionInSpaceAndEnterOrSpacePresses) {
    MenuFixture f;
    f.Key(KeyCode::Return);
    EXPECT_EQ(f.Selected(), "nothing") << "Enter with nothing selected presses nothing";
    EXPECT_TRUE(f.clicks.empty());

    // The first arrow only selects the menu's first control; then each moves to the nearest
    // control that way, and a slider takes left and right for its value.
    struct Step {
        KeyCode key;
        const char* selected;
    };
    // Left on Volume changes its value and keeps the selection, up on Play finds nothing above and
    // stays, and Tab on Quit, the last control, goes round to Play.
    const Step steps[] = {{KeyCode::DownArrow, "Play"},   {KeyCode::RightArrow, "Options"},
                          {KeyCode::DownArrow, "Volume"}, {KeyCode::LeftArrow, "Volume"},
                          {KeyCode::UpArrow, "Options"},  {KeyCode::LeftArrow, "Play"},
                          {KeyCode::UpArrow, "Play"},     {KeyCode::DownArrow, "Sound"},
                          {KeyCode::DownArrow, "Quit"},   {KeyCode::Tab, "Play"}};
    for (const Step& s : steps) {
        f.Key(s.key);
        EXPECT_EQ(f.Selected(), s.selected) << "after " << KeyCodeName(s.key);
    }
    EXPECT_FLOAT_EQ(f.volume->value, 4) << "left on the selected slider took one step";

    f.input.PressKey(KeyCode::LeftShift);
    f.Key(KeyCode::Tab);
    f.input.ReleaseKey(KeyCode::LeftShift);
    EXPECT_EQ(f.Selected(), "Quit") << "Shift+Tab goes back, round the end";
    f.Key(KeyCode::Return);
    f.Key(KeyCode::UpArrow);
    // Sound and Volume lie equally far from Quit, 100 to the side and 150 up; the tie goes to
    // Sound, which was made first.
    EXPECT_EQ(f.Selected(), "Sound");
    f.Key(KeyCode::Space);
    EXPECT_FALSE(f.sound->isOn) << "Space flips a toggle";
    // Just one click in all: the arrows, the Tabs and the toggle's Space pressed no button.
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"Quit"}));

    f.options->interactable = false;
    // Up goes from Sound to Play. Right would then reach Options, but with that out of play the
    // next control to the right is Volume, on the row below.
    f.Key(KeyCode::UpArrow);
    f.Key(KeyCode::RightArrow);
    EXPECT_EQ(f.Selected(), "Volume") << "a control that is not interactable is passed over";
}

TEST(Keyboard, WithThePointerLockedTheKeysStayWithTheGame) {
    MenuFixture f;
    Cursor::SetLockState(CursorLockMode::Locked);
    f.Key(KeyCode::DownArrow);
    EXPECT_EQ(f.Selected(), "nothing");

    // A control tapped earlier keeps the selection, yet the game's keys do not work it.
    f.play->Select();
    // Right would move the selection to Options, and Return and Space would each click Play, if
    // the keys still reached the menu.
    for (KeyCode k : {KeyCode::RightArrow, KeyCode::Return, KeyCode::Space})
        f.Key(k);
    EXPECT_EQ(f.Selected(), "Play");
    EXPECT_TRUE(f.clicks.empty());

    Cursor::SetLockState(CursorLockMode::None);
    f.Key(KeyCode::Return);
    // A single click shows that the selection outlived the lock and that the keys pressed
    // meanwhile were not saved up.
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"Play"}));
}

TEST(Keyboard, APopupCoveringTheMenuTakesTheKeysUntilItCloses) {
    MenuFixture f;
    f.Key(KeyCode::DownArrow);
    ASSERT_EQ(f.Selected(), "Play");

    GameObject* popup = f.MakeCanvas("Popup", 10);
    // The shade spans the whole 800 by 600 screen, so every menu control lies beneath it.
    auto* shade = f.Make<Image>("Shade", popup, {400, 300}, {800, 600});
    auto* ok = f.Control<Button>("Ok", {400, 300}, &shade->gameObject());
    int oks = 0;
    ok->onClick.AddListener([&] { ++oks; });
    f.Frame();

    f.Key(KeyCode::LeftArrow);
    EXPECT_EQ(f.Selected(), "Ok") << "the menu under the shade is out of reach";
    // Ok is the popup's only control; the arrow must not slip through to the menu below.
    f.Key(KeyCode::DownArrow);
    EXPECT_EQ(f.Selected(), "Ok");
    f.Key(KeyCode::Return);
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(f.clicks.empty());

    popup->SetActive(false);
    // Ok went away with its popup, so this arrow starts afresh with Play; moving right from the
    // earlier selection, Play, would have given Options.
    f.Key(KeyCode::RightArrow);
    EXPECT_EQ(f.Selected(), "Play") << "back on the menu, its first control";
}
