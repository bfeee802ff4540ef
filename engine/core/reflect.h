/*
 * Makes C++ types reachable by name and by data: fields can be read, written and cloned, and
 * methods and routines called, by code that knows only a TypeInfo. VREX_REFLECT calls RegisterType
 * during static initialisation, which adds a TypeInfo to the TypeRegistry and lets a TypeBuilder
 * fill it in. The builder wraps member pointers in type-erased functions: fields go through the
 * Codec picked by the member's type, methods and routines through Arg and ToResult. Codecs report
 * failure by returning false with a text in error. LoadContext and DumpContext carry what
 * references need, and CloneMap leads from an original to its copy.
 */
#pragma once
// Registering types with the reflection registry, beside their definition:
//
//   VREX_REFLECT(Door) {
//       t.Base<Behaviour>();
//       t.Field("openSpeed", &Door::openSpeed);
//       t.Method("UseObject", &Door::UseObject);
//       t.Order(-10); // execution order, when it matters
//   }
//
// Supported field types: numbers, bool, std::string, registered enums (by name), vectors,
// quaternions (Euler degrees or x,y,z,w), colours ("#RRGGBBAA" or [r,g,b,a]), handles to
// objects, components and assets, std::vector of any of these, registered records, and
// designer event lists.

#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/data_json.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace engine {

// Declared without a body, so a field of an unsupported type stops the build instead of being
// skipped at run time. Enable is the slot where the specialisations below put their enable_if
// condition.
template <typename T, typename Enable = void> struct Codec;

namespace detail {
// Lists the class types that have a Codec of their own. A class template such as Handle or
// std::vector must be named here, or it would match both its own specialisation and the one for
// records, and the compiler could not choose.
template <typename T> struct IsSpecialClass : std::false_type {};
template <typename T> struct IsSpecialClass<Handle<T>> : std::true_type {};
template <typename T> struct IsSpecialClass<std::vector<T>> : std::true_type {};
template <typename... A> struct IsSpecialClass<Event<A...>> : std::true_type {};
template <glm::length_t N> struct IsSpecialClass<glm::vec<N, float, glm::defaultp>> : std::true_type {};
template <> struct IsSpecialClass<Quaternion> : std::true_type {};
template <> struct IsSpecialClass<Color> : std::true_type {};
template <> struct IsSpecialClass<std::string> : std::true_type {};
// What remains after leaving out engine objects and the classes above counts as a plain struct.
// Whether it is really registered is found out only at run time, in the record codec.
template <typename T>
constexpr bool IsRecord = std::is_class_v<T> && !std::is_base_of_v<Object, T> && !IsSpecialClass<T>::value;
} // namespace detail

namespace codec {
// Replaces any text already in error and returns false, so a codec can fail in one return
// statement. The list and event codecs add their messages to error directly, since they may have
// several to report.
inline bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}
inline std::string Quote(const Json& j) {
    return DataJson::Quote(j);
}

// A number that fits the integer type exactly: no wrap-around, no fraction.
template <typename I> bool ReadInteger(const Json& j, I& out, std::string& error) {
    using L = std::numeric_limits<I>;
    // Must come before the signed test, because the JSON library counts unsigned numbers as
    // integers too. Read as signed, a value above 2^63 - 1 would turn negative.
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(L::max())) return Fail(error, "number out of range: " + Quote(j));
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            // The sign has to be tested by itself: with a 64-bit unsigned target, -1 cast to
            // unsigned equals the maximum and would pass the second comparison.
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(L::max()))
                return Fail(error, "number out of range: " + Quote(j));
        } else if (v < static_cast<std::int64_t>(L::lowest()) || v > static_cast<std::int64_t>(L::max())) {
            return Fail(error, "number out of range: " + Quote(j));
        }
        out = static_cast<I>(v);
        return true;
    }
    if (!j.is_number()) return Fail(error, "expected a number, found " + Quote(j));
    double d = j.get<double>();
    // Whole numbers written with a point or an exponent are accepted: 3.0 gives 3 and 1e3 gives
    // 1000, while 2.5 is refused.
    if (!std::isfinite(d) || std::floor(d) != d)
        return Fail(error, "expected a whole number, found " + Quote(j));
    // 2^digits is the first value past the type's maximum, and exact as a double.
    const double past = std::ldexp(1.0, L::digits);
    // For a 32-bit int, past is 2147483648.0: 2147483647.0 passes, 2147483648.0 does not, and
    // -2147483648.0 passes because the lower bound itself is allowed. For an unsigned 8-bit type
    // the accepted range is 0 to 255. The test has to come before the cast, which is undefined for
    // a value that doesn't fit.
    if (d >= past || d < (std::is_signed_v<I> ? -past : 0.0))
        return Fail(error, "number out of range: " + Quote(j));
    out = static_cast<I>(d);
    return true;
}

