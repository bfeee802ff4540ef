#pragma once
// What the held items ask of the player's inventory: whether an item is carried, its amount,
// taking and giving units, and the value a carried unit stores (the candle's burn level).
// One place, so that the held items follow the inventory as it grows.

#include <string>

class Inventory;

namespace HeldInventory {

bool Has(const Inventory* inventory, int id);
int Amount(const Inventory* inventory, int id);
// Sets the count every slot of the carried item shows; an item not carried stays so.
void SetAmount(Inventory* inventory, int id, int amount);
// Takes up to `amount` units across every stack of the item; returns how many it took.
int Remove(Inventory* inventory, int id, int amount);
// Takes one unit, from a stack whose stored value is `storedValue` when there is one.
void RemoveUnit(Inventory* inventory, int id, const std::string& storedValue);
bool HasSpace(const Inventory* inventory);
void Add(Inventory* inventory, int id, int amount, const std::string& storedValue = {});
// The value stored with a carried unit of the item; empty when none.
std::string StoredValue(const Inventory* inventory, int id);

} // namespace HeldInventory
