/*
 * Converts colours, loosely typed argument values and whole reflected records to and from text or
 * JSON, and resolves prefab references for fields. Readers return success and put the reason for a
 * failure in an error string, except the colour parser, which only returns false. Records go field
 * by field through the converters in their TypeInfo. Object and asset references need a context to
 * be resolved on loading; on dumping without one, the plain name is written.
 */
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <cstdio>

namespace engine {

// Returns the database's template, not a live copy. Without a current runtime there is no asset
// database to ask, so the lookup fails with a message.
GameObject* LoadPrefabForField(const std::string& ref, std::string& error) {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) {
        error = "no prefab named " + DataJson::Quote(Json(ref));
        return nullptr;
    }
    auto prefab = rt->Assets().FindPrefab(ref);
    if (!prefab) {
        error = prefab.Error();
        return nullptr;
    }
    return prefab.Value();
}

namespace codec {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

// Accepts "#RRGGBB" or "#RRGGBBAA" in either case, and leaves `out` untouched on failure.
bool ParseHtmlColor(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 1 because six digits fill only the first three channels.
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        // For "#FF8000" the pairs give 255, 128 and 0, so the channels are 1, about 0.502 and 0.
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

std::string FormatHtmlColor(const Color& c) {
    // Clamping keeps each channel to two hex digits; 0.5 becomes 127.5, rounds to 128 and prints
    // as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

Json ValueToJson(const Value& v, DumpContext* ctx) {
    struct V {
        DumpContext* ctx;
        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(bool b) const { return b; }
        Json operator()(int i) const { return i; }
        Json operator()(float f) const { return f; }
        Json operator()(const std::string& s) const { return s; }
        Json operator()(const Handle<Object>& h) const {
            Object* o = h.Get();
            // An empty handle keeps the "ref" form, so it reads back as a null object and not as
            // an empty value.
            if (!o) return Json::object({{"ref", nullptr}});
            if (auto* g = dynamic_cast<GameObject*>(o))
                return Json::object({{"ref", ctx ? ctx->ObjectRef(g) : Json(g->Name())}});
            // A component is written as a reference to its game object, which is what reading it
            // back yields.
            if (auto* c = dynamic_cast<Component*>(o))
                return Json::object({{"ref", ctx ? ctx->ObjectRef(&c->gameObject()) : Json(c->Name())}});
            return Json::object({{"asset", ctx ? ctx->AssetRef(o) : Json(o->Name())}});
        }
        Json operator()(const std::vector<std::string>& l) const { return l; }
    };
    return std::visit(V{ctx}, v.Raw());
}

// `out` is assigned only once a value has been read in full, so a failure leaves it as it was.
bool ValueFromJson(const Json& j, Value& out, LoadContext* ctx, std::string& error) {
    if (j.is_null())
        out = Value();
    else if (j.is_boolean())
        out = Value(j.get<bool>());
    else if (j.is_number_integer()) {
        int i = 0;
        if (!ReadInteger(j, i, error)) return false;
        out = Value(i);
    } else if (j.is_number()) {
        float f = 0;
        if (!ReadReal(j, f, error)) return false;
        out = Value(f);
    } else if (j.is_string())
        out = Value(j.get<std::string>());
    else if (j.is_array()) {
        std::vector<std::string> list;
        for (auto& e : j) {
            if (!e.is_string()) return Fail(error, "an argument list holds texts only");
            list.push_back(e.get<std::string>());
        }
        out = Value(std::move(list));
    } else if (j.is_object() && j.contains("ref")) {
        // A null reference needs no context, so it is handled before the context check.
        if (j["ref"].is_null()) {
            out = Value(static_cast<Object*>(nullptr));
            return true;
        }
        if (!ctx || !j["ref"].is_string()) return Fail(error, "bad object argument " + Quote(j));
        GameObject* go = ctx->ResolveObject(j["ref"].get<std::string>(), error);
        if (!go) return false;
        out = Value(static_cast<Object*>(go));
    } else if (j.is_object() && j.contains("asset")) {
        if (!ctx || !j["asset"].is_string()) return Fail(error, "bad asset argument " + Quote(j));
        Object* a = ctx->ResolveAsset(j["asset"].get<std::string>(), error);
        if (!a) return false;
        out = Value(a);
    } else {
        return Fail(error, "bad argument " + Quote(j));
    }
    return true;
}

// Carries on past bad fields so that one pass reports them all. Fields already read stay set even
// when the result is false, and fields absent from the JSON are not touched.
bool RecordFromJson(const TypeInfo& type, void* self, const Json& j, LoadContext* ctx, std::string& error) {
    if (!j.is_object()) return Fail(error, "expected an object for " + type.name);
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* f = type.FindField(it.key());
        if (!f) {
            error += fmt::format("{}.{}: no such field; ", type.name, it.key());
            ok = false;
            continue;
        }
        // A fresh string per field keeps each message under its own "type.field" prefix.
        std::string e;
        if (!f->fromJson(self, it.value(), ctx, e)) {
            error += fmt::format("{}.{}: {}; ", type.name, it.key(), e);
            ok = false;
        }
    }
    return ok;
}

Json RecordToJson(const TypeInfo& type, const void* self, DumpContext* ctx) {
    Json o = Json::object();
    for (const FieldInfo* f : type.AllFields())
        o[f->name] = f->toJson(self, ctx);
    return o;
}

} // namespace codec
} // namespace engine