// A finite number that fits the floating-point type (1e39 is not a float).
template <typename F> bool ReadReal(const Json& j, F& out, std::string& error) {
    if (!j.is_number()) return Fail(error, "expected a number, found " + Quote(j));
    double d = j.get<double>();
    // Compared as a double, before narrowing, since casting a double beyond the float range is
    // undefined. Not-a-number needs the isfinite test because it compares false with everything.
    // Digits a float can't hold are rounded without a message.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max()))
        return Fail(error, "number out of range: " + Quote(j));
    out = static_cast<F>(d);
    return true;
}
bool ParseHtmlColor(std::string_view text, Color& out);
std::string FormatHtmlColor(const Color& c);
Json ValueToJson(const Value& v, DumpContext* ctx);
bool ValueFromJson(const Json& j, Value& out, LoadContext* ctx, std::string& error);
bool RecordFromJson(const TypeInfo& type, void* self, const Json& j, LoadContext* ctx, std::string& error);
Json RecordToJson(const TypeInfo& type, const void* self, DumpContext* ctx);
} // namespace codec

// bool is arithmetic in C++, so it is kept out here and handled by its own codec; otherwise true
// would be treated as an integer field.
template <typename T> struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr FieldKind kind = std::is_floating_point_v<T>
                                          ? (sizeof(T) == 4 ? FieldKind::Float : FieldKind::Double)
                                          : FieldKind::Int;
    static Json ToJson(const T& v, DumpContext*) { return v; }
    static bool FromJson(T& out, const Json& j, LoadContext*, std::string& error) {
        if constexpr (std::is_same_v<T, char>) {
            // A char can be given as a one-character text or as its code: "7" stores the character
            // 7, the number 7 stores the code 7. A longer or empty text falls through to
            // ReadInteger, which reports that a number was expected.
            if (j.is_string() && j.get_ref<const std::string&>().size() == 1) {
                out = j.get_ref<const std::string&>()[0];
                return true;
            }
        }
        if constexpr (std::is_integral_v<T>)
            return codec::ReadInteger(j, out, error);
        else
            return codec::ReadReal(j, out, error);
    }
};

// Whole numbers stand in for a truth value: 0 is false, and any other, such as 2 or -1, is true. A
// number with a fraction part in its notation, even 1.0, is refused, as is the text "true".
template <> struct Codec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static Json ToJson(const bool& v, DumpContext*) { return v; }
    static bool FromJson(bool& out, const Json& j, LoadContext*, std::string& error) {
        if (j.is_boolean())
            out = j.get<bool>();
        else if (j.is_number_unsigned())
            out = j.get<std::uint64_t>() != 0;
        else if (j.is_number_integer())
            out = j.get<std::int64_t>() != 0;
        else
            return codec::Fail(error, "expected true or false, found " + codec::Quote(j));
        return true;
    }
};

template <> struct Codec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static Json ToJson(const std::string& v, DumpContext*) { return v; }
    static bool FromJson(std::string& out, const Json& j, LoadContext*, std::string& error) {
        if (!j.is_string()) return codec::Fail(error, "expected a text, found " + codec::Quote(j));
        out = j.get<std::string>();
        return true;
    }
};

// Enums travel by registered name. A value without a name is written as its number, and FromJson
// takes numbers as well, so such a value survives a round trip.
template <typename T> struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static Json ToJson(const T& v, DumpContext*) {
        auto n = TypeRegistry::Get().EnumName(typeid(T), static_cast<long long>(v));
        if (n) return *n;
        return static_cast<long long>(v);
    }
    static bool FromJson(T& out, const Json& j, LoadContext*, std::string& error) {
        if (j.is_number()) {
            // Read through the underlying type, so the range check is that of the enum's storage:
            // 300 is refused for an enum stored in an unsigned byte. The number is not compared
            // with the registered names.
            std::underlying_type_t<T> raw{};
            if (!codec::ReadInteger(j, raw, error)) return false;
            out = static_cast<T>(raw);
            return true;
        }
        if (!j.is_string()) return codec::Fail(error, "expected a name, found " + codec::Quote(j));
        auto v = TypeRegistry::Get().EnumValue(typeid(T), j.get<std::string>());
        if (!v) return codec::Fail(error, "unknown name " + codec::Quote(j));
        out = static_cast<T>(*v);
        return true;
    }
};

