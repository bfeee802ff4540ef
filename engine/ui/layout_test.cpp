// The layout is incremental and the hit test uses the laid-out rects: every change a script
// can make must still reach the next frame's hit test.
#include "engine/core/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using namespace engine::testing;

namespace {
// One string shared by the press handlers and the world click handler; PressedAt empties it before
// each click.
std::string& LastPressed() {
    static std::string s;
    return s;
}

// Writes its object's name only while the note is empty, so if a press reached several handlers
// the first would stand.
class PressNote : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override {
        if (LastPressed().empty()) LastPressed() = Name();
    }
};
} // namespace

VREX_REFLECT(PressNote) {
    t.Base<Behaviour>();
}

namespace {
// Moves a widget once, in a late update, as a script that pins a marker to something does.
class LateMover : public Behaviour {
public:
    Handle<Transform> target;
    Vector3 to{0, 0, 0};
    void LateUpdate() override {
        if (Transform* t = target.Get()) t->SetPosition(to);
        // Dropping the target makes this a single move; later frames find null and leave the
        // transform alone.
        target.Reset();
    }
};
} // namespace

VREX_REFLECT(LateMover) {
    t.Base<Behaviour>();
}

namespace {
// Back and Front overlap at the centre, Front drawn on top; Item sits in Front's middle.
struct Screen3 : UiFixture {
    // Members initialise in declaration order, so each parent exists before its child and Front
    // follows Back under the canvas. Around (400, 300), Back covers x 250..550 and y 150..450,
    // Front x 300..500 and y 200..400, Item x 375..425 and y 275..325.
    GameObject* canvas = MakeCanvas("UI");
    Image* back = Widget("Back", canvas, {400, 300}, {300, 300});
    Image* front = Widget("Front", canvas, {400, 300}, {200, 200});
    Image* item = Widget("Item", &front->gameObject(), {400, 300}, {50, 50});

    Screen3() {
        // A click that reaches the world leaves "world", which tells it apart from a click nothing
        // answered, which leaves the note empty.
        EventSystem::Current()->SetWorldClickHandler([](Vector2) { LastPressed() = "world"; });
        Frame();
    }
    Image* Widget(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
        auto* image = Make<Image>(name, parent, at, size);
        image->gameObject().AddComponent<PressNote>();
        return image;
    }
    std::string PressedAt(Vector2 p) {
        LastPressed().clear();
        Click(p);
        return LastPressed();
    }
};
} // namespace

