/*
 * Reads the stored variant as the type a caller wants and reports through a flag whether it fit. A
 * failed conversion clears the flag and returns a default such as 0 or an empty text, which can
 * also be a real value, so callers must check the flag.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

ValueKind Value::Kind() const {
    // The numbers follow the order of the types in Storage, so reordering or inserting a type
    // there means changing these cases.
    switch (data.index()) {
    case 0:
        return ValueKind::None;
    case 1:
        return ValueKind::Bool;
    case 2:
        return ValueKind::Int;
    case 3:
        return ValueKind::Float;
    case 4:
        return ValueKind::String;
    case 5:
        return ValueKind::Object;
    case 6:
        return ValueKind::StringList;
    }
    return ValueKind::Other;
}

bool Value::ToBool(bool& ok) const {
    ok = std::holds_alternative<bool>(data);
    return ok ? std::get<bool>(data) : false;
}

int Value::ToInt(bool& ok) const {
    ok = true;
    if (auto* i = std::get_if<int>(&data)) return *i;
    // Truncates toward zero, so 3.9 gives 3. The lower bound is the next float below the smallest
    // int, so -2147483648 itself still fits, while 2147483648 is one too many.
    if (auto* f = std::get_if<float>(&data)) {
        // Beyond int (or not a number at all) the conversion has no meaning; the call is refused.
        if (std::isfinite(*f) && *f > -2147483904.0f && *f < 2147483648.0f) return static_cast<int>(*f);
        ok = false;
        return 0;
    }
    ok = false;
    return 0;
}

float Value::ToFloat(bool& ok) const {
    ok = true;
    if (auto* f = std::get_if<float>(&data)) return *f;
    // Large ints may be rounded: 16777217 becomes 16777216.
    if (auto* i = std::get_if<int>(&data)) return static_cast<float>(*i);
    ok = false;
    return 0;
}

std::string Value::ToString(bool& ok) const {
    ok = std::holds_alternative<std::string>(data);
    return ok ? std::get<std::string>(data) : std::string();
}

Object* Value::ToObject(bool& ok) const {
    ok = true;
    // The flag stays true even when the handle yields null.
    if (auto* h = std::get_if<Handle<Object>>(&data)) return h->Get();
    // An empty argument is a null reference, as a designer leaving the slot empty.
    if (IsNone()) return nullptr;
    ok = false;
    return nullptr;
}

std::vector<std::string> Value::ToStringList(bool& ok) const {
    ok = std::holds_alternative<std::vector<std::string>>(data);
    return ok ? std::get<std::vector<std::string>>(data) : std::vector<std::string>();
}

std::string Value::Describe() const {
    struct V {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return fmt::format("{}", i); }
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const Handle<Object>& h) const { return h ? "'" + h->Name() + "'" : "null"; }
        std::string operator()(const std::vector<std::string>& l) const {
            return fmt::format("[{} texts]", l.size());
        }
    };
    // The visitor must accept each type in Storage, so a new one needs its own overload.
    return std::visit(V{}, data);
}

} // namespace engine
