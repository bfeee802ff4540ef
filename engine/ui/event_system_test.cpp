#include "engine/core/reflect.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_test_support.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {
std::vector<std::string>& Events() {
    static std::vector<std::string> e;
    return e;
}

// Records every pointer event it receives as "name.Event".
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IDropHandler {
public:
    void Note(const char* what) { Events().push_back(Name() + "." + what); }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnDrop(PointerEventData& d) override {
        Note("Drop");
        dropped = d.pointerDrag;
    }
    Handle<GameObject> dropped;
};

// A draggable item that stops catching rays while it moves, as an inventory item does.
class DragItem : public Probe, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override {
        Note("BeginDrag");
        GetComponent<CanvasGroup>()->blocksRaycasts = false;
    }
    void OnDrag(PointerEventData& d) override {
        Note("Drag");
        transform().SetPosition(Vector3(d.position, 0));
    }
    void OnEndDrag(PointerEventData&) override {
        Note("EndDrag");
        GetComponent<CanvasGroup>()->blocksRaycasts = true;
    }
};
} // namespace

VREX_REFLECT(Probe) {
    t.Base<Behaviour>();
}
VREX_REFLECT(DragItem) {
    t.Base<Probe>();
}

namespace {
struct EventsFixture : UiFixture {
    EventsFixture() { Events().clear(); }
    GameObject* canvas = MakeCanvas("UI");
    Probe* Widget(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        auto* img = Make<Image>(name, parent ? parent : canvas, centre, size);
        return img->gameObject().AddComponent<Probe>();
    }
    void Move(Vector2 p) {
        input.MovePointer(p);
        Frame();
    }
};
} // namespace

TEST(EventSystem, ClickLandsOnTheTopMostTargetAndNotThroughABlockingGroup) {
    EventsFixture f;
    f.Widget("Back", {400, 300}, {400, 400});
    f.Widget("Front", {400, 300}, {100, 100});
    auto* label = f.Make<Image>("Label", f.canvas, {400, 300}, {50, 50});
    label->raycastTarget = false; // drawn on top, but lets the pointer through
    f.Click({400, 300});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Front.Enter", "Front.Down", "Front.Up", "Front.Click"}))
        << "only the top-most target and its parents are entered and pressed";

    // A panel in a higher canvas covers both; while it blocks rays nothing below is reached.
    GameObject* popup = f.MakeCanvas("Popup", 10);
    auto* panel = f.Widget("Panel", {400, 300}, {600, 500}, popup);
    auto* group = popup->AddComponent<CanvasGroup>();
    Events().clear();
    f.Click({400, 300});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Front.Exit", "Panel.Enter", "Panel.Down", "Panel.Up",
                                                  "Panel.Click"}));
    group->blocksRaycasts = false;
    Events().clear();
    f.Click({400, 300});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Panel.Exit", "Front.Enter", "Front.Down", "Front.Up",
                                                  "Front.Click"}));
    (void)panel;
}

TEST(EventSystem, DragAcrossTwoSlotsDeliversTheEventsInOrder) {
    EventsFixture f;
    auto* slotA = f.Widget("SlotA", {200, 300}, {100, 100});
    auto* slotB = f.Widget("SlotB", {500, 300}, {100, 100});
    auto* itemImage = f.Make<Image>("Item", &slotA->gameObject(), {200, 300}, {80, 80});
    itemImage->gameObject().AddComponent<CanvasGroup>();
    itemImage->gameObject().AddComponent<DragItem>();
    f.Move({200, 300});
    f.input.PressKey(KeyCode::Mouse0);
    f.Frame();
    f.Move({205, 300}); // inside the threshold: no drag yet
    f.Move({350, 300});
    f.Move({500, 300});
    f.input.ReleaseKey(KeyCode::Mouse0);
    f.Frame();
    // The pointer leaves the item before the drag starts; the item then follows the pointer
    // without catching rays, so the drop finds the slot under it.
    std::vector<std::string> expected{"Item.Enter", "SlotA.Enter",    "Item.Down",  "Item.Exit",
                                      "SlotA.Exit", "Item.BeginDrag", "Item.Drag",  "SlotB.Enter",
                                      "Item.Drag",  "Item.Up",        "SlotB.Drop", "Item.EndDrag"};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(slotB->dropped.Get(), &itemImage->gameObject());
}

TEST(EventSystem, TouchGoesEnterDownUpClickExit) {
    EventsFixture f;
    f.Widget("Slot", {400, 300}, {100, 100});
    f.input.BeginTouch(0, {400, 300});
    f.Frame();
    f.input.EndTouch(0, {400, 300});
    f.Frame();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"Slot.Enter", "Slot.Down", "Slot.Up", "Slot.Click", "Slot.Exit"}));
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject(0));
}

