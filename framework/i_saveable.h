#pragma once
// How a scene component joins the slot file: it gives the members of its own block and takes
// them back. Held items of the item switcher join through ISaveableArmsItem instead.
#include "engine/core/reflection.h"

#include <optional>

class ISaveable {
public:
    virtual ~ISaveable() = default;
    // Nothing when the component has no block to give.
    virtual std::optional<engine::Json> OnSave() = 0;
    // The block may come from a damaged or hand-edited file: check every member.
    virtual void OnLoad(const engine::Json& data) = 0;
};

class ISaveableArmsItem {
public:
    virtual ~ISaveableArmsItem() = default;
    virtual std::optional<engine::Json> OnSave() = 0;
    virtual void OnLoad(const engine::Json& data) = 0;
};
