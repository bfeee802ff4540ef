/*
 * Declares a material as plain public lists plus accessors that find entries by property name.
 * Colours, floats and textures are separate lists, so one name may appear in more than one of
 * them. The unnamed and Main accessors forward to the named ones with a fixed property name. Code
 * that edits the lists directly bypasses the search for an existing name that the setters make.
 */
#pragma once
// A material: a shader name with named colour, float and texture properties and keywords.
// Designers write the properties as lists:
//   {"shader":"Standard","colors":[{"name":"_Color","value":"#FFFFFFFF"}],
//    "floats":[{"name":"_Glossiness","value":0.5}],
//    "textures":[{"name":"_MainTex","texture":"textures/wall"}],"keywords":["_EMISSION"]}

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MaterialColor {
    std::string name;
    Color value;
};
struct MaterialFloat {
    std::string name;
    float value = 0;
};
// Scale and offset live beside the texture, so replacing the texture through SetTexture keeps
// both.
struct MaterialTexture {
    std::string name;
    Handle<Texture> texture;
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
};

class Material : public Asset {
public:
    std::string shader = "Standard";
    std::vector<MaterialColor> colors;
    std::vector<MaterialFloat> floats;
    std::vector<MaterialTexture> textures;
    // Treated as a set: EnableKeyword adds a name only when it is missing, and order carries no
    // meaning in these methods.
    std::vector<std::string> keywords;
    int renderQueue = -1; // -1: the shader's own

    // A new material owned by the running game's asset database.
    static Material* New(std::string_view shaderName);
    // Goes through Clone, so later changes to the properties of either material do not reach the
    // other.
    static Material* New(const Material& source);
    // A copy owned by the caller (a renderer's own material).
    std::unique_ptr<Material> Clone() const;

    // Looks through colours, floats and textures; keywords do not count.
    bool HasProperty(std::string_view property) const;

    // "_Color"
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& c);

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float v);

    // "_MainTex"
    Texture* MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* t) { SetTexture("_MainTex", t); }
    Texture* GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, Texture* t);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& s);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& o);
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }
    Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

private:
    MaterialTexture* FindTexture(std::string_view property);
    const MaterialTexture* FindTexture(std::string_view property) const;
    // Finds or creates the entry. The texture setters go through it, while the getters use
    // FindTexture and so never add one.
    MaterialTexture& TextureSlot(std::string_view property);
};

} // namespace engine
