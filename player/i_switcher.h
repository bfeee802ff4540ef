#pragma once
// What the item switcher asks of every held item, and of the items that react to walls.

class ISwitcher {
public:
    virtual ~ISwitcher() = default;
    // Draws the item; it becomes the item in hand.
    virtual void Select() = 0;
    // Puts it away; its model hides when the put-away clip ends.
    virtual void Deselect() = 0;
    // Hides it at once.
    virtual void Disable() = 0;
    // Shows it at once in its idle pose (after a load).
    virtual void EnableItem() = 0;
    // True while an object is grabbed: the item may not act.
    virtual void OnItemBlock(bool blocked) = 0;
};

class ISwitcherWallHit {
public:
    virtual ~ISwitcherWallHit() = default;
    // True when the item has been lowered (a wall, or the hands needed), false when raised.
    virtual void OnWallHit(bool Hit) = 0;
};