template <glm::length_t N> struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static constexpr FieldKind kind = N == 2   ? FieldKind::Vector2
                                      : N == 3 ? FieldKind::Vector3
                                               : FieldKind::Vector4;
    static Json ToJson(const V& v, DumpContext*) {
        Json a = Json::array();
        for (glm::length_t i = 0; i < N; ++i)
            a.push_back(v[i]);
        return a;
    }
    static bool FromJson(V& out, const Json& j, LoadContext*, std::string& error) {
        static const char* names[] = {"x", "y", "z", "w"};
        // Components are gathered in a local and assigned at the end, so a bad third number
        // doesn't leave the field with two new components and an old one.
        V v(0);
        std::string e;
        // The count must match exactly. [1,2] for a three-component vector is neither padded nor
        // accepted; it ends in the "expected 3 numbers" message.
        if (j.is_array() && j.size() == N) {
            for (glm::length_t i = 0; i < N; ++i)
                if (!codec::ReadReal(j[static_cast<std::size_t>(i)], v[i], e))
                    return codec::Fail(error, e + " in " + codec::Quote(j));
        } else if (j.is_object()) {
            // Members by name; extra members are ignored.
            for (glm::length_t i = 0; i < N; ++i) {
                auto it = j.find(names[i]);
                if (it == j.end()) return codec::Fail(error, "missing member in " + codec::Quote(j));
                if (!codec::ReadReal(*it, v[i], e)) return codec::Fail(error, e + " in " + codec::Quote(j));
            }
        } else {
            return codec::Fail(error, fmt::format("expected {} numbers, found {}", N, codec::Quote(j)));
        }
        out = v;
        return true;
    }
};

// Written as four numbers in the order x,y,z,w. On reading, the number of entries decides the
// meaning: three are Euler angles, four are the quaternion itself.
template <> struct Codec<Quaternion> {
    static constexpr FieldKind kind = FieldKind::Quaternion;
    static Json ToJson(const Quaternion& q, DumpContext*) { return Json::array({q.x, q.y, q.z, q.w}); }
    static bool FromJson(Quaternion& out, const Json& j, LoadContext*, std::string& error) {
        std::string e;
        if (j.is_array() && j.size() == 3) {
            Vector3 euler;
            if (!Codec<Vector3>::FromJson(euler, j, nullptr, e)) return codec::Fail(error, e);
            out = EulerToQuaternion(euler);
            return true;
        }
        Vector4 xyzw;
        // An object goes through the Vector4 codec, so it needs x, y, z and w; Euler angles can't
        // be given as an object with three members.
        if ((j.is_array() && j.size() == 4) || j.is_object()) {
            if (!Codec<Vector4>::FromJson(xyzw, j, nullptr, e)) return codec::Fail(error, e);
            // A zero quaternion is no rotation at all, and normalising it gives not-a-number.
            float length = glm::length(xyzw);
            // The length can overflow to infinity even though each component is finite, for
            // example with components near 1e30, whose squares don't fit a float. Dividing by that
            // would give zeros.
            if (!std::isfinite(length) || length < 1e-6f)
                return codec::Fail(error, "a quaternion needs a length, found " + codec::Quote(j));
            // Hand-written values needn't have unit length: [0,0,0,2] has length 2 and becomes
            // [0,0,0,1].
            xyzw /= length;
            // The constructor takes w first while the data has it last, so the components are
            // passed by name and not in storage order.
            out = Quaternion(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
            return true;
        }
        return codec::Fail(error, "expected Euler angles [x,y,z] or a quaternion [x,y,z,w], found " +
                                      codec::Quote(j));
    }
};

template <> struct Codec<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static Json ToJson(const Color& c, DumpContext*) { return codec::FormatHtmlColor(c); }
    static bool FromJson(Color& out, const Json& j, LoadContext*, std::string& error) {
        if (j.is_string()) {
            if (codec::ParseHtmlColor(j.get<std::string>(), out)) return true;
            return codec::Fail(error, "not a colour: " + codec::Quote(j));
        }
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            // Alpha starts at 1, so [1,0,0] is an opaque red. Components are not clamped here:
            // [2,0,0] keeps its 2.
            float c[4] = {0, 0, 0, 1};
            std::string e;
            for (std::size_t i = 0; i < j.size(); ++i)
                if (!codec::ReadReal(j[i], c[i], e))
                    return codec::Fail(error, "not a colour: " + codec::Quote(j));
            out = Color(c[0], c[1], c[2], c[3]);
            return true;
        }
        return codec::Fail(error, "not a colour: " + codec::Quote(j));
    }
};

// The template of a prefab named by a designer field; null with the reason when there is none.
GameObject* LoadPrefabForField(const std::string& ref, std::string& error);

