#pragma once
// The light key of the held lights (the flashlight, the lantern, the oil lamp held as another
// object): it takes the light out or puts it away, once a press, while the light is the
// switcher's light and the light is in the inventory.

#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "framework/input_controller.h"
#include "player/held_inventory.h"
#include "player/held_item.h"
#include "player/item_switcher.h"

namespace HeldItem {

// `usable` is false while the light's own state keeps it as it is (blocked, reloading).
template <typename Light>
void LightKeyStep(Light& light, int inventoryID, bool usable, const engine::Handle<engine::Animation>& anim) {
    if (InputController* input = light.inputManager.Get(); input && input->HasInputs())
        light.UseItemKey = input->GetInput("Flashlight");
    ItemSwitcher* items = light.switcher.Get();
    if (!items || !HeldInventory::Has(light.inventory.Get(), inventoryID) ||
        items->currentLightObject != light.switcherID || !usable)
        return;
    if (light.UseItemKey != engine::KeyCode::None && engine::Input::GetKeyDown(light.UseItemKey) &&
        !Playing(anim) && !light.isPressed) {
        if (light.isSelected || items->currentItem == light.switcherID)
            light.Deselect();
        else
            items->SelectItem(light.switcherID);
        light.isPressed = true;
    } else if (light.isPressed) {
        light.isPressed = false;
    }
}

} // namespace HeldItem
