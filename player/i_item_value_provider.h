#pragma once
// A held item whose state travels with its inventory item (a candle's burn level).

#include <string>

class IItemValueProvider {
public:
    virtual ~IItemValueProvider() = default;
    // The held item's current value as text.
    virtual std::string OnGetValue() = 0;
    // Puts back a value that OnGetValue gave.
    virtual void OnSetValue(const std::string& value) = 0;
};
