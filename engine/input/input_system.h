#pragma once
// The input state of one Runtime. Devices and scripts post events; the events are applied at
// the start of the next frame, so a key goes down on exactly one frame and every reader in the
// frame sees the same state. A second change of the same key (or touch, or on-screen button)
// within one frame waits for the frame after, so a press and release posted together still
// give one frame held.

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/input/cursor.h"
#include "engine/input/input_axis.h"
#include "engine/input/input_source.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct InputEvent {
    enum class Kind {
        Key,           // key, down
        PointerMove,   // position
        Scroll,        // position holds the wheel delta
        TouchBegin,    // finger, position
        TouchMove,     // finger, position
        TouchEnd,      // finger, position
        TouchCancel,   // finger
        VirtualButton, // name, down
        VirtualAxis,   // name, value
    };
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    bool down = false;
    Vector2 position{0, 0};
    int finger = 0;
    std::string name;
    float value = 0;
};

class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    // Null when the current Runtime has no input system (made without systems).
    static InputSystem* Current();

    // ---- feeding: everything takes effect at the start of the next frame
    void Post(InputEvent event);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Down next frame, up the frame after (a typed key has no release of its own).
    void TapKey(KeyCode key);
    void MovePointer(Vector2 position);
    void Scroll(Vector2 delta);
    void BeginTouch(int finger, Vector2 position);
    void MoveTouch(int finger, Vector2 position);
    void EndTouch(int finger, Vector2 position);
    void SetVirtualButton(const std::string& name, bool down);
    void SetVirtualAxis(const std::string& name, float value);
    void AddSource(std::unique_ptr<InputSource> source);

    // ---- on-screen controls
    // While the named on-screen button is held, `key` reads as held too (and goes down and up
    // with it). KeyCode::None removes the mapping.
    void MapVirtualButton(const std::string& name, KeyCode key);
    bool HasVirtualButton(const std::string& name) const;
    bool HasVirtualAxis(const std::string& name) const;
    void ClearVirtualInput();

    // ---- reading
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool AnyKey() const;
    bool AnyKeyDown() const;
    Vector2 PointerPosition() const { return pointer; }
    Vector2 PointerDelta() const { return pointerDelta; }
    Vector2 ScrollDelta() const { return scroll; }
    // True once a mouse event (not a simulated one from a touch) has arrived.
    bool MousePresent() const { return mousePresent; }
    // Logs an unknown name once and reads 0 / false for it.
    float GetAxis(const std::string& name);
    float GetAxisRaw(const std::string& name);
    bool GetButton(const std::string& name);
    bool GetButtonDown(const std::string& name);
    bool GetButtonUp(const std::string& name);
    void ResetInputAxes();
    const std::vector<Touch>& Touches() const { return touches; }
    // Places the pointer (the gamepad pointer centres it); takes effect at once.
    void WarpPointer(Vector2 position);

    // A touch drives the mouse pointer and Mouse0, as on a phone (on by default).
    bool simulateMouseWithTouches = true;
    CursorLockMode lockState = CursorLockMode::None;
    bool cursorVisible = true;

    // The axis table in use, from the project settings when the system is made.
    const std::vector<InputAxis>& Axes() const { return axes; }
    void SetAxes(std::vector<InputAxis> table);

    void BeginFrame() override;

    // How many queued events the frames so far have looked at; checks that the queue's cost
    // stays in proportion to its events read it.
    std::uint64_t EventsExamined() const { return examined; }

private:
    struct VirtualButton {
        bool held = false, down = false, up = false;
        KeyCode key = KeyCode::None;
    };
    void PostKey(KeyCode key, bool down);
    void PostTouch(InputEvent::Kind kind, int finger, Vector2 position);
    template <typename Value> float StrongestAxis(const std::string& name, Value value);
    // A named button: its on-screen stand-in, else the keys of its axes.
    bool ButtonState(const std::string& name, bool VirtualButton::*state,
                     bool (InputSystem::*keyState)(KeyCode) const);
    void AgeFrameState();
    void ApplyQueue();
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& e);
    void SetKeyState(KeyCode key, bool down);
    void UpdateAxes(float dt);
    float RawValue(const InputAxis& a) const;
    // Null (and logged once) for a name that is neither an axis nor an on-screen control.
    const std::vector<std::size_t>* FindAxis(const std::string& name, bool virtualKnown);
    bool VirtualKeyState(KeyCode key, bool VirtualButton::*flag) const;

    // What a queued event must keep its order with: its key, finger or on-screen button
    // (kind 1, 2, 3); kind 0 for the rest, which never wait.
    struct Channel {
        int kind = 0;
        int id = 0;
        std::string name;
        auto operator<=>(const Channel&) const = default;
    };
    struct Queued {
        std::uint64_t order = 0;
        InputEvent event;
    };
    static Channel ChannelOf(const InputEvent& e);

    std::map<Channel, std::deque<Queued>> waiting; // by channel, in posting order
    std::deque<Queued> unchanneled;
    std::uint64_t posted = 0;
    std::vector<std::unique_ptr<InputSource>> sources;
    std::set<KeyCode> held, wentDown, wentUp;
    std::set<KeyCode> changedThisFrame;
    std::set<int> touchesChangedThisFrame;
    std::set<std::string> buttonsChangedThisFrame;
    Vector2 pointer{0, 0};
    Vector2 rawPointer{0, 0};
    Vector2 pointerDelta{0, 0};
    Vector2 scroll{0, 0};
    bool mousePresent = false;
    std::vector<Touch> touches;
    std::map<std::string, VirtualButton> virtualButtons;
    std::map<std::string, float> virtualAxes;
    std::vector<InputAxis> axes;
    std::vector<float> smoothed; // per axis entry
    std::unordered_map<std::string, std::vector<std::size_t>> axesByName;
    std::set<std::string> reportedUnknown;
    std::uint64_t examined = 0;
};

} // namespace engine