TEST(EventSystem, PressesOnNoUiGoToTheWorldAndClearTheSelection) {
    EventsFixture f;
    auto* button = f.Make<Image>("Ok", f.canvas, {100, 100}, {50, 50})->gameObject().AddComponent<Button>();
    std::vector<Vector2> world;
    EventSystem::Current()->SetWorldClickHandler([&](Vector2 p) { world.push_back(p); });
    f.Click({100, 100});
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), &button->gameObject());
    EXPECT_TRUE(world.empty());
    f.Click({600, 500});
    EXPECT_EQ(world, (std::vector<Vector2>{{600, 500}}));
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
}

TEST(EventSystem, HandlersOnDisabledComponentsOrInactiveObjectsGetNothing) {
    EventsFixture f;
    auto* probe = f.Widget("Slot", {400, 300}, {100, 100});
    probe->SetEnabled(false);
    f.Click({400, 300});
    EXPECT_TRUE(Events().empty());
    probe->SetEnabled(true);
    probe->gameObject().SetActive(false);
    f.Click({400, 300});
    EXPECT_TRUE(Events().empty());
}

// ------------------------------------------------------------------ receivers that destroy

namespace {
// Destroys its target when it receives the chosen event: itself, its sibling or its parent,
// at once or at the end of the frame.
class Destroyer : public Probe, public IBeginDragHandler, public IDragHandler {
public:
    std::string on;
    Handle<GameObject> target;
    bool immediate = false;
    void Hit(const char* what) {
        Note(what);
        if (on != what || !target) return;
        GameObject* victim = target.Get();
        target.Reset();
        Events().push_back("destroy " + victim->Name());
        // Nothing of this object is touched after this: it may be the one destroyed.
        if (immediate)
            Runtime::Current().DestroyImmediate(victim);
        else
            Destroy(victim);
    }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnPointerEnter(PointerEventData&) override { Hit("Enter"); }
    void OnPointerExit(PointerEventData&) override { Hit("Exit"); }
    void OnPointerDown(PointerEventData&) override { Hit("Down"); }
    void OnPointerUp(PointerEventData&) override { Hit("Up"); }
    void OnPointerClick(PointerEventData&) override { Hit("Click"); }
    void OnBeginDrag(PointerEventData&) override { Hit("BeginDrag"); }
};
} // namespace

VREX_REFLECT(Destroyer) {
    t.Base<Probe>();
}

TEST(EventSystem, AReceiverMayDestroyItselfItsSiblingOrItsParentMidEvent) {
    for (const char* event : {"Enter", "Down", "BeginDrag", "Up", "Click", "Exit"})
        for (const char* victim : {"Self", "Sibling", "Parent"})
            for (bool immediate : {false, true}) {
                SCOPED_TRACE(std::string(event) + " destroys " + victim + (immediate ? " at once" : ""));
                EventsFixture f;
                Probe* parent = f.Widget("Parent", {400, 300}, {400, 200});
                auto* selfImage = f.Make<Image>("Self", &parent->gameObject(), {350, 300}, {80, 80});
                auto* self = selfImage->gameObject().AddComponent<Destroyer>();
                auto* siblingImage = f.Make<Image>("Sibling", &parent->gameObject(), {450, 300}, {80, 80});
                siblingImage->gameObject().AddComponent<Probe>();
                self->on = event;
                self->immediate = immediate;
                GameObject* victims[] = {&self->gameObject(), &siblingImage->gameObject(),
                                         &parent->gameObject()};
                std::string which = victim;
                self->target = victims[which == "Self" ? 0 : which == "Sibling" ? 1 : 2];

                // Onto Self, press, drag across to Sibling, release there, then off everything.
                f.Move({350, 300});
                f.input.PressKey(KeyCode::Mouse0);
                f.Frame();
                f.Move({352, 300}); // a release here, within the threshold, is a click on Self
                f.input.ReleaseKey(KeyCode::Mouse0);
                f.Frame();
                f.input.PressKey(KeyCode::Mouse0);
                f.Move({350, 300});
                f.Move({450, 300});
                f.input.ReleaseKey(KeyCode::Mouse0);
                f.Frame();
                f.Move({700, 550});
                f.Frame();

                EXPECT_EQ(f.log.Count(LogLevel::Error), 0);
                // Nothing reaches an object once it is gone, nor while its destroy is pending.
                auto destroyed = std::find(Events().begin(), Events().end(), "destroy " + which);
                ASSERT_NE(destroyed, Events().end()) << ::testing::PrintToString(Events());
                std::vector<std::string> gone{which};
                if (which == "Parent") gone = {"Parent", "Self", "Sibling"};
                for (auto it = destroyed + 1; it != Events().end(); ++it)
                    for (auto& g : gone)
                        EXPECT_NE(it->rfind(g + ".", 0), 0u) << *it << " after the destroy";

                // The event system goes on: a new widget takes a click.
                Events().clear();
                f.Widget("After", {100, 100}, {50, 50});
                f.Click({100, 100});
                EXPECT_NE(std::find(Events().begin(), Events().end(), "After.Click"), Events().end());
            }
}

// ------------------------------------------------------------------ world-space canvases

