/*
 * Queues posted input events and turns them, once per frame, into the state that the queries read.
 * BeginFrame clears the previous frame's edges, polls the sources, applies the queue and then
 * advances the smoothed axes. Apply refuses a second change of the same key, finger or on-screen
 * button within a frame, and ApplyQueue keeps the refused event and those behind it for later.
 * On-screen controls live beside the physical keys and are merged in only when a query reads them,
 * so neither overwrites the other.
 */
#include "engine/input/input_system.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace engine {
namespace {
// Initialised for the side effect of registering. The factory ignores its Runtime argument because
// the constructor looks up the current Runtime itself.
[[maybe_unused]] const bool registered =
    SystemRegistry::Register({"input", -100, [](Runtime&) -> std::unique_ptr<EngineSystem> {
                                  return std::make_unique<InputSystem>();
                              }});
[[maybe_unused]] const bool enums = RegisterEnum<TouchPhase>({{"Began", TouchPhase::Began},
                                                              {"Moved", TouchPhase::Moved},
                                                              {"Stationary", TouchPhase::Stationary},
                                                              {"Ended", TouchPhase::Ended},
                                                              {"Canceled", TouchPhase::Canceled}}) &&
                                    RegisterEnum<CursorLockMode>({{"None", CursorLockMode::None},
                                                                  {"Locked", CursorLockMode::Locked},
                                                                  {"Confined", CursorLockMode::Confined}});

// Never overshoots: from 0.9 towards 1 with a step of 0.25 gives exactly 1.
float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

Vector2 ScreenCentre() {
    return {Screen::Width() * 0.5f, Screen::Height() * 0.5f};
}
} // namespace

InputSystem::InputSystem() {
    Runtime* rt = Runtime::CurrentOrNull();
    SetAxes(rt ? ParseInputAxes(rt->Settings().Section("inputAxes")) : DefaultInputAxes());
}

InputSystem::~InputSystem() = default;

InputSystem* InputSystem::Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<InputSystem>() : nullptr;
}

// The three containers belong together: smoothed runs parallel to axes, and axesByName holds
// indexes into it. Replacing the table restarts every smoothed value at 0, even while its key is
// held.
void InputSystem::SetAxes(std::vector<InputAxis> table) {
    axes = std::move(table);
    smoothed.assign(axes.size(), 0.0f);
    axesByName.clear();
    for (std::size_t i = 0; i < axes.size(); ++i)
        axesByName[axes[i].name].push_back(i);
}

// ------------------------------------------------------------------ feeding

void InputSystem::Post(InputEvent event) {
    // The channel must be taken before the event is moved from on the next line, since it may copy
    // the event's name.
    Channel channel = ChannelOf(event);
    // One counter numbers the events of both queues, which lets ApplyQueue merge them back into
    // posting order.
    Queued queued{posted++, std::move(event)};
    if (channel.kind == 0)
        unchanneled.push_back(std::move(queued));
    else
        waiting[std::move(channel)].push_back(std::move(queued));
}

void InputSystem::PostKey(KeyCode key, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = key;
    e.down = down;
    Post(std::move(e));
}

void InputSystem::PressKey(KeyCode key) {
    PostKey(key, true);
}

void InputSystem::ReleaseKey(KeyCode key) {
    PostKey(key, false);
}

// Both events share the key's channel, so the release is refused in the frame that applied the
// press. If the key was already held, the press changes nothing and the release goes through in
// that same frame.
void InputSystem::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void InputSystem::MovePointer(Vector2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::PointerMove;
    e.position = position;
    Post(std::move(e));
}

void InputSystem::Scroll(Vector2 delta) {
    InputEvent e;
    e.kind = InputEvent::Kind::Scroll;
    e.position = delta;
    Post(std::move(e));
}

void InputSystem::PostTouch(InputEvent::Kind kind, int finger, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    e.finger = finger;
    Post(std::move(e));
}

void InputSystem::BeginTouch(int finger, Vector2 position) {
    PostTouch(InputEvent::Kind::TouchBegin, finger, position);
}

void InputSystem::MoveTouch(int finger, Vector2 position) {
    PostTouch(InputEvent::Kind::TouchMove, finger, position);
}

