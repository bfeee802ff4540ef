/*
 * Redraws the row's icon and texts from its stored stack every frame and eases the background
 * toward a target colour. The pointer handlers never colour the image themselves: they set
 * fadeColor, and Update does the blending. The hold flag outranks hover and press, and a click
 * clears it on the other rows through the inventory's row cache.
 */
#include "player/container_item.h"

#include "player/inventory.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>

VREX_REFLECT(ContainerItem) {
    using R = ContainerItem;
    t.Base<engine::Behaviour>();
    t.Field("background", &R::background);
    t.Field("ItemSprite", &R::ItemSprite);
    t.Field("ItemTitle", &R::ItemTitle);
    t.Field("ItemCount", &R::ItemCount);
    t.Field("NormalColor", &R::NormalColor);
    t.Field("HoverColor", &R::HoverColor);
    t.Field("PressedColor", &R::PressedColor);
    t.Field("HoldColor", &R::HoldColor);
    t.Field("amount", &R::amount);
    t.Field("hold", &R::hold);
}

void ContainerItem::Awake() {
    if (!inventory && Inventory::IsInitialized()) inventory.Reset(Inventory::Instance());
    background.Reset(GetComponent<engine::Image>());
    if (engine::Image* b = background.Get()) b->SetColor(NormalColor);
    fadeColor = NormalColor;
}

void ContainerItem::Refresh() {
    if (engine::Image* icon = ItemSprite.Get()) {
        icon->SetSprite(item.itemSprite.Get());
        // An image without a sprite is switched off, not left as a blank box.
        icon->SetEnabled(item.itemSprite.Get() != nullptr);
    }
    std::string title = item.Title;
    // A title "Jar" with stored value "50" is shown as "Jar (50)".
    if (item.showContainerDesc && !customData.storedValue.empty())
        title += " (" + customData.storedValue + ")";
    if (engine::Text* t = ItemTitle.Get()) t->SetText(title);
    std::string count;
    // Counts below 2 stay blank; 12 reads "12" for a weapon and "x12" for other items.
    if (amount >= 2)
        count = item.itemType == ItemType::Weapon ? std::to_string(amount) : "x" + std::to_string(amount);
    if (engine::Text* t = ItemCount.Get()) t->SetText(count);
}

void ContainerItem::Update() {
    Refresh();
    engine::Image* b = background.Get();
    if (!b || b->GetColor() == fadeColor) return;
    // A 0.02 s frame covers 0.24 of the remaining gap; from 1/12 s on the share is capped at 1, so
    // a slow frame lands on the target without overshooting.
    const float k = std::min(1.0f, static_cast<float>(engine::Runtime::Current().deltaTime) * 12);
    const engine::Color c = b->GetColor();
    auto toward = [k](float from, float to) { return from + (to - from) * k; };
    b->SetColor({toward(c.r, fadeColor.r), toward(c.g, fadeColor.g), toward(c.b, fadeColor.b),
                 toward(c.a, fadeColor.a)});
}

void ContainerItem::OnPointerClick(engine::PointerEventData&) {
    // Clears every cached row first, this one included, and only then holds this one; the reverse
    // order would drop the new selection.
    if (Inventory* inv = inventory.Get())
        for (auto& row : inv->ContainterItemsCache)
            if (ContainerItem* r = row.Get()) r->Deselect();
    hold = true;
    fadeColor = HoldColor;
}

void ContainerItem::OnPointerDown(engine::PointerEventData&) {
    if (!hold) fadeColor = PressedColor;
}

void ContainerItem::OnPointerEnter(engine::PointerEventData&) {
    if (!hold) fadeColor = HoverColor;
}

void ContainerItem::OnPointerExit(engine::PointerEventData&) {
    fadeColor = hold ? HoldColor : NormalColor;
}

void ContainerItem::Deselect() {
    hold = false;
    fadeColor = NormalColor;
}