// References to objects, components and assets. A component is stored as a reference to the object
// that owns it and is found again by the field's type on loading.
template <typename T> struct Codec<Handle<T>> {
    static constexpr FieldKind kind = std::is_same_v<T, GameObject> ? FieldKind::ObjectRef
                                      : std::is_base_of_v<Asset, T> ? FieldKind::AssetRef
                                                                    : FieldKind::ComponentRef;
    // Without a context a readable name or path is written instead of a reference. An empty
    // handle, or one whose target no longer exists for Get, is written as null.
    static Json ToJson(const Handle<T>& h, DumpContext* ctx) {
        T* p = h.Get();
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return ctx ? ctx->ObjectRef(p) : Json(p->Name());
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            return ctx ? ctx->AssetRef(p) : Json(p->Path());
        } else if constexpr (std::is_base_of_v<Object, T>) {
            // T can be a general base such as Object, so what the handle really points at is
            // looked up at run time. For a component only the owner is written, not which of its
            // components was meant.
            if (auto* c = dynamic_cast<Component*>(p))
                return ctx ? ctx->ObjectRef(&c->gameObject()) : Json(c->Name());
            if (auto* g = dynamic_cast<GameObject*>(p)) return ctx ? ctx->ObjectRef(g) : Json(g->Name());
            return ctx ? ctx->AssetRef(p) : Json(p->Name());
        } else {
            // T is not derived from Object here, for example an interface that components
            // implement. The cast goes sideways from the interface to the component behind it; if
            // there is none, null is written.
            auto* c = dynamic_cast<Component*>(p);
            if (!c) return nullptr;
            return ctx ? ctx->ObjectRef(&c->gameObject()) : Json(c->Name());
        }
    }
    static bool FromJson(Handle<T>& out, const Json& j, LoadContext* ctx, std::string& error) {
        // Comes before the context check, so a reference can be cleared even where none can be
        // set.
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        if (!j.is_string()) return codec::Fail(error, "expected a reference, found " + codec::Quote(j));
        if (!ctx) return codec::Fail(error, "references can't be set here");
        const std::string& ref = j.get_ref<const std::string&>();
        // A leading "@" marks an object in the data being loaded. Other texts name an asset or a
        // prefab, depending on the field's type.
        if (!ref.empty() && ref[0] == '@') {
            GameObject* go = ctx->ResolveObject(ref, error);
            if (!go) return false;
            if constexpr (std::is_same_v<T, GameObject>) {
                out = Handle<T>(go);
            } else if constexpr (std::is_base_of_v<Asset, T>) {
                return codec::Fail(error, "expected an asset, found the object " + ref);
            } else {
                T* c = go->GetComponent<T>();
                if (!c) {
                    // For a field typed as a general base, such as Handle<Object>, the object
                    // itself may be what was meant when it has no matching component. The cast
                    // decides; for a real component type it gives null and the error below is
                    // reported.
                    if constexpr (std::is_base_of_v<Object, T>) {
                        if (auto* asObject = dynamic_cast<T*>(static_cast<Object*>(go))) {
                            out = Handle<T>(asObject);
                            return true;
                        }
                    }
                    return codec::Fail(error, "the object " + ref + " has no component of the field's type");
                }
                out = Handle<T>(c);
            }
            return true;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            // A bare name here is a prefab, held as a template object.
            GameObject* prefab = LoadPrefabForField(ref, error);
            if (!prefab) return false;
            out = Handle<T>(prefab);
            return true;
        } else if constexpr (std::is_base_of_v<Asset, T> || std::is_same_v<T, Object>) {
            // Handle<Object> is included, so for such a field a text without "@" is looked up as
            // an asset.
            Object* a = ctx->ResolveAsset(ref, error);
            if (!a) return false;
            // The context resolves by name without knowing the field's type, so an existing asset
            // of the wrong type has to be caught here.
            auto* typed = dynamic_cast<T*>(a);
            if (!typed)
                return codec::Fail(error, "the asset " + codec::Quote(j) + " is not of the field's type");
            out = Handle<T>(typed);
            return true;
        } else {
            // A component field may also name a prefab; the handle then points at the component on
            // the prefab's template object.
            std::string missing;
            GameObject* prefab = LoadPrefabForField(ref, missing);
            T* c = prefab ? prefab->GetComponent<T>() : nullptr;
            // If there is no such prefab, or it lacks the component, the text was more likely a
            // mistyped object reference, and the message says so. Other load errors are passed on
            // as they are. This relies on LoadPrefabForField starting its message with "no prefab"
            // when nothing is found, so the two texts must stay in step.
            if (!c)
                return codec::Fail(error, missing.empty() || missing.starts_with("no prefab")
                                              ? "expected a reference \"@id\", found " + codec::Quote(j)
                                              : missing);
            out = Handle<T>(c);
            return true;
        }
    }
    // Keeps references inside a cloned group within the clone. If a door and its hinge are cloned
    // together, the new door's handle leads to the new hinge; a handle to something outside the
    // group keeps its target.
    static void Copy(Handle<T>& out, const Handle<T>& from, const CloneMap& map) {
        T* p = from.Get();
        const Object* original = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            original = p;
        else
            original = dynamic_cast<const Object*>(p);
        if (Object* copy = map.Find(original))
            out = Handle<T>(dynamic_cast<T*>(copy));
        else
            out = from;
    }
};

