#include "engine/ui/event_system.h"

#include "engine/core/runtime.h"
#include "engine/input/cursor.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
[[maybe_unused]] const bool registered = SystemRegistry::Register(
    {"ui", 0, [](Runtime&) -> std::unique_ptr<EngineSystem> { return std::make_unique<EventSystem>(); }});

GameObject* ParentOf(GameObject* g) {
    Transform* p = g->transform().Parent();
    return p ? &p->gameObject() : nullptr;
}

// Handles: the enter and exit handlers along a chain may destroy any object in it.
std::vector<Handle<GameObject>> Chain(GameObject* g) {
    std::vector<Handle<GameObject>> out;
    for (; g; g = ParentOf(g))
        out.emplace_back(g);
    return out;
}

bool InChain(const std::vector<Handle<GameObject>>& chain, const GameObject* g) {
    return std::any_of(chain.begin(), chain.end(), [g](const Handle<GameObject>& h) { return h.Get() == g; });
}

GroupState Combine(GroupState s, const GameObject& go) {
    bool reset = false;
    GroupState own;
    for (auto* g : go.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        own.alpha *= g->alpha;
        own.interactable = own.interactable && g->interactable;
        own.blocksRaycasts = own.blocksRaycasts && g->blocksRaycasts;
        reset = reset || g->ignoreParentGroups;
    }
    if (reset) return own;
    return {s.alpha * own.alpha, s.interactable && own.interactable, s.blocksRaycasts && own.blocksRaycasts};
}

struct Candidate {
    Graphic* graphic;
    int order;
    Canvas* world = nullptr; // the world-space root canvas it lies on
};

// Every graphic under a canvas that may catch a ray, inactive ones included: whether an object
// is active, and a graphic enabled and a target, is read at the moment of the hit test, so
// that switching them needs no rebuild.
void Walk(GameObject& go, GroupState state, int order, std::vector<Candidate>& out) {
    if (auto* c = go.GetComponent<Canvas>()) {
        if (!c->Enabled()) return;
        order = c->EffectiveSortingOrder();
    }
    state = Combine(state, go);
    if (state.blocksRaycasts)
        for (auto* g : go.GetComponents<Graphic>())
            out.push_back({g, order, nullptr});
    for (Transform* child : go.transform().Children())
        Walk(child->gameObject(), state, order, out);
}

// Where an object stands in the hierarchy order of the loaded scenes, scene by scene.
std::vector<int> HierarchyKey(GameObject& go) {
    std::vector<int> key;
    for (Transform* t = &go.transform(); t; t = t->Parent())
        key.push_back(t->GetSiblingIndex());
    int scene = 0;
    const auto& scenes = Runtime::Current().LoadedScenes();
    while (scene < static_cast<int>(scenes.size()) &&
           scenes[static_cast<std::size_t>(scene)].get() != go.GetScene())
        ++scene;
    key.push_back(scene); // the persistent scene comes after every loaded one
    std::reverse(key.begin(), key.end());
    return key;
}

// The ray under the pointer through a world-space canvas's camera, looked up once per canvas
// and hit test. A pointer outside that camera's part of the screen sees none of its canvases.
struct WorldRay {
    Ray ray;
    float reach = 0;
    bool seen = false;
};
struct WorldRays {
    std::vector<std::pair<const Canvas*, WorldRay>> known;
    const WorldRay& For(const Canvas& canvas, Vector2 screenPoint) {
        for (auto& [c, r] : known)
            if (c == &canvas) return r;
        WorldRay r;
        if (const Camera* cam = canvas.EventCamera()) {
            const Vector3 v = cam->ScreenToViewportPoint({screenPoint, 0});
            if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) {
                r.ray = cam->ScreenPointToRay({screenPoint, 0});
                r.reach = cam->farClipPlane - cam->nearClipPlane;
                r.seen = true;
            }
        }
        known.emplace_back(&canvas, r);
        return known.back().second;
    }
};

bool CanCatchRay(const Graphic& g) {
    const GameObject& go = g.gameObject();
    return g.raycastTarget && g.Enabled() && !g.IsDestroyPending() && go.ActiveInHierarchy() &&
           !go.IsDestroyPending();
}
} // namespace

EventSystem* EventSystem::Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<EventSystem>() : nullptr;
}

// ------------------------------------------------------------------ hit testing

