#pragma once
// The menus' lighter quality panel: three quality levels and the background-sound switch.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

class QualitySelectorMenu : public engine::Behaviour {
public:
    engine::Handle<engine::Object> _uncheck;
    engine::Handle<engine::Object> _check;
    engine::Handle<engine::Image> button1;
    engine::Handle<engine::Image> button2;
    engine::Handle<engine::Image> button3;
    engine::Handle<engine::GameObject> soundOffImage;
    engine::Handle<engine::GameObject> soundOnImage;
    engine::Handle<engine::GameObject> soundBtn;
    static inline int defualtQualityLevel = 1;

    static int QualityLevel();
    // Stores the level and applies the preset read back from the store.
    static void QualityLevel(int level);

    void Awake() override;
    void SetQualityLevel(int qualityLevel);
    void ChangeBGSound();
};