template <typename T> struct Codec<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::List;
    static Json ToJson(const std::vector<T>& v, DumpContext* ctx) {
        Json a = Json::array();
        for (const T& e : v)
            a.push_back(Codec<T>::ToJson(e, ctx));
        return a;
    }
    // error must be empty on entry, since the result is read from it at the end. A list with bad
    // entries still replaces out: [1,"x",3] for a list of ints stores 1 and 3, reports "entry 1:
    // ..." and returns false. So false does not mean that the field is unchanged.
    static bool FromJson(std::vector<T>& out, const Json& j, LoadContext* ctx, std::string& error) {
        if (!j.is_array()) return codec::Fail(error, "expected a list, found " + codec::Quote(j));
        std::vector<T> items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Starts from the type's defaults, so a record entry that names a few of its fields
            // has default values in the others.
            T item{};
            // A fresh text for each entry: a nested list judges success by whether it is empty, so
            // a message left from an earlier entry would make later good ones fail. An inner list
            // with one bad entry is dropped whole from the outer one.
            std::string e;
            if (!Codec<T>::FromJson(item, j[i], ctx, e)) {
                // A bad entry is left out; the rest of the list still loads.
                error += (error.empty() ? "" : "; ") + fmt::format("entry {}: {}", i, e);
                continue;
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return error.empty();
    }
    static void Copy(std::vector<T>& out, const std::vector<T>& from, const CloneMap& map) {
        // Element by element where the element's codec has a Copy, so handles in lists, in nested
        // lists and in lists of records are redirected to the clones. Numbers, texts and the like
        // are simply assigned.
        if constexpr (requires(T & a, const T& b) { Codec<T>::Copy(a, b, map); }) {
            out.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i)
                Codec<T>::Copy(out[i], from[i], map);
        } else {
            out = from;
        }
    }
};

template <typename... Args> struct Codec<Event<Args...>> {
    static constexpr FieldKind kind = FieldKind::EventList;
    static Json ToJson(const Event<Args...>& e, DumpContext* ctx) {
        Json a = Json::array();
        // Listeners added by code are not part of the data; only the calls set up by designers are
        // written.
        for (const PersistentCall& c : e.persistentCalls) {
            Json call = Json::object();
            call["target"] =
                c.target ? (ctx ? ctx->ObjectRef(c.target.Get()) : Json(c.target->Name())) : Json(nullptr);
            call["component"] = c.component;
            call["method"] = c.method;
            if (!c.argument.IsNone()) call["argument"] = codec::ValueToJson(c.argument, ctx);
            a.push_back(std::move(call));
        }
        return a;
    }
    static bool FromJson(Event<Args...>& out, const Json& j, LoadContext* ctx, std::string& error) {
        if (!j.is_array()) return codec::Fail(error, "expected a list of calls");
        // From here on the old calls are gone, even if some of the new entries turn out to be bad.
        // A value that isn't a list leaves them in place.
        out.persistentCalls.clear();
        for (std::size_t i = 0; i < j.size(); ++i) {
            const Json& c = j[i];
            // The contains test must precede the lookup, because indexing a constant JSON object
            // with a missing key is undefined.
            if (!c.is_object() || !c.contains("method") || !c["method"].is_string()) {
                error += fmt::format("call {}: needs a method; ", i);
                continue;
            }
            PersistentCall call;
            call.method = c["method"].get<std::string>();
            if (c.contains("component") && c["component"].is_string())
                call.component = c["component"].get<std::string>();
            std::string e;
            // A missing or null target, or loading without a context, keeps the call with an empty
            // target. A target that is named but can't be found drops the call and is reported.
            if (c.contains("target") && c["target"].is_string() && ctx) {
                GameObject* go = ctx->ResolveObject(c["target"].get<std::string>(), e);
                if (!go) {
                    error += fmt::format("call {}: {}; ", i, e);
                    continue;
                }
                call.target = Handle<GameObject>(go);
            }
            // The argument is optional, matching ToJson, which leaves it out when there is none.
            // One that can't be read drops the whole call, so the method isn't later called with a
            // different argument from the one written.
            if (c.contains("argument") && !codec::ValueFromJson(c["argument"], call.argument, ctx, e)) {
                error += fmt::format("call {}: {}; ", i, e);
                continue;
            }
            out.persistentCalls.push_back(std::move(call));
        }
        return error.empty();
    }
    // The persistent calls only: listeners added at run time belong to the original.
    static void Copy(Event<Args...>& out, const Event<Args...>& from, const CloneMap& map) {
        out.persistentCalls = from.persistentCalls;
        for (PersistentCall& call : out.persistentCalls) {
            if (Object* copy = map.Find(call.target.Get()))
                call.target = Handle<GameObject>(dynamic_cast<GameObject*>(copy));
            // An argument can refer to an object too, and then it follows the clone just as the
            // target does. Other kinds of argument were already copied with the list.
            if (auto* h = std::get_if<Handle<Object>>(&call.argument.Raw()))
                if (Object* copy = map.Find(h->Get())) call.argument = Value(copy);
        }
    }
};