std::vector<Canvas*> EventSystem::RootCanvasesInOrder() const {
    struct Root {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Root> roots;
    for (Canvas* c : registry.Canvases()) {
        GameObject& go = c->gameObject();
        if (go.IsTemplate() || go.IsDestroyPending() || !go.GetScene() || !c->Enabled() || !c->IsRootCanvas())
            continue;
        roots.push_back({c, HierarchyKey(go)});
    }
    std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    for (auto& r : roots)
        out.push_back(r.canvas);
    return out;
}

bool EventSystem::TargetsStale() {
    bool stale =
        targetsGeneration != registry.Generation() || targetsHierarchy != Transform::HierarchyChangeCount();
    // Designer fields a script may set at any time; there are few canvases and groups.
    for (Canvas* c : registry.Canvases()) {
        Canvas::Drawn now{c->Enabled(), c->sortingOrder, c->overrideSorting};
        if (now == c->drawn) continue;
        c->drawn = now;
        stale = true;
    }
    for (CanvasGroup* g : registry.Groups()) {
        CanvasGroup::Drawn now{g->Enabled(), g->blocksRaycasts, g->ignoreParentGroups};
        if (now == g->drawn) continue;
        g->drawn = now;
        stale = true;
    }
    return stale;
}

void EventSystem::RebuildTargets() {
    std::vector<Candidate> all;
    for (Canvas* c : RootCanvasesInOrder()) {
        GameObject* parent = ParentOf(&c->gameObject());
        const std::size_t first = all.size();
        Walk(c->gameObject(), parent ? GroupStateOf(*parent) : GroupState{}, c->sortingOrder, all);
        if (c->renderMode == RenderMode::WorldSpace)
            for (std::size_t i = first; i < all.size(); ++i)
                all[i].world = c;
    }
    // The scene with its world-space canvases is drawn first; the screen's canvases go over it
    // whatever their sorting orders.
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
        const bool aScreen = a.world == nullptr, bScreen = b.world == nullptr;
        if (aScreen != bScreen) return bScreen;
        return a.order < b.order;
    });
    targets.clear();
    for (const Candidate& c : all)
        targets.push_back({c.graphic, &c.graphic->rectTransform(), {}, false, c.world});
    CopyBounds();
    targetsGeneration = registry.Generation();
    targetsHierarchy = Transform::HierarchyChangeCount();
}

void EventSystem::CopyBounds() {
    for (Target& t : targets) {
        t.bounds = t.rect->bounds;
        t.flat = t.rect->flat && t.rect->laidOutOnce;
    }
    boundsLayouts = RectTransform::layouts;
}

std::vector<RaycastResult> EventSystem::Raycast(Vector2 screenPoint) {
    if (TargetsStale())
        RebuildTargets();
    else if (boundsLayouts != RectTransform::layouts)
        CopyBounds();
    std::vector<RaycastResult> hits;
    WorldRays rays;
    for (std::size_t i = targets.size(); i-- > 0;) {
        const Target& t = targets[i];
        if (t.world) {
            const WorldRay& ray = rays.For(*t.world, screenPoint);
            if (!ray.seen || !t.rect->HitTest(ray.ray, ray.reach)) continue;
        } else if (!(t.flat ? t.bounds.Contains(screenPoint) : t.rect->HitTest(screenPoint))) {
            continue;
        }
        if (!CanCatchRay(*t.graphic)) continue;
        hits.push_back({Handle<GameObject>(&t.graphic->gameObject()), screenPoint, static_cast<int>(i)});
    }
    return hits;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    LayOut();
    return Raycast(screenPoint);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it != pointers.end() && it->second.data.pointerCurrentRaycast.IsValid();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    Handle<GameObject> old = selected;
    if (old.Get() == object) return;
    Handle<GameObject> next(object);
    selected = next;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have destroyed the new selection, or selected another.
    if (next && selected == next)
        ExecuteEvents::Execute<ISelectHandler>(next.Get(), [](ISelectHandler& h) { h.OnSelect(); });
}

// ------------------------------------------------------------------ the frame

RectTransform::Pass EventSystem::NewPass() {
    const Resolution size = Screen::CurrentResolution();
    const Vector2 screen(static_cast<float>(size.width), static_cast<float>(size.height));
    return {registry.NextPass(), registry.Generation(), screen, false, false};
}

void EventSystem::LayOut() {
    const RectTransform::Pass pass = NewPass();
    for (RectTransform* r : registry.Rects())
        r->Check(pass);
    registry.ClearMoved();
    generationSeen = registry.Generation();
    screenSeen = pass.screen;
}

