#pragma once
// A sound a grabbable object makes when it is taken: at every grab, or at the first only.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class AudioClip;
}

class DragSound : public engine::Behaviour {
public:
    enum class dragSoundType { Default = 0, Once = 1 };

    dragSoundType soundType = dragSoundType::Default;
    engine::Handle<engine::AudioClip> dragSound;
    float dragVolume = 1;
    bool isPlayed = false;
    // Set for the length of one hold, so a hold sounds once.
    bool once = false;

    void OnRigidbodyDrag();
    void OnRigidbodyRelease();
};