// Each case names a point, who takes a press there before the change, and who must take it
// afterwards. The two names differ in every case, so a stale layout or hit list fails the second
// check.
TEST(RectLayout, EveryChangeAScriptMakesShowsInTheNextHitTest) {
    struct Case {
        const char* change;
        Vector2 at;
        const char* before;
        const char* after;
        std::function<void(Screen3&)> apply;
    };
    const Case cases[] = {
        {"a field written directly",
         {540, 300},
         "Back",
         "Front",
         [](Screen3& s) {
             // Written to the field, with no setter to announce it: Front widens to x 250..550 and
             // now covers 540.
             RectOf(s.front->gameObject()).sizeDelta = {300, 200};
         }},
        {"a move through the transform",
         {600, 300},
         "world",
         "Front",
         [](Screen3& s) {
             // Front now spans x 460..660, so 600 falls on it; Back ends at 550.
             s.front->transform().SetPosition({560, 300, 0});
         }},
        {"a child follows its parent's move",
         {560, 300},
         "world",
         "Item",
         [](Screen3& s) {
             // Only the parent is moved. Item has to come along to x 535..585 to be under 560.
             s.front->transform().SetPosition({560, 300, 0});
         }},
        {"a stretched child follows its parent's size",
         {470, 300},
         "Front",
         "Item",
         [](Screen3& s) {
             // Anchored to the parent's corners, Item takes Front's size less 20: 180 wide, x
             // 310..490, which reaches 470.
             RectTransform& r = RectOf(s.item->gameObject());
             r.anchorMin = {0, 0};
             r.anchorMax = {1, 1};
             r.sizeDelta = {-20, -20};
         }},
        {"the screen's size",
         {750, 300},
         "world",
         "Front",
         [](Screen3& s) {
             // Anchored to the right edge, Front's centre lies 200 short of it: 800 on a screen
             // 1000 wide, so it spans x 700..900. At the old width of 800 it would end at 700 and
             // miss the point.
             RectTransform& r = RectOf(s.front->gameObject());
             r.anchorMin = r.anchorMax = {1, 0.5f};
             r.anchoredPosition = {-200, 0};
             Screen::SetResolution(1000, 600);
         }},
        {"the canvas's scale",
         {580, 300},
         "world",
         "Back",
         [](Screen3& s) { s.canvas->GetComponent<Canvas>()->scaleFactor = 1.5f; }},
        {"the sibling order",
         {400, 300},
         "Item",
         "Back",
         [](Screen3& s) { s.back->transform().SetAsLastSibling(); }},
        {"a new parent",
         {400, 300},
         "Item",
         "Front",
         [](Screen3& s) { s.item->transform().SetParent(&s.back->transform(), true); }},
        {"a target switched off",
         {400, 300},
         "Item",
         "Front",
         [](Screen3& s) { s.item->raycastTarget = false; }},
        {"a graphic disabled", {400, 300}, "Item", "Front", [](Screen3& s) { s.item->SetEnabled(false); }},
        {"an object deactivated",
         {400, 300},
         "Item",
         "Back",
         [](Screen3& s) { s.front->gameObject().SetActive(false); }},
        {"a group letting rays through",
         {400, 300},
         "Item",
         "Back",
         [](Screen3& s) { s.front->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"a group's flag set later",
         {400, 300},
         "Item",
         "world",
         [](Screen3& s) {
             // The group is added and a frame run while it still blocks rays, so that the flag's
             // change alone has to be noticed.
             s.Frame();
             s.canvas->AddComponent<CanvasGroup>();
             s.Frame();
             s.canvas->GetComponent<CanvasGroup>()->blocksRaycasts = false;
         }},
        {"the canvas disabled",
         {400, 300},
         "Item",
         "world",
         [](Screen3& s) { s.canvas->GetComponent<Canvas>()->SetEnabled(false); }},
        {"an object destroyed",
         {400, 300},
         "Item",
         "Back",
         [](Screen3& s) { Destroy(&s.front->gameObject()); }},
        {"a widget added on top",
         {400, 300},
         "Item",
         "Cover",
         [](Screen3& s) {
             // Cover is the canvas's last child, so it is drawn over Front and also over Front's
             // child Item.
             s.Widget("Cover", s.canvas, {400, 300}, {20, 20});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new screen for each case keeps one change from reaching the next. The press before the
        // change makes sure the old layout has already been used when the change comes.
        Screen3 s;
        EXPECT_EQ(s.PressedAt(c.at), c.before);
        c.apply(s);
        EXPECT_EQ(s.PressedAt(c.at), c.after);
    }
}

TEST(RectLayout, AFrameWithNothingChangedMovesNoTransform) {
    Screen3 s;
    auto& input = s.input;
    // Counted after the constructor's frame, so the first layout's own writes are left out.
    const auto before = Transform::ChangeCount();
    for (int i = 0; i < 10; ++i) {
        // The pointer runs from x 300 to 480, over Front and Item: hovering alone must not write
        // transforms either.
        input.MovePointer({300.0f + 20 * i, 300});
        s.Frame();
    }
    EXPECT_EQ(Transform::ChangeCount(), before) << "the layout wrote transforms that did not change";

    // A script's move is read back into the anchored position, and lands once.
    s.front->transform().SetPosition({450, 320, 0});
    s.Frame();
    // Front is anchored at the centre (400, 300), so the position (450, 320) reads back as (50,
    // 20).
    EXPECT_EQ(RectOf(s.front->gameObject()).anchoredPosition, Vector2(50, 20));
    const auto moved = Transform::ChangeCount();
    // The frame after the move must write nothing; a layout that kept applying the new position
    // would raise the count.
    s.Frame();
    EXPECT_EQ(Transform::ChangeCount(), moved);
}

TEST(RectLayout, OnlyWhatMovedIsLaidOutAgainAndItLandsWithinTheFrame) {
    Screen3 s;
    // The player walking moves a transform on every frame; no rect moves with it.
    Transform& player = GameObject::Create("Player")->transform();
    auto* mover = player.gameObject().AddComponent<LateMover>();
    // The move comes from a late update, so the layout has to pick it up after the scripts have
    // run, yet within the same frame.
    mover->target = &s.front->transform();
    mover->to = {450, 320, 0};
    player.SetPosition({1, 0, 0});
    s.Frame();
    // Read as the frame left it, through the field rather than a method that lays out first.
    EXPECT_EQ(RectOf(s.front->gameObject()).anchoredPosition, Vector2(50, 20));
    // Front now spans x 350..550 and y 220..420, and Item x 425..475 and y 295..345, so the first
    // point is on Front beside Item and the second on Item.
    EXPECT_EQ(s.PressedAt({490, 340}), "Front");
    EXPECT_EQ(s.PressedAt({450, 320}), "Item") << "the child did not follow its parent";

    // A rect that moved and is gone before the next pass leaves nothing behind to lay out.
    s.item->transform().SetPosition({100, 100, 0});
    // Destroyed at once, while its move has not yet been through a frame's layout.
    Runtime::Current().DestroyImmediate(&s.item->gameObject());
    player.SetPosition({2, 0, 0});
    s.Frame();
    EXPECT_EQ(s.PressedAt({450, 320}), "Front");
}
