#pragma once
// Small shared helpers: the main camera, one-shot 2-D sounds, object paths and the operations on
// texts that name inputs or values between two delimiter characters.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Camera;
} // namespace engine
class InputController;

namespace Brackwell::Utility {

class Tools {
public:
    // The camera tagged "MainCamera", searched for only while none is cached.
    static engine::Camera* MainCamera();
    static void PlayOneShot2D(const engine::Vector3& position, engine::AudioClip* clip, float volume);
    // "Hall/House/Lamp": the names of the object and its ancestors, root first.
    static std::string ObjectPath(const engine::GameObject& obj);

    static std::string GetBetween(const std::string& str, char start, char end);
    static std::string RegexBetween(const std::string& str, char start, char end);
    static std::vector<std::string> RegexBetweens(const std::string& str, char start, char end);
    // `tag` is itself a pattern; one that does not compile matches nothing (logged).
    static bool RegexMatch(const std::string& str, char start, char end, const std::string& tag);
    static std::string ReplacePart(const std::string& str, char start, char end, const std::string& replace);
    static std::string RegexReplace(const std::string& str, char start, char end, const std::string& replace);
    static std::string RegexReplaceTag(const std::string& str, char start, char end, const std::string& tag,
                                       const std::string& replace);
    // Every tag becomes the name of the key bound to its own input, between `before` and `after`.
    static std::string GetStringWithInput(const std::string& str, char start, char end, char before,
                                          char after, InputController* input = nullptr);
    // The same with bare key names; empty when a delimiter is missing.
    static std::string GetStringWithInput(const std::string& str, char start, char end,
                                          InputController* input = nullptr);
    static std::string TitleCase(const std::string& str);
    static engine::Vector3 Clamp(const engine::Vector3& vec, float min, float max);

private:
    static inline engine::Handle<engine::Camera> _mainCamera;
    static std::string ReplaceTagsWithKeys(const std::string& str, char start, char end,
                                           const std::string& before, const std::string& after,
                                           InputController* input);
};

} // namespace Brackwell::Utility
