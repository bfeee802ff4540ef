#pragma once
// The game data folder's "project.json": product name, tags, layer names, the scene list in
// build order, the fixed step, and sections that other engine folders read (physics, input
// axes, quality levels, screen...).

#include "engine/core/reflection.h"
#include "engine/core/result.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ProjectSettings {
public:
    // Missing or damaged settings are logged and the defaults stay. Fails for a file that can't
    // be read as a whole; a bad field is logged, keeps its default, and the rest still loads.
    Status LoadFile(const std::string& path);
    void LoadJson(const Json& json, const std::string& origin);

    // The fixed steps a project may ask for, in seconds.
    static constexpr float minFixedStep = 0.0001f;
    static constexpr float maxFixedStep = 1.0f;

    std::string productName = "vrex";
    std::vector<std::string> tags{"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                  "MainCamera", "Player",  "GameController"};
    std::array<std::string, 32> layers{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    std::vector<std::string> scenes;
    float fixedStep = 0.02f;

    // -1 for an unknown name.
    int LayerIndex(std::string_view name) const;
    const std::string& LayerName(int layer) const;
    // A mask from layer names; unknown names are logged and left out.
    int Mask(std::initializer_list<std::string_view> names) const;
    int SceneIndex(std::string_view name) const;
    bool HasTag(std::string_view tag) const;
    // A section of the file, or null.
    const Json& Section(std::string_view name) const;

private:
    Json raw = Json::object();
};

// The game's layer helpers over the current project settings.
class LayerMask {
public:
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
