#include "engine/core/project_settings.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <fstream>

namespace engine {

bool ProjectSettings::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Project settings '" + path + "' could not be opened; the defaults are used");
        return false;
    }
    Json json;
    try {
        json = Json::parse(in);
    } catch (const std::exception& e) {
        Log::Error("Project settings '" + path + "' are not valid JSON (" + e.what() +
                   "); the defaults are used");
        return false;
    }
    LoadJson(json, path);
    return true;
}

void ProjectSettings::LoadJson(const Json& json, const std::string& origin) {
    if (!json.is_object()) {
        Log::Error("Project settings '" + origin + "' must be an object; the defaults are used");
        return;
    }
    raw = json;
    auto bad = [&](const char* field) {
        Log::ErrorF("Project settings '{}': field '{}' is malformed", origin, field);
    };
    if (auto it = json.find("productName"); it != json.end()) {
        if (it->is_string())
            productName = it->get<std::string>();
        else
            bad("productName");
    }
    if (auto it = json.find("tags"); it != json.end()) {
        if (it->is_array()) {
            for (auto& t : *it)
                if (t.is_string() && !HasTag(t.get<std::string>())) tags.push_back(t.get<std::string>());
        } else
            bad("tags");
    }
    if (auto it = json.find("layers"); it != json.end()) {
        if (it->is_object()) {
            for (auto l = it->begin(); l != it->end(); ++l) {
                int index = -1;
                try {
                    index = std::stoi(l.key());
                } catch (...) {
                }
                if (index < 0 || index > 31 || !l.value().is_string()) {
                    Log::ErrorF("Project settings '{}': layer entry '{}' is not a number 0-31 with a name",
                                origin, l.key());
                    continue;
                }
                layers[static_cast<std::size_t>(index)] = l.value().get<std::string>();
            }
        } else
            bad("layers");
    }
    if (auto it = json.find("scenes"); it != json.end()) {
        if (it->is_array()) {
            scenes.clear();
            for (auto& s : *it)
                if (s.is_string()) scenes.push_back(s.get<std::string>());
        } else
            bad("scenes");
    }
    if (auto it = json.find("fixedStep"); it != json.end()) {
        if (it->is_number() && it->get<float>() > 0)
            fixedStep = it->get<float>();
        else
            bad("fixedStep");
    }
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& ProjectSettings::LayerName(int layer) const {
    static const std::string none;
    if (layer < 0 || layer > 31) return none;
    return layers[static_cast<std::size_t>(layer)];
}

int ProjectSettings::Mask(std::initializer_list<std::string_view> names) const {
    int mask = 0;
    for (auto n : names) {
        int i = LayerIndex(n);
        if (i < 0)
            Log::WarningF("Layer '{}' is not named in the project settings", n);
        else
            mask |= 1 << i;
    }
    return mask;
}

int ProjectSettings::SceneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == name) return static_cast<int>(i);
    return -1;
}

bool ProjectSettings::HasTag(std::string_view tag) const {
    for (auto& t : tags)
        if (t == tag) return true;
    return false;
}

const Json& ProjectSettings::Section(std::string_view name) const {
    static const Json null;
    auto it = raw.find(std::string(name));
    return it == raw.end() ? null : *it;
}

int LayerMask::NameToLayer(std::string_view name) {
    return Runtime::Current().Settings().LayerIndex(name);
}
std::string LayerMask::LayerToName(int layer) {
    return Runtime::Current().Settings().LayerName(layer);
}
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    return Runtime::Current().Settings().Mask(names);
}

} // namespace engine
