/*
 * Finds the main camera, plays short-lived sounds, builds object paths and edits texts whose tags
 * stand between two delimiter characters. Some text methods use plain searches and others build a
 * regex from escaped delimiters, and the two kinds differ in what they accept as a tag.
 * GetStringWithInput checks for delimiters and settles on an input controller before
 * ReplaceTagsWithKeys rewrites the tags. The state kept between calls is the cached camera handle.
 */
#include "framework/tools.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "framework/input_controller.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace Brackwell::Utility {

namespace {
// Makes a punctuation delimiter such as "[" literal in a pattern. Delimiters must not be letters
// or digits, since a backslash gives those another meaning, as "\d" for a digit.
std::string Escaped(char c) {
    return std::string("\\") + c;
}
// Every match replaced by the text as it stands ("$" in it means nothing).
std::string ReplaceLiteral(const std::string& str, const std::regex& pattern, const std::string& replace) {
    // `last` marks the end of the previous match; the text from there to the next match is copied
    // unchanged, then the replacement follows. Positions count from the beginning of `str`, not
    // from the previous match.
    std::string out;
    auto last = str.cbegin();
    for (auto it = std::sregex_iterator(str.begin(), str.end(), pattern); it != std::sregex_iterator();
         ++it) {
        out.append(last, str.cbegin() + it->position());
        out += replace;
        last = str.cbegin() + it->position() + it->length();
    }
    out.append(last, str.cend());
    return out;
}
// The lazy group stops at the nearest end delimiter and may be empty, so "[]" matches; "." does
// not cross a line break.
std::regex Between(char start, char end) {
    return std::regex(Escaped(start) + "(.*?)" + Escaped(end));
}
} // namespace

engine::Camera* Tools::MainCamera() {
    if (auto* cached = _mainCamera.Get()) return cached;
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>(true))
        if (camera->CompareTag("MainCamera")) {
            _mainCamera.Reset(camera);
            break;
        }
    return _mainCamera.Get();
}

void Tools::PlayOneShot2D(const engine::Vector3& position, engine::AudioClip* clip, float volume) {
    auto* go = engine::GameObject::Create("OneShotAudio");
    go->transform().SetPosition(position);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->spatialBlend = 0;
    source->clip.Reset(clip);
    source->volume = volume;
    source->Play();
    // The object is destroyed after the clip's length; a null clip gives a delay of zero.
    engine::Destroy(go, clip ? clip->length : 0.0f);
}