void InputSystem::EndTouch(int finger, Vector2 position) {
    PostTouch(InputEvent::Kind::TouchEnd, finger, position);
}

void InputSystem::SetVirtualButton(const std::string& name, bool down) {
    // Makes the name known at once, so asking for the button before the event applies does not
    // report it as unknown. An existing entry keeps its state and mapping.
    virtualButtons.try_emplace(name);
    InputEvent e;
    e.kind = InputEvent::Kind::VirtualButton;
    e.down = down;
    e.name = name;
    Post(std::move(e));
}

// Unlike a button, the axis becomes known only when its event is applied.
void InputSystem::SetVirtualAxis(const std::string& name, float value) {
    InputEvent e;
    e.kind = InputEvent::Kind::VirtualAxis;
    e.name = name;
    e.value = value;
    Post(std::move(e));
}

void InputSystem::AddSource(std::unique_ptr<InputSource> source) {
    if (source) sources.push_back(std::move(source));
}

// Works at once, without the queue, and creates the button if it does not exist yet.
void InputSystem::MapVirtualButton(const std::string& name, KeyCode key) {
    virtualButtons[name].key = key;
}

bool InputSystem::HasVirtualButton(const std::string& name) const {
    return virtualButtons.contains(name);
}

bool InputSystem::HasVirtualAxis(const std::string& name) const {
    return virtualAxes.contains(name);
}

// Removes the key mappings too, and a held button disappears without an up edge. Events already
// queued stay queued.
void InputSystem::ClearVirtualInput() {
    virtualButtons.clear();
    virtualAxes.clear();
}

void InputSystem::WarpPointer(Vector2 position) {
    // rawPointer moves along so that the next pointer event measures its delta from here; the warp
    // itself adds nothing to pointerDelta.
    pointer = rawPointer = position;
}

// ------------------------------------------------------------------ the frame

void InputSystem::BeginFrame() {
    // Must come first: it empties the changed sets, and events held back from the last frame would
    // otherwise be refused again.
    AgeFrameState();
    Runtime& rt = Runtime::Current();
    // Sources post through the same queue, so feeding them before ApplyQueue lets their events
    // count in this very frame.
    for (auto& s : sources)
        s->Feed(*this, rt.frameCount, rt.unscaledTime);
    ApplyQueue();
    // Runs last because it reads the keys and pointer movement just applied. Unscaled time keeps
    // the ramps independent of the game's time scale.
    UpdateAxes(rt.unscaledDeltaTime);
}

void InputSystem::AgeFrameState() {
    wentDown.clear();
    wentUp.clear();
    changedThisFrame.clear();
    touchesChangedThisFrame.clear();
    buttonsChangedThisFrame.clear();
    pointerDelta = {0, 0};
    scroll = {0, 0};
    // A finished touch stays listed for the rest of the frame it ended in, so readers can see the
    // final phase; it goes only now.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // Only the edges are cleared; held and the mapped key last until something changes them.
    for (auto& [name, b] : virtualButtons)
        b.down = b.up = false;
}

// The kind keeps equal numbers apart, such as a key code 5 and a finger 5. All events of a finger
// share one channel, so its begin, moves and end cannot overtake each other.
InputSystem::Channel InputSystem::ChannelOf(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::Key:
        return {1, static_cast<int>(e.key), {}};
    case InputEvent::Kind::TouchBegin:
    case InputEvent::Kind::TouchMove:
    case InputEvent::Kind::TouchEnd:
    case InputEvent::Kind::TouchCancel:
        return {2, e.finger, {}};
    case InputEvent::Kind::VirtualButton:
        return {3, 0, e.name};
    default:
        return {};
    }
}