// Records: plain structs registered with VREX_REFLECT, read and written field by field.
template <typename T> struct Codec<T, std::enable_if_t<detail::IsRecord<T>>> {
    static constexpr FieldKind kind = FieldKind::Record;
    static Json ToJson(const T& v, DumpContext* ctx) {
        // An unregistered record is written as null, whereas FromJson reports it as an error.
        const TypeInfo* t = TypeRegistry::Get().Of<T>();
        return t ? codec::RecordToJson(*t, &v, ctx) : Json(nullptr);
    }
    static bool FromJson(T& out, const Json& j, LoadContext* ctx, std::string& error) {
        const TypeInfo* t = TypeRegistry::Get().Of<T>();
        if (!t) return codec::Fail(error, "the record type is not registered");
        return codec::RecordFromJson(*t, &out, j, ctx, error);
    }
    // Field by field, as a record is read: members that are not designer fields keep their
    // defaults, as they would after a round trip through data.
    static void Copy(T& out, const T& from, const CloneMap& map) {
        const TypeInfo* t = TypeRegistry::Get().Of<T>();
        if (!t) return;
        // A TypeInfo lists the fields registered for that type alone, so inherited ones are
        // reached by walking up the bases.
        for (; t; t = t->Base())
            for (const FieldInfo& f : t->fields)
                f.copy(&out, &from, map);
    }
};

// ------------------------------------------------------------------ call arguments

namespace detail {
// Converts the Value of a call by name to a parameter type. References and const are stripped
// first, so a parameter of type const std::string& is converted as a std::string.
template <typename A> struct Arg {
    using D = std::remove_cvref_t<A>;
    // The order matters: bool is also an integral type and would be reported as Int if tested
    // later.
    static constexpr ValueKind kind = std::is_same_v<D, bool>                       ? ValueKind::Bool
                                      : std::is_integral_v<D> || std::is_enum_v<D>  ? ValueKind::Int
                                      : std::is_floating_point_v<D>                 ? ValueKind::Float
                                      : std::is_same_v<D, std::string>              ? ValueKind::String
                                      : std::is_same_v<D, std::string_view>         ? ValueKind::String
                                      : std::is_same_v<D, std::vector<std::string>> ? ValueKind::StringList
                                      : std::is_pointer_v<D>                        ? ValueKind::Object
                                                                                    : ValueKind::Other;
    // The caller sets ok to true beforehand and must not use the result once it is false. keep
    // must outlive the result, because a string_view points into it.
    static D From(const Value& v, bool& ok, std::string& keep) {
        if constexpr (std::is_same_v<D, bool>)
            return v.ToBool(ok);
        else if constexpr (std::is_integral_v<D>)
            return static_cast<D>(v.ToInt(ok));
        else if constexpr (std::is_enum_v<D>)
            return static_cast<D>(v.ToInt(ok));
        else if constexpr (std::is_floating_point_v<D>)
            return static_cast<D>(v.ToFloat(ok));
        else if constexpr (std::is_same_v<D, std::string>)
            return v.ToString(ok);
        else if constexpr (std::is_same_v<D, std::string_view>) {
            keep = v.ToString(ok);
            return std::string_view(keep);
        } else if constexpr (std::is_same_v<D, std::vector<std::string>>)
            return v.ToStringList(ok);
        else if constexpr (std::is_pointer_v<D>) {
            using P = std::remove_pointer_t<D>;
            Object* o = v.ToObject(ok);
            // A null object with ok still true is a valid argument and is handed on as null; only
            // a value that isn't an object is a misfit.
            if (!ok || !o) return nullptr;
            if (auto* direct = dynamic_cast<P*>(o)) return direct;
            // A scene object and its components stand in for each other, as designers wire them.
            if constexpr (std::is_same_v<std::remove_cv_t<P>, GameObject>) {
                if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
            } else if constexpr (std::is_base_of_v<Component, P>) {
                if (auto* g = dynamic_cast<GameObject*>(o)) return g->GetComponent<std::remove_cv_t<P>>();
                if (auto* c = dynamic_cast<Component*>(o)) return c->GetComponent<std::remove_cv_t<P>>();
            }
            ok = false;
            return nullptr;
        } else {
            // A parameter of a type with no conversion can still be registered, but a call by name
            // is refused before the method runs.
            ok = false;
            return D{};
        }
    }
};

// Packs a return value for the caller. Types that Value is not built from here, such as a vector,
// give an empty Value; the call itself has still taken place.
template <typename R> Value ToResult(R&& r) {
    using D = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<D, bool>)
        return Value(r);
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return Value(static_cast<int>(r));
    else if constexpr (std::is_floating_point_v<D>)
        return Value(static_cast<float>(r));
    else if constexpr (std::is_same_v<D, std::string>)
        return Value(std::string(r));
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>)
        return Value(static_cast<Object*>(r));
    else
        return Value();
}

// Tells callers ahead of time what a method returns. None means void, while Other means that there
// is a result of a type without a kind of its own. Like Arg::kind, it tests bool before the
// integral types.
template <typename R> constexpr ValueKind ResultKind() {
    using D = std::remove_cvref_t<R>;
    if constexpr (std::is_void_v<D>)
        return ValueKind::None;
    else if constexpr (std::is_same_v<D, bool>)
        return ValueKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return ValueKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ValueKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ValueKind::String;
    else if constexpr (std::is_pointer_v<D>)
        return ValueKind::Object;
    else
        return ValueKind::Other;
}
} // namespace detail

