#pragma once
// The one argument of a by-name call (message, delayed call, designer event): nothing, a bool,
// an int, a float, a text, a reference to an engine object, or a list of texts.

#include "engine/core/object.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class ValueKind { None, Bool, Int, Float, String, Object, StringList, Other };

class Value {
public:
    Value() = default;
    Value(bool b) : data(b) {}
    Value(int i) : data(i) {}
    Value(float f) : data(f) {}
    Value(double d) : data(static_cast<float>(d)) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(std::vector<std::string> l) : data(std::move(l)) {}
    Value(Object* o) : data(Handle<Object>(o)) {}
    Value(Handle<Object> h) : data(std::move(h)) {}

    ValueKind Kind() const;
    bool IsNone() const { return std::holds_alternative<std::monostate>(data); }

    // Conversions used to feed a method's parameter. Numbers convert between int and float;
    // nothing else converts. The flag says whether the value fit.
    bool ToBool(bool& ok) const;
    int ToInt(bool& ok) const;
    float ToFloat(bool& ok) const;
    std::string ToString(bool& ok) const;
    Object* ToObject(bool& ok) const;
    std::vector<std::string> ToStringList(bool& ok) const;

    // For logs and dumps.
    std::string Describe() const;

    using Storage =
        std::variant<std::monostate, bool, int, float, std::string, Handle<Object>, std::vector<std::string>>;
    const Storage& Raw() const { return data; }

private:
    Storage data;
};

} // namespace engine
