#pragma once
// The acts menu: which acts are open, the chosen act stored at once, and the way on to the
// loading scene.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
}

class Acts : public engine::Behaviour {
public:
    struct ActInfo {
        std::string actNumber;
        engine::Handle<engine::GameObject> heading;
        engine::Handle<engine::GameObject> description;
        engine::Handle<engine::GameObject> img;
        // Its image takes the slot's face.
        engine::Handle<engine::CanvasGroup> mainButton;
        bool isActBuild = true;
    };

    // One slot per act; slot 5 is the tutorial.
    std::vector<ActInfo> actInfo;
    engine::Handle<engine::Object> lockSprite;
    engine::Handle<engine::Object> unLockSprite;
    engine::Handle<engine::Object> commingSoon;
    engine::Handle<engine::GameObject> continueBtn;

    void EnableStartBtn(int index);
    void StartGame(int actNo);

    void OnEnable() override;

private:
    void SetFace(ActInfo& slot, engine::Object* sprite, bool open);
};