void EventSystem::LayOutMoved() {
    const RectTransform::Pass pass = NewPass();
    const auto& moved = registry.MovedRects();
    // By index: laying out a rect moves the rects below it, which join the list.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        RectTransform& r = *moved[i];
        const std::uint32_t gen = r.gen;
        r.Ensure(pass);
        if (r.gen != gen) r.QueueChildren();
    }
    registry.ClearMoved();
}
void EventSystem::EarlyUpdate() {
    LayOut();
    if (!enabled) return;
    InputSystem* in = InputSystem::Current();
    if (!in) return;
    bool touchActive = !in->Touches().empty() || std::any_of(pointers.begin(), pointers.end(),
                                                             [](auto& p) { return p.second.isTouch; });
    if (touchActive)
        ProcessTouches();
    else if (in->MousePresent())
        ProcessMouse();
    ProcessNavigation();
}

void EventSystem::AfterLateUpdate() {
    // What the frame moved or made is laid out before cameras and traces read it: the rects
    // that moved, or every rect when one was made or the screen changed. A designer field
    // written straight in an update (not through the methods, which lay out at once) is laid
    // out by the next frame's pass, before its hit test.
    const Resolution size = Screen::CurrentResolution();
    const Vector2 screen(static_cast<float>(size.width), static_cast<float>(size.height));
    if (registry.Generation() != generationSeen || screen != screenSeen)
        LayOut();
    else if (!registry.MovedRects().empty())
        LayOutMoved();
}

void EventSystem::ProcessMouse() {
    InputSystem& in = *InputSystem::Current();
    Pointer& p = pointers[-1];
    PointerEventData& d = p.data;
    d.pointerId = -1;
    d.button = PointerEventData::InputButton::Left;
    Vector2 pos = in.PointerPosition();
    d.delta = pos - d.position;
    d.position = pos;
    auto hits = Raycast(pos);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    UpdateHover(p, d.pointerCurrentRaycast.gameObject.Get());
    if (in.GetKeyDown(KeyCode::Mouse0)) Press(p);
    ProcessDrag(p);
    if (in.GetKeyUp(KeyCode::Mouse0)) Release(p);
    if (in.ScrollDelta() != Vector2(0)) Scroll(p, in.ScrollDelta());
}

void EventSystem::ProcessTouches() {
    InputSystem& in = *InputSystem::Current();
    std::vector<int> seen;
    // A copy: the handlers of one finger may change the input before the next is read.
    const std::vector<Touch> touches = in.Touches();
    for (const Touch& t : touches) {
        seen.push_back(t.fingerId);
        Pointer& p = pointers[t.fingerId];
        p.isTouch = true;
        PointerEventData& d = p.data;
        d.pointerId = t.fingerId;
        d.button = PointerEventData::InputButton::Left;
        d.delta = t.phase == TouchPhase::Began ? Vector2(0) : t.position - d.position;
        d.position = t.position;
        // The fingers before this one may have moved widgets.
        if (seen.size() > 1) LayOut();
        auto hits = Raycast(t.position);
        d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
        switch (t.phase) {
        case TouchPhase::Began:
            UpdateHover(p, over);
            Press(p);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            UpdateHover(p, over);
            ProcessDrag(p);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            UpdateHover(p, over);
            ProcessDrag(p);
            if (t.phase == TouchPhase::Canceled) d.eligibleForClick = false;
            Release(p);
            UpdateHover(p, nullptr);
            break;
        }
    }
    // A finger gone without an end (the input was reset) lets go of what it held.
    for (auto it = pointers.begin(); it != pointers.end();) {
        bool ended = it->second.isTouch && !it->second.pressed;
        bool missing = it->second.isTouch && std::find(seen.begin(), seen.end(), it->first) == seen.end();
        if (missing && it->second.pressed) {
            it->second.data.eligibleForClick = false;
            Release(it->second);
            UpdateHover(it->second, nullptr);
        }
        if (ended || missing)
            it = pointers.erase(it);
        else
            ++it;
    }
}