// Used inside a VREX_REFLECT body to describe one type. It writes straight into the TypeInfo it
// refers to, and the setters return the builder so that calls can be chained.
template <typename T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& i) : info(i) {}

    template <typename B> TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // Stores just the base's type key and looks nothing up, so it doesn't matter which of the
        // two registers first; the order of static initialisation between source files is not
        // fixed. A second call replaces the first base.
        info.baseType = std::type_index(typeid(B));
        return *this;
    }

    TypeBuilder& Order(int order) {
        info.executionOrder = order;
        // A separate flag, because Order(0) is a real choice and must differ from giving no order.
        info.hasExecutionOrder = true;
        return *this;
    }

    // C can be a base of T, since a pointer to an inherited member has the base's type even when
    // written as &Derived::member. The field's kind and its three functions all follow from M.
    template <typename M, typename C> TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.kind = Codec<M>::kind;
        f.type = std::type_index(typeid(M));
        // self is a plain void pointer, so it must already point at the T itself, as the type's
        // cast function returns it. A pointer to another base of the object could be off by an
        // offset that nothing here corrects.
        f.toJson = [member](const void* self, DumpContext* ctx) {
            return Codec<M>::ToJson(static_cast<const T*>(self)->*member, ctx);
        };
        f.fromJson = [member](void* self, const Json& j, LoadContext* ctx, std::string& error) {
            return Codec<M>::FromJson(static_cast<T*>(self)->*member, j, ctx, error);
        };
        f.copy = [member](void* self, const void* from, const CloneMap& map) {
            M& out = static_cast<T*>(self)->*member;
            const M& in = static_cast<const T*>(from)->*member;
            // Codecs without a Copy hold values that mean the same in the clone, so assignment is
            // enough. Those with one need the map to redirect references.
            if constexpr (requires { Codec<M>::Copy(out, in, map); })
                Codec<M>::Copy(out, in, map);
            else
                out = in;
        };
        info.fields.push_back(std::move(f));
        return *this;
    }

    // Const and non-const member functions have different pointer types, hence the second overload
    // below. Both wrap the pointer in a lambda and share AddMethod; decltype(auto) keeps void and
    // reference results as they are.
    template <typename C, typename R, typename... A> TypeBuilder& Method(std::string name, R (C::*fn)(A...)) {
        return AddMethod<R, A...>(std::move(name), [fn](T& self, auto&&... a) -> decltype(auto) {
            return (self.*fn)(std::forward<decltype(a)>(a)...);
        });
    }
    template <typename C, typename R, typename... A>
    TypeBuilder& Method(std::string name, R (C::*fn)(A...) const) {
        return AddMethod<R, A...>(std::move(name), [fn](T& self, auto&&... a) -> decltype(auto) {
            return (self.*fn)(std::forward<decltype(a)>(a)...);
        });
    }

    // A routine that can be started by name.
    template <typename C, typename... A>
    TypeBuilder& Routine(std::string name, engine::Routine (C::*fn)(A...)) {
        // A call by name carries a single Value, so there is nothing a second parameter could be
        // filled from.
        static_assert(sizeof...(A) <= 1, "a routine started by name takes at most one argument");
        RoutineInfo r;
        r.name = name;
        r.paramCount = sizeof...(A);
        // Gives the routine to whoever starts it, or nothing if the argument doesn't fit. The name
        // is captured for the log message.
        r.make = [fn, name](Object* self, const Value& arg) -> std::optional<engine::Routine> {
            // The object must really be a T, as the cast is not checked at run time. It also means
            // that routines and methods can be registered only for types derived from Object; for
            // a plain record this doesn't compile.
            T& obj = *static_cast<T*>(self);
            if constexpr (sizeof...(A) == 0) {
                (void)arg;
                return (obj.*fn)();
            } else {
                bool ok = true;
                std::string keep;
                auto a = detail::Arg<A...>::From(arg, ok, keep);
                if (!ok) {
                    Log::ErrorF("Coroutine '{}' couldn't be started: its argument does not fit", name);
                    return std::nullopt;
                }
                return (obj.*fn)(a);
            }
        };
        info.routines.push_back(std::move(r));
        return *this;
    }

    TypeInfo& info;

