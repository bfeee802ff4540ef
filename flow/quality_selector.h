#pragma once
// The play scene's quality panel: three quality levels (or the scene's fixed custom levels, which
// also set the draw distances) and the background-sound switch.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

class DistanceDrawByLayer;

class QualitySelector : public engine::Behaviour {
public:
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::Object> _uncheck;
    engine::Handle<engine::Object> _check;
    engine::Handle<engine::Image> button1;
    engine::Handle<engine::Image> button2;
    engine::Handle<engine::Image> button3;
    engine::Handle<engine::GameObject> directionalLight;
    engine::Handle<engine::GameObject> soundBtn;
    engine::Handle<DistanceDrawByLayer> distanceDrawer;
    engine::Handle<engine::GameObject> soundOffImage;
    engine::Handle<engine::GameObject> soundOnImage;
    bool isCustomSetting = false;
    int customSettingIndex = 0;
    static inline int defualtQualityLevel = 1;

    // The stored "qualityLevel"; writing it stores it and applies that quality preset.
    static int QualityLevel();
    static void QualityLevel(int level);

    void Awake() override;
    void SetQualityLevel(int qualityLevel);
    // A designer-fixed level of this scene: applied, never stored.
    void CustomSetQualityLevel(int qualityLevel);
    void ChangeBGSound();

private:
    void UncheckAll();
    void Check(engine::Handle<engine::Image>& button);
};

// The stored "BGSound" (1 on, 0 off) shown by the two icons and applied to the listener; any
// other stored value leaves both alone. Shared by the play panel and the menu panel.
namespace BackgroundSound {
void Apply(engine::GameObject* soundOnImage, engine::GameObject* soundOffImage);
void Toggle(engine::GameObject* soundOnImage, engine::GameObject* soundOffImage);
} // namespace BackgroundSound
