#pragma once
// A "saved" notice that fades in, stays a while and goes.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class SaveNotification : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> saveNotification;
    bool isFaded = false;
    engine::Handle<engine::Image> s_image;
    engine::Handle<engine::Text> s_text;

    void Awake() override;
    void ShowSaveNotification(float time);

private:
    engine::Routine FadeIn(float time);
    engine::Routine FadeOut();
    engine::Routine FadeTo(float alpha, float seconds);
    engine::RoutineHandle fade;
};
