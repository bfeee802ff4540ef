#pragma once
// The HUD heart: its beat quickens as the health number falls.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

struct HeartBeatSpeed {
    int health = 0;
    float speed = 1;
};

class HeartBeat : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> m_animation;
    engine::Handle<engine::Text> healthText;
    std::string heartAnimation;
    float beatSpeed = 1;
    // From the highest health threshold down.
    std::vector<HeartBeatSpeed> heartBeatSpeeds;

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void PlayBeat();
};
