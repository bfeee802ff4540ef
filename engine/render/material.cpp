/*
 * Keeps a material's properties in lists searched by name. Getters look an entry up and fall back
 * to a default when it is absent, logging an error for colours and floats but not for textures.
 * Setters change the entry in place or append a new one, so a property exists from its first
 * write. New hands the material to the asset database, while Clone leaves it with the caller.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <algorithm>

namespace engine {

namespace {
// Returns a pointer into the list itself, or null. It is valid only until the list grows or
// shrinks, so use it at once. With duplicate names the first entry wins.
template <typename L> auto* FindIn(L& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.name == name; });
    return it == list.end() ? nullptr : &*it;
}

// The counter goes up before it is used, so the first path is runtime/Material1 and later calls in
// the same process get new paths.
Material* Park(std::unique_ptr<Material> m) {
    static std::uint64_t counter = 0;
    std::string path = "runtime/Material" + std::to_string(++counter);
    return static_cast<Material*>(Runtime::Current().Assets().AddAsset(std::move(m), path));
}
} // namespace

Material* Material::New(std::string_view shaderName) {
    auto m = std::make_unique<Material>();
    m->shader = std::string(shaderName);
    m->SetName(m->shader);
    return Park(std::move(m));
}

Material* Material::New(const Material& source) {
    return Park(source.Clone());
}

// Fields are copied one by one, so a field added to Material must be added here too. Texture
// handles are copied, not the textures. Each clone gains a suffix: "Wall" becomes "Wall
// (Instance)", and its clone "Wall (Instance) (Instance)".
std::unique_ptr<Material> Material::Clone() const {
    auto m = std::make_unique<Material>();
    m->SetName(Name() + " (Instance)");
    m->shader = shader;
    m->colors = colors;
    m->floats = floats;
    m->textures = textures;
    m->keywords = keywords;
    m->renderQueue = renderQueue;
    return m;
}

bool Material::HasProperty(std::string_view property) const {
    return FindIn(colors, property) || FindIn(floats, property) || FindTexture(property);
}

Color Material::GetColor(std::string_view property) const {
    if (auto* c = FindIn(colors, property)) return c->value;
    Log::ErrorF("Material '{}' doesn't have a colour property '{}'", Name(), property);
    return Color::Clear();
}

void Material::SetColor(std::string_view property, const Color& c) {
    if (auto* p = FindIn(colors, property))
        p->value = c;
    else
        colors.push_back({std::string(property), c});
}

float Material::GetFloat(std::string_view property) const {
    if (auto* f = FindIn(floats, property)) return f->value;
    Log::ErrorF("Material '{}' doesn't have a float property '{}'", Name(), property);
    return 0;
}

void Material::SetFloat(std::string_view property, float v) {
    if (auto* p = FindIn(floats, property))
        p->value = v;
    else
        floats.push_back({std::string(property), v});
}

MaterialTexture* Material::FindTexture(std::string_view property) {
    return FindIn(textures, property);
}
const MaterialTexture* Material::FindTexture(std::string_view property) const {
    return FindIn(textures, property);
}
// Appends a neutral entry when the name is new, so setting only an offset leaves the scale at (1,
// 1) and makes HasProperty true even with no texture set. The reference may dangle after the next
// append to the list.
MaterialTexture& Material::TextureSlot(std::string_view property) {
    if (auto* t = FindTexture(property)) return *t;
    textures.push_back({std::string(property), {}, {1, 1}, {0, 0}});
    return textures.back();
}

Texture* Material::GetTexture(std::string_view property) const {
    auto* t = FindTexture(property);
    return t ? t->texture.Get() : nullptr;
}
void Material::SetTexture(std::string_view property, Texture* t) {
    TextureSlot(property).texture = Handle<Texture>(t);
}
Vector2 Material::GetTextureScale(std::string_view property) const {
    auto* t = FindTexture(property);
    return t ? t->scale : Vector2(1, 1);
}
void Material::SetTextureScale(std::string_view property, const Vector2& s) {
    TextureSlot(property).scale = s;
}
Vector2 Material::GetTextureOffset(std::string_view property) const {
    auto* t = FindTexture(property);
    return t ? t->offset : Vector2(0, 0);
}
void Material::SetTextureOffset(std::string_view property, const Vector2& o) {
    TextureSlot(property).offset = o;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}
// Removes every equal entry, since a list filled from data may hold a keyword twice; an absent
// keyword changes nothing.
void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords, std::string(keyword));
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

VREX_REFLECT(MaterialColor) {
    t.Field("name", &MaterialColor::name);
    t.Field("value", &MaterialColor::value);
}
VREX_REFLECT(MaterialFloat) {
    t.Field("name", &MaterialFloat::name);
    t.Field("value", &MaterialFloat::value);
}
VREX_REFLECT(MaterialTexture) {
    t.Field("name", &MaterialTexture::name);
    t.Field("texture", &MaterialTexture::texture);
    t.Field("scale", &MaterialTexture::scale);
    t.Field("offset", &MaterialTexture::offset);
}
VREX_REFLECT(Material) {
    t.Field("shader", &Material::shader);
    t.Field("colors", &Material::colors);
    t.Field("floats", &Material::floats);
    t.Field("textures", &Material::textures);
    t.Field("keywords", &Material::keywords);
    t.Field("renderQueue", &Material::renderQueue);
}

} // namespace engine