void EventSystem::UpdateHover(Pointer& p, GameObject* overObject) {
    PointerEventData& d = p.data;
    if (d.pointerEnter.Get() == overObject) return;
    Handle<GameObject> over(overObject);
    auto oldChain = Chain(d.pointerEnter.Get());
    auto newChain = Chain(overObject);
    for (auto& h : oldChain) {
        GameObject* g = h.Get();
        if (!g) continue; // destroyed by a handler before it
        if (InChain(newChain, g)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& e) { e.OnPointerExit(d); });
    }
    d.pointerEnter = over;
    for (auto& h : newChain) {
        GameObject* g = h.Get();
        if (!g) continue;
        if (InChain(oldChain, g)) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(g,
                                                     [&](IPointerEnterHandler& e) { e.OnPointerEnter(d); });
    }
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    p.pressed = true;
    d.eligibleForClick = true;
    d.used = false;
    d.dragging = false;
    d.delta = {0, 0};
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // Every call out below may destroy what was hit: it is read through the handle each time.
    const Handle<GameObject> hit = d.pointerCurrentRaycast.gameObject;
    if (!hit && worldClick) worldClick(d.position);
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit.Get()) != selected.Get())
        SetSelectedGameObject(nullptr);
    Handle<GameObject> pressed(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); }));
    if (!pressed) pressed.Reset(ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Get()));
    double now = Runtime::Current().unscaledTime;
    if (pressed && pressed == d.lastPress && now - d.clickTime < 0.3)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    d.pointerDrag.Reset(ExecuteEvents::GetEventHandler<IDragHandler>(hit.Get()));
}

void EventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& d = p.data;
    if (!p.pressed || !d.pointerDrag) return;
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= dragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(),
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // A drag takes the pointer from a press handler that is not the dragged object.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    if (d.IsPointerMoving())
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p) {
    PointerEventData& d = p.data;
    if (!p.pressed) return;
    const Handle<GameObject> hit = d.pointerCurrentRaycast.gameObject;
    const Handle<GameObject> press = d.pointerPress;
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Get());
    if (press && press.Get() == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press.Get(),
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging && d.pointerDrag) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit.Get(), [&](IDropHandler& h) { h.OnDrop(d); });
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.lastPress = press;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
    p.pressed = false;
}

void EventSystem::Scroll(Pointer& p, Vector2 delta) {
    PointerEventData& d = p.data;
    d.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(d); });
}

// ------------------------------------------------------------------ the keyboard

namespace {
Vector2 CentreOf(Selectable& s) {
    return RectOf(s.gameObject()).ScreenRect().Center();
}

// Top to bottom, then left to right, as a menu reads.
bool ReadsBefore(Vector2 a, Vector2 b) {
    if (std::round(a.y) != std::round(b.y)) return a.y > b.y;
    return a.x < b.x;
}

bool IsShown(const Selectable& s) {
    const GameObject& go = s.gameObject();
    if (go.IsTemplate() || go.IsDestroyPending() || s.IsDestroyPending()) return false;
    if (!s.IsActiveAndEnabled() || !s.IsInteractable()) return false;
    Canvas* canvas = go.GetComponentInParent<Canvas>();
    return canvas && canvas->IsVisible() && GroupStateOf(go).alpha > 0;
}
} // namespace

// The controls the keyboard moves among: the shown, interactable ones that the pointer could
// reach, that is, whose centre no other widget drawn above them covers. A popup whose panel
// covers the screen so takes the keys for itself, as it takes the pointer, while a small
// overlay (the sample's ad button above the first scene's gate) neither blocks the menu below
// it nor holds the keys.
std::vector<Selectable*> EventSystem::Navigable() {
    std::vector<std::pair<Selectable*, Vector2>> found;
    for (Selectable* s : registry.Selectables()) {
        if (!IsShown(*s)) continue;
        Vector2 centre = CentreOf(*s);
        auto hits = Raycast(centre);
        GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
        const Transform& self = s->transform();
        bool covered = top && !top->transform().IsChildOf(self) && !self.IsChildOf(top->transform());
        if (!covered) found.emplace_back(s, centre);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](auto& a, auto& b) { return ReadsBefore(a.second, b.second); });
    std::vector<Selectable*> out;
    for (auto& f : found)
        out.push_back(f.first);
    return out;
}

void EventSystem::Navigate(std::vector<Selectable*>& candidates, Selectable* current, Vector2 direction) {
    Vector2 from = CentreOf(*current);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* c : candidates) {
        if (c == current) continue;
        Vector2 to = CentreOf(*c) - from;
        float along = glm::dot(to, direction);
        if (along <= 0) continue;
        // Near and straight ahead wins over far or to the side.
        float score = along / glm::dot(to, to);
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    if (best) best->Select();
}

