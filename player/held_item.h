#pragma once
// What every held item shares: its model is the first child of its switcher object, its clip
// player sits on the model (or on the item itself, where the clips' events reach the item),
// and the player's registry and switcher are found in the player's hierarchy.

#include "engine/animation/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "framework/script_manager.h"

class ItemSwitcher;

namespace HeldItem {

inline engine::GameObject* Model(const engine::Component& item) {
    engine::Transform& t = item.transform();
    return t.ChildCount() > 0 ? &t.GetChild(0)->gameObject() : nullptr;
}

inline bool Shown(const engine::GameObject* model) {
    return model && model->ActiveSelf();
}

inline void SetShown(const engine::Handle<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}

inline engine::Animation* Clips(const engine::Component& item, engine::GameObject* model) {
    if (model)
        if (auto* anim = model->GetComponent<engine::Animation>()) return anim;
    return item.GetComponent<engine::Animation>();
}

inline bool Playing(const engine::Handle<engine::Animation>& anim) {
    return anim && anim->IsPlaying();
}

inline void Play(const engine::Handle<engine::Animation>& anim, const std::string& clip) {
    if (engine::Animation* a = anim.Get(); a && !clip.empty()) a->Play(clip);
}

inline void SetSpeed(const engine::Handle<engine::Animation>& anim, const std::string& clip, float speed) {
    if (engine::Animation* a = anim.Get(); a && !clip.empty())
        if (a->GetClip(clip))
            if (engine::AnimationState* s = a->State(clip)) s->speed = speed;
}

inline void PlayOneShot(const engine::Handle<engine::AudioSource>& source,
                        const engine::Handle<engine::AudioClip>& clip, float volume) {
    if (engine::AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip.Get(), volume);
}

// An item in hand lowers once while it is blocked (an object grabbed) and rises again when the
// block ends. Returns true when the item is to be raised, once its lowering clip has ended.
inline bool LowerWhileBlocked(const engine::Handle<engine::Animation>& anim, const std::string& lowerClip,
                              bool blocked, bool& lowered) {
    if (blocked && !lowered) {
        Play(anim, lowerClip);
        lowered = true;
    } else if (!blocked && lowered) {
        lowered = false;
        return true;
    }
    return false;
}

// The turn that takes the up axis onto `normal` (a mark's face onto its surface).
inline engine::Quaternion UpTo(const engine::Vector3& normal) {
    return engine::Quaternion(engine::Vector3(0, 1, 0), glm::normalize(normal));
}

inline ScriptManager* Registry(const engine::Component& item) {
    return item.transform().Root().gameObject().GetComponentInChildren<ScriptManager>(true);
}

} // namespace HeldItem
