/*
 * Plays a part's animation on request and remembers in isPlayed which way it was last moved.
 * Normal mode alternates between the forward and back clips, while Once plays the forward clip a
 * single time. Saving stores the flag with the rotation, and loading sets the rotation directly
 * without playing a clip.
 */
#include "world/examine_object_animation.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"

#include <cmath>

VREX_REFLECT(ExamineObjectAnimation) {
    using E = ExamineObjectAnimation;
    t.Base<engine::Behaviour>();
    t.Field("m_animation", &E::m_animation);
    t.Field("animModes", &E::animModes);
    t.Field("isEnabled", &E::isEnabled);
    t.Field("useAnimation", &E::useAnimation);
    t.Field("backAnimation", &E::backAnimation);
    t.Field("isPlayed", &E::isPlayed);
    t.Method("EnableScript", &E::EnableScript);
    t.Method("PlayAnimation", &E::PlayAnimation);
}

VREX_REFLECT(ExampleSaveable) {
    t.Base<engine::Behaviour>();
}

// The variable exists only so that its initialiser registers the mode names during static
// initialisation.
[[maybe_unused]] static const bool registeredMode = engine::RegisterEnum<ExamineObjectAnimation::animMode>(
    {{"Once", ExamineObjectAnimation::animMode::Once}, {"Normal", ExamineObjectAnimation::animMode::Normal}});

void ExamineObjectAnimation::Awake() {
    // An animation that is already assigned is kept, so it may belong to another object.
    if (!m_animation) m_animation.Reset(GetComponent<engine::Animation>());
}

void ExamineObjectAnimation::EnableScript(bool state) {
    isEnabled = state;
}

void ExamineObjectAnimation::PlayAnimation() {
    engine::Animation* animation = m_animation.Get();
    // A request during playback is dropped, so isPlayed cannot flip again before the clip ends.
    if (!animation || animation->IsPlaying()) return;
    if (animModes == animMode::Normal) {
        // The clip is picked before the flag flips: the first call plays useAnimation and sets
        // true, the second plays backAnimation and sets false.
        animation->Play(isPlayed ? backAnimation : useAnimation);
        isPlayed = !isPlayed;
    } else if (!isPlayed) {
        animation->Play(useAnimation);
        isPlayed = true;
    }
}

std::optional<engine::Json> ExamineObjectAnimation::OnSave() {
    engine::Vector3 e = transform().EulerAngles();
    return engine::Json{{"isPlayed", isPlayed}, {"rotation", {{"x", e.x}, {"y", e.y}, {"z", e.z}}}};
}

void ExamineObjectAnimation::OnLoad(const engine::Json& data) {
    if (!data.is_object()) return;
    // A missing or non-boolean value keeps the current flag. This is read before the rotation, so
    // it takes effect even if the rotation is rejected.
    if (auto it = data.find("isPlayed"); it != data.end() && it->is_boolean()) isPlayed = it->get<bool>();
    auto it = data.find("rotation");
    if (it == data.end() || !it->is_object()) {
        engine::Log::Error("[ExamineObjectAnimation] " + gameObject().Name() +
                           ": saved \"rotation\" is missing");
        return;
    }
    // Gathered in a local first, so a good x followed by a damaged y leaves the transform
    // untouched instead of half turned.
    engine::Vector3 e;
    for (int i = 0; i < 3; ++i) {
        // Builds a one-letter key per axis: i = 1 looks up "y" and fills e[1].
        auto c = it->find(std::string(1, "xyz"[i]));
        if (c == it->end() || !c->is_number() || !std::isfinite(c->get<double>())) {
            engine::Log::Error("[ExamineObjectAnimation] " + gameObject().Name() +
                               ": saved \"rotation\" is damaged");
            return;
        }
        e[i] = c->get<float>();
    }
    transform().SetEulerAngles(e);
}
