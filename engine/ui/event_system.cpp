#include "engine/ui/event_system.h"

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {
namespace {
[[maybe_unused]] const bool registered = SystemRegistry::Register(
    {"ui", 0, [](Runtime&) -> std::unique_ptr<EngineSystem> { return std::make_unique<EventSystem>(); }});

GameObject* ParentOf(GameObject* g) {
    Transform* p = g->transform().Parent();
    return p ? &p->gameObject() : nullptr;
}

std::vector<GameObject*> Chain(GameObject* g) {
    std::vector<GameObject*> out;
    for (; g; g = ParentOf(g))
        out.push_back(g);
    return out;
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
    int index;
};

void Walk(GameObject& go, GroupState state, int order, std::vector<Candidate>& out) {
    if (!go.ActiveInHierarchy()) return;
    if (auto* c = go.GetComponent<Canvas>()) {
        if (!c->Enabled()) return;
        order = c->EffectiveSortingOrder();
    }
    state = Combine(state, go);
    if (state.blocksRaycasts)
        for (auto* g : go.GetComponents<Graphic>())
            if (g->raycastTarget && g->Enabled() && !g->IsDestroyPending())
                out.push_back({g, order, static_cast<int>(out.size())});
    for (Transform* child : go.transform().Children())
        Walk(child->gameObject(), state, order, out);
}
} // namespace

EventSystem* EventSystem::Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<EventSystem>() : nullptr;
}

// ------------------------------------------------------------------ hit testing

void EventSystem::CollectTargets(std::vector<Target>& out) {
    std::vector<Candidate> all;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (!c->IsRootCanvas() || !c->Enabled()) continue;
        GameObject* parent = ParentOf(&c->gameObject());
        Walk(c->gameObject(), parent ? GroupStateOf(*parent) : GroupState{}, c->sortingOrder, all);
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    out.clear();
    for (std::size_t i = 0; i < all.size(); ++i)
        out.push_back({all[i].graphic, static_cast<int>(i)});
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Target> targets;
    CollectTargets(targets);
    std::vector<RaycastResult> hits;
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (it->graphic->rectTransform().HitTest(screenPoint))
            hits.push_back({Handle<GameObject>(&it->graphic->gameObject()), screenPoint, it->depth});
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it != pointers.end() && it->second.data.pointerCurrentRaycast.IsValid();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected.Get();
    if (old == object) return;
    selected.Reset(object);
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// ------------------------------------------------------------------ the frame

void EventSystem::LayOut() {
    for (RectTransform* r : FindObjectsOfType<RectTransform>())
        r->Apply();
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
}

void EventSystem::AfterLateUpdate() {
    // Whatever the frame moved is laid out before cameras and traces read it.
    LayOut();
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
    auto hits = RaycastAll(pos);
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
    for (const Touch& t : in.Touches()) {
        seen.push_back(t.fingerId);
        Pointer& p = pointers[t.fingerId];
        p.isTouch = true;
        PointerEventData& d = p.data;
        d.pointerId = t.fingerId;
        d.button = PointerEventData::InputButton::Left;
        d.delta = t.phase == TouchPhase::Began ? Vector2(0) : t.position - d.position;
        d.position = t.position;
        auto hits = RaycastAll(t.position);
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

void EventSystem::UpdateHover(Pointer& p, GameObject* over) {
    PointerEventData& d = p.data;
    GameObject* old = d.pointerEnter.Get();
    if (old == over) return;
    auto oldChain = Chain(old);
    auto newChain = Chain(over);
    auto inChain = [](const std::vector<GameObject*>& c, GameObject* g) {
        return std::find(c.begin(), c.end(), g) != c.end();
    };
    for (GameObject* g : oldChain) {
        if (inChain(newChain, g)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    d.pointerEnter.Reset(over);
    for (GameObject* g : newChain) {
        if (inChain(oldChain, g)) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(g,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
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
    GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();
    if (!hit) {
        if (worldClick) worldClick(d.position);
    }
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected.Get()) SetSelectedGameObject(nullptr);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    double now = Runtime::Current().unscaledTime;
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < 0.3)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress.Reset(pressed);
    d.rawPointerPress.Reset(hit);
    d.pointerDrag.Reset(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
}

void EventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* drag = d.pointerDrag.Get();
    if (!p.pressed || !drag) return;
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= dragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // A drag takes the pointer from a press handler that is not the dragged object.
    if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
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
    GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();
    GameObject* press = d.pointerPress.Get();
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (press && press == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging && d.pointerDrag.Get()) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.lastPress.Reset(press);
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

} // namespace engine
