/*
 * Loads project settings from JSON and answers lookups of layers, tags, scenes and named sections.
 * Loading is tolerant: each known field is checked by itself, a bad one is logged and leaves its
 * current value, and the others still apply. The whole document is also kept, so that Section can
 * hand out parts this code does not interpret. LayerMask offers the layer lookups as static calls
 * on the settings of the current Runtime.
 */
#include "engine/core/project_settings.h"

#include "engine/core/data_json.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"

#include <charconv>

namespace engine {

namespace {
// A layer number written as a member name: the whole text, 0 to 31.
int LayerKey(const std::string& key) {
    int index = -1;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, index);
    // Parsing must consume the whole key: "7" gives 7, while "7a" stops early and "32" is out of
    // range, so both give -1.
    if (key.empty() || ec != std::errc() || ptr != end || index < 0 || index > 31) return -1;
    return index;
}
} // namespace

// Failure means the file could not be read as JSON. Malformed fields are only logged by LoadJson
// and do not change the returned status.
Status ProjectSettings::LoadFile(const std::string& path) {
    auto json = DataJson::ReadFile(path);
    if (!json) {
        Log::Error("Project settings " + json.Error() + "; the defaults are used");
        return Status::Failure(json.Error());
    }
    LoadJson(json.Value(), path);
    return Status::Success();
}

void ProjectSettings::LoadJson(const Json& json, const std::string& origin) {
    if (!json.is_object()) {
        Log::Error("Project settings '" + origin + "' must be an object; the defaults are used");
        return;
    }
    // Stored before the fields are checked, so Section returns values as written, including ones
    // rejected below.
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
            // Tags are added to those already present, and HasTag sees each one as it goes in, so
            // repeats within a list or across loads are kept once.
            for (auto& t : *it) {
                if (!t.is_string())
                    Log::ErrorF("Project settings '{}': a tag must be a text, found {}", origin,
                                DataJson::Quote(t));
                else if (!HasTag(t.get<std::string>()))
                    tags.push_back(t.get<std::string>());
            }
        } else
            bad("tags");
    }
    if (auto it = json.find("layers"); it != json.end()) {
        if (it->is_object()) {
            // Only the listed slots are overwritten; the other layers keep their names.
            for (auto l = it->begin(); l != it->end(); ++l) {
                int index = LayerKey(l.key());
                if (index < 0 || !l.value().is_string()) {
                    Log::ErrorF("Project settings '{}': layer entry '{}' is not a number 0-31 with a name",
                                origin, DataJson::Shorten(l.key()));
                    continue;
                }
                layers[static_cast<std::size_t>(index)] = l.value().get<std::string>();
            }
        } else
            bad("layers");
    }
    if (auto it = json.find("scenes"); it != json.end()) {
        if (it->is_array()) {
            // Unlike tags, the scene list is replaced, and only once the new value is known to be
            // an array.
            scenes.clear();
            for (auto& s : *it) {
                if (!s.is_string()) {
                    Log::ErrorF("Project settings '{}': a scene must be a name, found {}", origin,
                                DataJson::Quote(s));
                    continue;
                }
                // Kept in the list so that the build indexes after it hold; loading it is refused.
                if (auto bare = SceneLoader::CheckSceneName(s.get<std::string>()); !bare)
                    Log::ErrorF("Project settings '{}': scene {}: {}", origin, scenes.size(), bare.Error());
                scenes.push_back(s.get<std::string>());
            }
        } else
            bad("scenes");
    }
    if (auto it = json.find("fixedStep"); it != json.end()) {
        // Read into a local, so a rejected value leaves fixedStep untouched and the message can
        // report the one still in use. Both limits are inclusive.
        float step = 0;
        std::string error;
        if (codec::ReadReal(*it, step, error) && step >= minFixedStep && step <= maxFixedStep)
            fixedStep = step;
        else
            Log::ErrorF(
                "Project settings '{}': fixedStep must be a number of seconds from {} to {}, found {}; "
                "{} is used",
                origin, minFixedStep, maxFixedStep, DataJson::Quote(*it), fixedStep);
    }
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    // An empty name would otherwise match the first layer that has no name.
    if (name.empty()) return -1;
    // If two layers share a name, the lower index wins.
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& ProjectSettings::LayerName(int layer) const {
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const std::string none;
    if (layer < 0 || layer > 31) return none;
    return layers[static_cast<std::size_t>(layer)];
}

// Sets one bit per named layer: names at layers 3 and 5 give 8 | 32 = 40. Layer 31 sets the sign
// bit, so a valid mask can be negative.
int ProjectSettings::Mask(std::initializer_list<std::string_view> names) const {
    int mask = 0;
    for (auto n : names) {
        int i = LayerIndex(n);
        // An unknown name is warned about and adds no bit; if no name is known, the mask is 0.
        if (i < 0)
            Log::WarningF("Layer '{}' is not named in the project settings", n);
        else
            mask |= 1 << i;
    }
    return mask;
}

// The position in the list is the build index; -1 means the scene is not listed.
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

// A missing section gives a shared null value instead of an error. A found one is a reference into
// the stored document, so it must not be held across another LoadJson.
const Json& ProjectSettings::Section(std::string_view name) const {
    static const Json null;
    auto it = raw.find(std::string(name));
    return it == raw.end() ? null : *it;
}

int LayerMask::NameToLayer(std::string_view name) {
    return Runtime::Current().Settings().LayerIndex(name);
}
// Returns a copy, which stays valid when the settings are reloaded.
std::string LayerMask::LayerToName(int layer) {
    return Runtime::Current().Settings().LayerName(layer);
}
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    return Runtime::Current().Settings().Mask(names);
}

} // namespace engine
