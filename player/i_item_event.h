#pragma once
// A component that fires when its world item is first examined or picked up.

class IItemEvent {
public:
    virtual ~IItemEvent() = default;
    virtual void DoEvent() = 0;
};