std::string Tools::ObjectPath(const engine::GameObject& obj) {
    std::string path = obj.Name();
    for (const engine::Transform* t = obj.transform().Parent(); t; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

// Either character splits, in any order: "a]b[c" gives "b". With a single delimiter the rest of
// the text is returned, so "a[b" gives "b" too.
std::string Tools::GetBetween(const std::string& str, char start, char end) {
    // The second piece of the text split at both characters; empty when there is none.
    std::size_t first = str.find_first_of(std::string{start, end});
    if (first == std::string::npos) return {};
    std::size_t next = str.find_first_of(std::string{start, end}, first + 1);
    return str.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

std::string Tools::RegexBetween(const std::string& str, char start, char end) {
    std::smatch match;
    if (std::regex_search(str, match, Between(start, end))) return match[1].str();
    // With no match the whole text is returned, not an empty one as in GetBetween.
    return str;
}

std::vector<std::string> Tools::RegexBetweens(const std::string& str, char start, char end) {
    std::vector<std::string> out;
    std::regex pattern = Between(start, end);
    for (auto it = std::sregex_iterator(str.begin(), str.end(), pattern); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

bool Tools::RegexMatch(const std::string& str, char start, char end, const std::string& tag) {
    try {
        // The parentheses keep alternatives inside the delimiters: with the tag "a|b", both "{a}"
        // and "{b}" match.
        return std::regex_search(str, std::regex(Escaped(start) + "(" + tag + ")" + Escaped(end)));
    } catch (const std::regex_error& e) {
        engine::Log::Error("Tools: the tag pattern \"" + tag + "\" does not compile: " + e.what());
        return false;
    }
}

std::string Tools::ReplacePart(const std::string& str, char start, char end, const std::string& replace) {
    std::size_t from = str.find(start);
    if (from == std::string::npos) return str;
    // Starting one past `from` lets `start` and `end` be the same character. In "Find {the key}
    // now" the braces are at 5 and 13, so the text before 5 and from 14 on is kept.
    std::size_t to = str.find(end, from + 1);
    if (to == std::string::npos) return str;
    return str.substr(0, from) + replace + str.substr(to + 1);
}

std::string Tools::RegexReplace(const std::string& str, char start, char end, const std::string& replace) {
    // At least one character is needed between the delimiters, so "[]" stays as it is, unlike in
    // RegexBetween; the class also matches line breaks.
    std::regex pattern(Escaped(start) + "([^" + Escaped(end) + "]+)" + Escaped(end));
    return ReplaceLiteral(str, pattern, replace);
}

std::string Tools::RegexReplaceTag(const std::string& str, char start, char end, const std::string& tag,
                                   const std::string& replace) {
    try {
        std::regex pattern(Escaped(start) + "(" + tag + ")" + Escaped(end));
        return ReplaceLiteral(str, pattern, replace);
    } catch (const std::regex_error& e) {
        engine::Log::Error("Tools: the tag pattern \"" + tag + "\" does not compile: " + e.what());
        return str;
    }
}

std::string Tools::ReplaceTagsWithKeys(const std::string& str, char start, char end,
                                       const std::string& before, const std::string& after,
                                       InputController* input) {
    // The same tags RegexReplace finds, each with the key of its own input.
    std::regex pattern(Escaped(start) + "([^" + Escaped(end) + "]+)" + Escaped(end));
    std::string out;
    auto last = str.cbegin();
    for (auto it = std::sregex_iterator(str.begin(), str.end(), pattern); it != std::sregex_iterator();
         ++it) {
        out.append(last, str.cbegin() + it->position());
        // Without a controller each tag becomes the name of KeyCode::None.
        engine::KeyCode key = input ? input->GetInput((*it)[1].str()) : engine::KeyCode::None;
        out += before + engine::KeyCodeName(key) + after;
        last = str.cbegin() + it->position() + it->length();
    }
    out.append(last, str.cend());
    return out;
}

std::string Tools::GetStringWithInput(const std::string& str, char start, char end, char before, char after,
                                      InputController* input) {
    // Checked before the controller is looked up, so a text lacking a delimiter causes no lookup.
    if (str.find(start) == std::string::npos || str.find(end) == std::string::npos) return str;
    if (!input) input = InputController::Instance();
    return ReplaceTagsWithKeys(str, start, end, std::string(1, before), std::string(1, after), input);
}

std::string Tools::GetStringWithInput(const std::string& str, char start, char end, InputController* input) {
    if (str.find(start) == std::string::npos || str.find(end) == std::string::npos) return {};
    if (!input) input = InputController::Instance();
    return ReplaceTagsWithKeys(str, start, end, "", "", input);
}

std::string Tools::TitleCase(const std::string& str) {
    // Words are runs of letters, digits and apostrophes; a word in capitals is kept as it is.
    std::string out = str;
    // Bytes from 0x80 up count as word characters, so a multibyte UTF-8 letter does not split its
    // word.
    auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '\'' || c >= 0x80; };
    for (std::size_t i = 0; i < out.size();) {
        if (!inWord(static_cast<unsigned char>(out[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool allUpper = true;
        while (end < out.size() && inWord(static_cast<unsigned char>(out[end]))) {
            if (std::islower(static_cast<unsigned char>(out[end]))) allUpper = false;
            ++end;
        }
        // A word with no lowercase letter is left alone, which covers "KEY" and also "42"; "rUSTY"
        // becomes "Rusty".
        if (!allUpper) {
            // The cast matters: std::toupper is undefined for a negative char other than EOF.
            out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
            for (std::size_t k = i + 1; k < end; ++k)
                out[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[k])));
        }
        i = end;
    }
    return out;
}

// `min` must not exceed `max`, as std::clamp requires.
engine::Vector3 Tools::Clamp(const engine::Vector3& vec, float min, float max) {
    return {std::clamp(vec.x, min, max), std::clamp(vec.y, min, max), std::clamp(vec.z, min, max)};
}

} // namespace Brackwell::Utility