private:
    template <typename R, typename... A, typename F> TypeBuilder& AddMethod(std::string name, F call) {
        static_assert(sizeof...(A) <= 1, "a method called by name takes at most one argument");
        // The first registration stays and the second is logged and ignored. Only this type's own
        // list is searched, so reusing a name from a base type is not a clash.
        for (const MethodInfo& m : info.methods)
            if (m.name == name) {
                Log::ErrorF("{}.{} is registered twice; overloads can't be called by name", info.name, name);
                return *this;
            }
        MethodInfo m;
        m.name = name;
        m.returnKind = detail::ResultKind<R>();
        m.paramCount = sizeof...(A);
        if constexpr (sizeof...(A) == 1) {
            // The fold over the comma operator is a way to take the one element out of the
            // parameter pack. The surrounding condition is needed because an empty pack has no
            // kind or type to give.
            m.paramKind = (detail::Arg<A>::kind, ...);
            m.paramType = (std::type_index(typeid(std::remove_cvref_t<A>)), ...);
        }
        // ok tells the caller whether the method ran: an empty Value alone could also come from a
        // void method.
        m.invoke = [call](Object* self, const Value& arg, bool& ok) -> Value {
            T& obj = *static_cast<T*>(self);
            ok = true;
            if constexpr (sizeof...(A) == 0) {
                // A receiver without parameters is still called when the message carries an argument.
                (void)arg;
                if constexpr (std::is_void_v<R>) {
                    call(obj);
                    return Value();
                } else {
                    return detail::ToResult(call(obj));
                }
            } else {
                // Declared outside the conversion so that a string_view argument still has its
                // text while the method runs.
                std::string keep;
                auto a = (detail::Arg<A>::From(arg, ok, keep), ...);
                // The method is not called with an argument that doesn't fit; there is no fallback
                // to a default value.
                if (!ok) return Value();
                if constexpr (std::is_void_v<R>) {
                    call(obj, a);
                    return Value();
                } else {
                    return detail::ToResult(call(obj, a));
                }
            }
        };
        info.methods.push_back(std::move(m));
        return *this;
    }
};

// Builds the entry in two steps: first what follows from the C++ type, then what the build
// function adds. Returns true so that a static variable can be initialised with it, which is how
// VREX_REFLECT gets it to run.
template <typename T> bool RegisterType(const char* fullName, void (*build)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.fullName = fullName;
    std::string_view n(fullName);
    // The short name is what follows the last "::", so "game::Door" gets the name "Door". A name
    // without a namespace is used whole.
    if (auto pos = n.rfind("::"); pos != std::string_view::npos) n = n.substr(pos + 2);
    info.name = std::string(n);
    info.type = std::type_index(typeid(T));
    // Component and Asset are tested before the more general Object, which would otherwise claim
    // the types that derive from it.
    if constexpr (std::is_base_of_v<Component, T>) {
        info.kind = TypeKind::Component;
        // An abstract type, or one without a default constructor, is registered without a way to
        // create it. It can still serve as a base and supply fields and methods. The same goes for
        // assets below.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.addComponent = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        info.kind = TypeKind::Asset;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.createAsset = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
    } else if constexpr (std::is_base_of_v<Object, T>) {
        info.kind = TypeKind::Other;
    } else {
        info.kind = TypeKind::Record;
    }
    // Yields the address of the T inside the object, which is what the field functions expect as
    // self. Records have no cast, because they are never reached through an Object.
    if constexpr (std::is_base_of_v<Object, T>)
        info.cast = [](Object* o) -> void* { return static_cast<T*>(o); };
    // The builder has to work on the entry that the registry returns; the local info has been
    // moved from and changes to it would be lost.
    TypeInfo& added = TypeRegistry::Get().Add(std::move(info));
    TypeBuilder<T> builder(added);
    build(builder);
    return true;
}

// Values are widened to long long so that enums of different storage types share one table. The
// enum codec converts back to E on reading.
template <typename E> bool RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) {
    std::vector<std::pair<std::string, long long>> list;
    for (auto& [n, v] : names)
        list.emplace_back(n, static_cast<long long>(v));
    TypeRegistry::Get().AddEnum(typeid(E), std::move(list));
    return true;
}

} // namespace engine

#define VREX_CONCAT_INNER(a, b) a##b
// The extra step lets __LINE__ turn into its number before the parts are joined. Pasted directly,
// the names would end in the word __LINE__ itself, and a second VREX_REFLECT in the same source
// file would clash with the first.
#define VREX_CONCAT(a, b) VREX_CONCAT_INNER(a, b)
// Declares the build function, registers the type through a static variable, and ends with the
// head of the function's definition, so that the braces written after the macro become its body.
// The type's full name is the text in the brackets exactly as written: a namespace appears in it
// only if it is spelled out there.
#define VREX_REFLECT(Type)                                                                                   \
    static void VREX_CONCAT(vrexReflect_, __LINE__)(::engine::TypeBuilder<Type> & t);                        \
    [[maybe_unused]] static const bool VREX_CONCAT(vrexRegistered_, __LINE__) =                              \
        ::engine::RegisterType<Type>(#Type, &VREX_CONCAT(vrexReflect_, __LINE__));                           \
    static void VREX_CONCAT(vrexReflect_, __LINE__)([[maybe_unused]] ::engine::TypeBuilder<Type> & t)
