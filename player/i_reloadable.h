#pragma once
// What the inventory asks of a held item that a part refills (batteries, oil): whether it
// takes a refill now, and the refill itself.

class IReloadable {
public:
    virtual ~IReloadable() = default;
    // True while the item is in hand, low enough and not already refilling.
    virtual bool ReadyToReload() const = 0;
    virtual void Reload() = 0;
};