namespace {
// A slider takes the arrows along its own axis; true when it used the key.
bool StepSlider(Slider& slider, int horizontal, int vertical) {
    bool isHorizontal =
        slider.direction == SliderDirection::LeftToRight || slider.direction == SliderDirection::RightToLeft;
    int along = isHorizontal ? horizontal : vertical;
    if (along == 0) return false;
    if (slider.direction == SliderDirection::RightToLeft || slider.direction == SliderDirection::TopToBottom)
        along = -along;
    float step = slider.wholeNumbers ? 1.0f : (slider.maxValue - slider.minValue) / 10;
    slider.SetValue(slider.value + step * static_cast<float>(along));
    return true;
}

void Submit(GameObject& target) {
    // A press on the keyboard is a click on the control, so that every click handler on it
    // (the control's own and a script's beside it) sees it as it would see the pointer's.
    PointerEventData click;
    click.pointerId = -2;
    click.button = PointerEventData::InputButton::Left;
    click.position = click.pressPosition = RectOf(target).ScreenRect().Center();
    click.eligibleForClick = true;
    click.clickCount = 1;
    click.clickTime = Runtime::Current().unscaledTime;
    click.pointerPress.Reset(&target);
    ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(
        &target, [&](IPointerClickHandler& h) { h.OnPointerClick(click); });
}
} // namespace

// The keyboard works the UI only while the pointer is free. With the pointer locked the player
// is walking and looking around (WASD and the arrows move them, Space is theirs too), so no key
// is taken: nothing is selected, moved or pressed, even when a control kept the selection from
// an earlier tap. With the pointer free (menus, popups, the pause screen), the arrows and Tab
// (Shift+Tab back) move the selection among the controls above, and a screen with nothing
// selected gets its first control on the first of these keys; Enter or Space press the
// selected control as a click does; left and right move a selected slider by a step (up and
// down for an upright one), and up and down pick in an open drop-down.
void EventSystem::ProcessNavigation() {
    InputSystem& in = *InputSystem::Current();
    if (in.lockState == CursorLockMode::Locked || !in.AnyKeyDown()) return;
    const int horizontal =
        (in.GetKeyDown(KeyCode::RightArrow) ? 1 : 0) - (in.GetKeyDown(KeyCode::LeftArrow) ? 1 : 0);
    const int vertical =
        (in.GetKeyDown(KeyCode::UpArrow) ? 1 : 0) - (in.GetKeyDown(KeyCode::DownArrow) ? 1 : 0);
    const bool arrow = in.GetKeyDown(KeyCode::RightArrow) || in.GetKeyDown(KeyCode::LeftArrow) ||
                       in.GetKeyDown(KeyCode::UpArrow) || in.GetKeyDown(KeyCode::DownArrow);
    const bool tab = in.GetKeyDown(KeyCode::Tab);
    const bool submit = in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::KeypadEnter) ||
                        in.GetKeyDown(KeyCode::Space);
    if (!arrow && !tab && !submit) return;

    std::vector<Selectable*> candidates = Navigable();
    if (candidates.empty()) return;
    GameObject* selectedObject = selected.Get();
    auto at = std::find_if(candidates.begin(), candidates.end(),
                           [&](Selectable* c) { return &c->gameObject() == selectedObject; });
    if (at == candidates.end()) {
        if (arrow || tab) candidates.front()->Select();
        return;
    }
    Selectable* current = *at;
    if (submit) {
        Submit(current->gameObject());
        return;
    }
    if (tab) {
        const bool back = in.GetKey(KeyCode::LeftShift) || in.GetKey(KeyCode::RightShift);
        std::ptrdiff_t n = static_cast<std::ptrdiff_t>(candidates.size());
        std::ptrdiff_t i = (at - candidates.begin() + (back ? n - 1 : 1)) % n;
        candidates[static_cast<std::size_t>(i)]->Select();
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(current); slider && StepSlider(*slider, horizontal, vertical))
        return;
    if (auto* dropdown = dynamic_cast<Dropdown*>(current);
        dropdown && dropdown->IsExpanded() && vertical != 0) {
        // The list reads downwards: down is the next option.
        dropdown->SetValue(dropdown->value - vertical);
        return;
    }
    if (horizontal != 0 || vertical != 0)
        Navigate(candidates, current, Vector2(static_cast<float>(horizontal), static_cast<float>(vertical)));
}

} // namespace engine