namespace {
// A camera at the origin looking along +Z, and a sign: a world-space canvas of a hundredth of a
// unit per pixel carrying a 100 x 100 widget, one unit square, where the case puts it.
struct WorldFixture : EventsFixture {
    Camera* cam = nullptr;
    GameObject* sign = nullptr;
    Probe* face = nullptr;
    WorldFixture(Vector3 signAt, float cameraYaw = 0) {
        GameObject* eye = GameObject::Create("Eye");
        eye->transform().SetRotation(EulerToQuaternion({0, cameraYaw, 0}));
        cam = eye->AddComponent<Camera>();
        sign = GameObject::Create("Sign");
        sign->transform().SetPosition(signAt);
        sign->transform().SetLocalScale(Vector3(0.01f));
        auto* c = sign->AddComponent<Canvas>();
        c->renderMode = RenderMode::WorldSpace;
        c->worldCamera.Reset(cam);
        RectOf(*sign).sizeDelta = {100, 100};
        GameObject* go = GameObject::Create("Face");
        go->transform().SetParent(&sign->transform(), false);
        RectOf(*go).sizeDelta = {100, 100};
        go->AddComponent<Image>();
        face = go->AddComponent<Probe>();
    }
    bool Hits(Vector2 p) {
        for (auto& r : EventSystem::Current()->RaycastAll(p))
            if (r.gameObject.Get() == &face->gameObject()) return true;
        return false;
    }
    Vector2 SeenAt(Vector3 world) const { return Vector2(cam->WorldToScreenPoint(world)); }
};
} // namespace

TEST(WorldCanvas, ItSitsWhereTheScenePutsItAndItsWidgetsFollowItInItsOwnUnits) {
    WorldFixture f({3, 1, 5});
    f.Frame();
    RectTransform& face = RectOf(f.face->gameObject());
    face.SetAnchoredPosition({20, -10});
    f.Frame();
    const Vector3 at = f.face->transform().Position();
    EXPECT_NEAR(at.x, 3.2f, 1e-4f);
    EXPECT_NEAR(at.y, 0.9f, 1e-4f);
    EXPECT_NEAR(at.z, 5.0f, 1e-4f);
    EXPECT_NEAR(f.sign->transform().Position().x, 3.0f, 1e-4f) << "the screen does not place it";
    // Moved by the scene, it takes its widget along.
    f.sign->transform().SetPosition({-2, 0, 8});
    f.Frame();
    EXPECT_NEAR(f.face->transform().Position().x, -1.8f, 1e-4f);
}

TEST(WorldCanvas, APressHitsItOnlyWhereItsCameraSeesItUnderThePointer) {
    struct Case {
        const char* what;
        Vector3 signAt;
        float cameraYaw;
        bool seen; // somewhere on screen
    };
    for (const Case& c :
         {Case{"straight ahead", {0, 0, 5}, 0, true}, Case{"off to the right", {1.5f, 0.5f, 4}, 0, true},
          Case{"behind the camera", {0, 0, -5}, 0, false},
          Case{"the camera turned away", {0, 0, 5}, 180, false},
          Case{"beyond the far plane", {0, 0, 2000}, 0, false}}) {
        SCOPED_TRACE(c.what);
        WorldFixture f(c.signAt, c.cameraYaw);
        f.Frame();
        if (c.seen) {
            const Vector2 centre = f.SeenAt(c.signAt);
            EXPECT_TRUE(f.Hits(centre));
            // Just past its seen edge, where a pixel-for-unit test of its rect would still say yes.
            const Vector2 edge = f.SeenAt(c.signAt + Vector3(0.55f, 0, 0));
            EXPECT_FALSE(f.Hits(edge));
            f.Click(centre);
            EXPECT_EQ(Events(),
                      (std::vector<std::string>{"Face.Enter", "Face.Down", "Face.Up", "Face.Click"}));
        } else {
            for (Vector2 p : {Vector2{400, 300}, Vector2{0.5f, 0.5f}, Vector2{50, 50}, Vector2{790, 590}})
                EXPECT_FALSE(f.Hits(p)) << p.x << ", " << p.y;
        }
    }
}

TEST(WorldCanvas, TheScreensCanvasesLieOverItAndAPointerOutsideItsCameraMissesIt) {
    WorldFixture f({0, 0, 5});
    f.sign->GetComponent<Canvas>()->sortingOrder = 50;
    f.Widget("Button", {400, 300}, {40, 40});
    f.Frame();
    auto hits = EventSystem::Current()->RaycastAll({400, 300});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Button") << "the screen's canvas is on top";
    EXPECT_EQ(hits[1].gameObject->Name(), "Face");
    f.Click({400, 300});
    EXPECT_EQ(Events().front(), "Button.Enter");

    // The camera draws on the left half of the screen only: the sign is seen there, and the
    // right half, where a full-screen camera would have shown it, does not reach it.
    f.cam->rect = {0, 0, 0.5f, 1};
    f.Frame();
    EXPECT_TRUE(f.Hits({200, 300}));
    EXPECT_FALSE(f.Hits({420, 300}));
    // Without any camera to see it, it takes no press at all.
    f.cam->SetEnabled(false);
    EXPECT_FALSE(f.Hits({200, 300}));
}
