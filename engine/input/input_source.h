#pragma once
// Something that feeds input events: the timeline of a scripted run, the live terminal.
// Sources are polled at the start of every frame, before any game code runs.

namespace engine {

class InputSystem;

class InputSource {
public:
    virtual ~InputSource() = default;
    // `frame` is the frame about to run (1 for the first), `time` the unscaled time at its end.
    virtual void Feed(InputSystem& input, long long frame, double time) = 0;
};

} // namespace engine