void InputSystem::ApplyQueue() {
    // Events apply in the order they were posted. Once an event of a key, finger or on-screen
    // button waits, the later ones of the same channel wait behind it so their order holds;
    // only each channel's first event is looked at, so a backlog of taps faster than the
    // frames costs nothing while it waits.
    using Head = std::pair<std::uint64_t, std::deque<Queued>*>;
    // std::greater makes this a min-heap, with the oldest waiting event on top. Order numbers are
    // unique, so the pointers never decide a comparison.
    std::priority_queue<Head, std::vector<Head>, std::greater<>> heads;
    // No deque here is empty, because the end of this function erases emptied ones. The pointers
    // stay valid during the loop since std::map does not move its values and Apply posts nothing.
    for (auto& [channel, events] : waiting)
        heads.emplace(events.front().order, &events);
    std::deque<Queued> later;
    while (!heads.empty() || !unchanneled.empty()) {
        // Five taps of a released key are ten events. Nine frames look at two each, one applied
        // and one refused, and the tenth looks at the last, 19 in all.
        ++examined;
        // Takes whichever queue holds the older event. With A down (0), pointer move (1) and A up
        // (2), the key goes down, the pointer moves, and A up is refused.
        if (!unchanneled.empty() && (heads.empty() || unchanneled.front().order < heads.top().first)) {
            if (!Apply(unchanneled.front().event)) later.push_back(std::move(unchanneled.front()));
            unchanneled.pop_front();
            continue;
        }
        std::deque<Queued>* events = heads.top().second;
        heads.pop();
        // The channel has already left the heap, so a refusal parks it for the rest of the frame
        // with its events untouched.
        if (!Apply(events->front().event)) continue;
        events->pop_front();
        if (!events->empty()) heads.emplace(events->front().order, events);
    }
    // The loop has drained unchanneled, so the swap puts back just the refused events.
    unchanneled.swap(later);
    std::erase_if(waiting, [](const auto& entry) { return entry.second.empty(); });
}

void InputSystem::SetKeyState(KeyCode key, bool down) {
    // A repeated press is not a change: it sets no edge and does not mark the key, so a release
    // can still apply in the same frame.
    if (held.contains(key) == down) return;
    changedThisFrame.insert(key);
    if (down) {
        held.insert(key);
        wentDown.insert(key);
    } else {
        held.erase(key);
        wentUp.insert(key);
    }
}

// Returning false must leave the state untouched, because the same event is applied again next
// frame. Every refusal therefore comes before the first change of its case.
bool InputSystem::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::Key:
        if (e.key == KeyCode::None) return true;
        if (changedThisFrame.contains(e.key)) return false;
        SetKeyState(e.key, e.down);
        // Touches simulate Mouse0 through SetKeyState directly, which is why they do not make a
        // mouse count as present.
        if (IsMouseButton(e.key)) mousePresent = true;
        return true;
    case K::PointerMove:
        // Movement is measured on rawPointer, which follows the device even while Locked pins
        // pointer to the centre. Moves from x 100 to 110 and then 130 add up to a delta of 30.
        pointerDelta += e.position - rawPointer;
        rawPointer = e.position;
        pointer = lockState == CursorLockMode::Locked ? ScreenCentre() : rawPointer;
        mousePresent = true;
        return true;
    case K::Scroll:
        scroll += e.position;
        return true;
    case K::TouchBegin: {
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const Touch& t) { return t.fingerId == e.finger; });
        // A second begin for a finger that is still down becomes a move, which keeps finger ids
        // unique in touches. If the old touch ended this frame, the check below makes the new one
        // wait until it has been erased.
        if (it != touches.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled) {
            InputEvent move = e;
            move.kind = K::TouchMove;
            return Apply(move);
        }
        // Must be read before the push_back below, which makes the list non-empty.
        bool primary = touches.empty();
        if (touchesChangedThisFrame.contains(e.finger)) return false;
        // Simulation would change Mouse0 a second time in this frame, so the whole touch waits and
        // finger and button stay in step.
        if (primary && simulateMouseWithTouches && changedThisFrame.contains(KeyCode::Mouse0)) return false;
        touchesChangedThisFrame.insert(e.finger);
        Touch t;
        t.fingerId = e.finger;
        t.position = e.position;
        touches.push_back(t);
        if (primary && simulateMouseWithTouches) {
            pointerDelta += e.position - rawPointer;
            rawPointer = pointer = e.position;
            SetKeyState(KeyCode::Mouse0, true);
        }
        return true;
    }
    case K::TouchMove: {
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const Touch& t) { return t.fingerId == e.finger; });
        if (it == touches.end()) return true;
        if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) return false;
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        // A move in the frame of the begin keeps Began, so readers do not miss the start; position
        // and delta are updated all the same.
        if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        // The front touch is the one that drives the mouse.
        if (it == touches.begin() && simulateMouseWithTouches) {
            pointerDelta += e.position - rawPointer;
            rawPointer = pointer = e.position;
        }
        return true;
    }
    case K::TouchEnd:
    case K::TouchCancel: {
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const Touch& t) { return t.fingerId == e.finger; });
        if (it == touches.end()) return true;
        bool primary = it == touches.begin();
        if (touchesChangedThisFrame.contains(e.finger)) return false;
        if (primary && simulateMouseWithTouches && changedThisFrame.contains(KeyCode::Mouse0)) return false;
        touchesChangedThisFrame.insert(e.finger);
        // A cancel carries no position, so the touch and the pointer stay where they last were.
        if (e.kind == K::TouchEnd) {
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
        }
        it->phase = e.kind == K::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        if (primary && simulateMouseWithTouches) {
            if (e.kind == K::TouchEnd) {
                pointerDelta += e.position - rawPointer;
                rawPointer = pointer = e.position;
            }
            SetKeyState(KeyCode::Mouse0, false);
        }
        return true;
    }
    case K::VirtualButton: {
        if (buttonsChangedThisFrame.contains(e.name)) return false;
        VirtualButton& b = virtualButtons[e.name];
        // An event that repeats the current state is used up without an edge and without blocking
        // a later change in this frame.
        if (b.held == e.down) return true;
        buttonsChangedThisFrame.insert(e.name);
        b.held = e.down;
        (e.down ? b.down : b.up) = true;
        return true;
    }
    case K::VirtualAxis:
        // The last value posted wins, and it stays across frames until another event, a reset or a
        // clear.
        virtualAxes[e.name] = e.value;
        return true;
    }
    return true;
}

