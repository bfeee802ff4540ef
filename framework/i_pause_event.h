#pragma once
// Components that want to hear about pause and resume implement this; the game manager finds
// them when the scene starts.

class IPauseEvent {
public:
    virtual ~IPauseEvent() = default;
    virtual void OnPauseEvent(bool isPaused) = 0;
};