// ------------------------------------------------------------------ keys

bool InputSystem::VirtualKeyState(KeyCode key, bool VirtualButton::*flag) const {
    // Unmapped buttons hold KeyCode::None, so without this check asking for None would read true
    // while one of them is held.
    if (key == KeyCode::None) return false;
    for (auto& [name, b] : virtualButtons)
        if (b.key == key && b.*flag) return true;
    return false;
}

bool InputSystem::GetKey(KeyCode key) const {
    return held.contains(key) || VirtualKeyState(key, &VirtualButton::held);
}

bool InputSystem::GetKeyDown(KeyCode key) const {
    return wentDown.contains(key) || VirtualKeyState(key, &VirtualButton::down);
}

bool InputSystem::GetKeyUp(KeyCode key) const {
    return wentUp.contains(key) || VirtualKeyState(key, &VirtualButton::up);
}

// Mouse buttons count, as they are keys in held; on-screen buttons count only when mapped to a
// key.
bool InputSystem::AnyKey() const {
    if (!held.empty()) return true;
    for (auto& [name, b] : virtualButtons)
        if (b.key != KeyCode::None && b.held) return true;
    return false;
}

bool InputSystem::AnyKeyDown() const {
    if (!wentDown.empty()) return true;
    for (auto& [name, b] : virtualButtons)
        if (b.key != KeyCode::None && b.down) return true;
    return false;
}

// ------------------------------------------------------------------ axes and buttons

float InputSystem::RawValue(const InputAxis& a) const {
    float v = 0;
    switch (a.type) {
    case AxisType::KeyOrMouseButton:
        // Two keys for the same direction still give 1, and opposite directions cancel to 0.
        if (GetKey(a.positiveButton) || GetKey(a.altPositiveButton)) v += 1;
        if (GetKey(a.negativeButton) || GetKey(a.altNegativeButton)) v -= 1;
        break;
    case AxisType::MouseMovement:
        // The delta is already an amount per frame, so it is not multiplied by the frame time, nor
        // is it limited to 1.
        v = (a.axis == MouseAxis::X   ? pointerDelta.x
             : a.axis == MouseAxis::Y ? pointerDelta.y
                                      : scroll.y) *
            a.sensitivity;
        break;
    case AxisType::JoystickAxis:
        break;
    }
    return a.invert ? -v : v;
}

void InputSystem::UpdateAxes(float dt) {
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const InputAxis& a = axes[i];
        float target = RawValue(a);
        float& v = smoothed[i];
        if (a.type != AxisType::KeyOrMouseButton) {
            v = target;
        } else if (target != 0) {
            // Snap drops the old direction before moving. At 0.6 with target -1, sensitivity 3 and
            // a frame of 0.02 s, the axis reads -0.06 instead of 0.54.
            if (a.snap && v * target < 0) v = 0;
            v = MoveTowards(v, target, a.sensitivity * dt);
        } else {
            v = MoveTowards(v, 0, a.gravity * dt);
        }
    }
}

// virtualKnown means an on-screen control has this name, so a missing table entry is no error. The
// returned pointer is good until the next SetAxes.
const std::vector<std::size_t>* InputSystem::FindAxis(const std::string& name, bool virtualKnown) {
    auto it = axesByName.find(name);
    if (it != axesByName.end()) return &it->second;
    if (!virtualKnown && reportedUnknown.insert(name).second)
        Log::ErrorF("Input: \"{}\" is not a known axis or button", name);
    return nullptr;
}

template <typename Value> float InputSystem::StrongestAxis(const std::string& name, Value value) {
    auto va = virtualAxes.find(name);
    // A non-zero on-screen value beats the table whatever its size; at zero the keys and mouse
    // take over.
    if (va != virtualAxes.end() && va->second != 0) return va->second;
    const auto* list = FindAxis(name, va != virtualAxes.end());
    if (!list) return 0;
    // Several entries may share a name (keys and a stick): the one pushed furthest wins.
    float best = 0;
    // Compares by magnitude but returns the signed value: 0.4 and -0.7 give -0.7. On a tie the
    // earlier entry stays.
    for (std::size_t i : *list) {
        float v = value(i);
        if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

// The dead zone applies only on reading, so the smoothed value keeps ramping underneath it.
float InputSystem::GetAxis(const std::string& name) {
    return StrongestAxis(
        name, [this](std::size_t i) { return std::abs(smoothed[i]) < axes[i].dead ? 0 : smoothed[i]; });
}

// Computed from the current keys and deltas with neither smoothing nor dead zone, though mouse
// sensitivity and invert still count.
float InputSystem::GetAxisRaw(const std::string& name) {
    return StrongestAxis(name, [this](std::size_t i) { return RawValue(axes[i]); });
}

// state and keyState must ask for the same thing, both held, both down or both up.
bool InputSystem::ButtonState(const std::string& name, bool VirtualButton::*state,
                              bool (InputSystem::*keyState)(KeyCode) const) {
    auto vb = virtualButtons.find(name);
    if (vb != virtualButtons.end() && vb->second.*state) return true;
    const auto* list = FindAxis(name, vb != virtualButtons.end());
    if (!list) return false;
    // Only the positive keys make a button: with the default axes, "Horizontal" reads as pressed
    // for D but not for A.
    for (std::size_t i : *list)
        if ((this->*keyState)(axes[i].positiveButton) || (this->*keyState)(axes[i].altPositiveButton))
            return true;
    return false;
}

bool InputSystem::GetButton(const std::string& name) {
    return ButtonState(name, &VirtualButton::held, &InputSystem::GetKey);
}

bool InputSystem::GetButtonDown(const std::string& name) {
    return ButtonState(name, &VirtualButton::down, &InputSystem::GetKeyDown);
}

bool InputSystem::GetButtonUp(const std::string& name) {
    return ButtonState(name, &VirtualButton::up, &InputSystem::GetKeyUp);
}

// Held keys stay held, so their axes climb again from 0 at the next frame and GetAxisRaw still
// sees them. On-screen axes are zeroed rather than removed, which keeps their names known.
void InputSystem::ResetInputAxes() {
    std::fill(smoothed.begin(), smoothed.end(), 0.0f);
    for (auto& [name, v] : virtualAxes)
        v = 0;
}

} // namespace engine
