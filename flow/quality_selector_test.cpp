/*
 * Checks the quality panel's custom and stored levels, its sound switch, and the slider's
 * rounding. Panel builds a camera with a draw-distance table and wakes a selector wired to it; the
 * quality tests then read the results from the camera, the render settings and the store. The
 * slider test builds its own scene and runs one frame per value so that Update can act.
 */
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/distance_draw_by_layer.h"
#include "flow/quality_selector.h"
#include "flow/slider_value.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {
// The fixture is declared first, so the scene exists before the constructor body creates objects.
// The button handles are left empty, which the selector tolerates.
struct Panel {
    SceneFixture f{"data/demo"};
    engine::Camera* camera = nullptr;
    DistanceDrawByLayer* drawer = nullptr;
    QualitySelector* selector = nullptr;
    GameObject* on = nullptr;
    GameObject* off = nullptr;
    explicit Panel(bool custom, int level, std::vector<DistanceDrawByLayer::CullingLayerInfo> rows) {
        GameObject* cam = GameObject::Create("Camera");
        camera = cam->AddComponent<engine::Camera>();
        drawer = cam->AddComponent<DistanceDrawByLayer>();
        drawer->cullingLayerInfo = std::move(rows);
        on = GameObject::Create("SoundOn");
        off = GameObject::Create("SoundOff");
        GameObject* panel = GameObject::Create("Quality");
        // Inactive while the fields are filled, so Awake runs at SetActive(true) with the handles
        // and the custom flag already in place.
        panel->SetActive(false);
        selector = panel->AddComponent<QualitySelector>();
        selector->cam.Reset(camera);
        selector->distanceDrawer.Reset(drawer);
        selector->soundOnImage.Reset(on);
        selector->soundOffImage.Reset(off);
        selector->isCustomSetting = custom;
        selector->customSettingIndex = level;
        panel->SetActive(true);
        f.Frames(1);
    }
};
} // namespace

// A custom level chosen by the scene sets the second and third rows before the camera reads them.
TEST(QualitySelector, CustomLevelsSetTheDrawDistancesFromTheFirstFrame) {
    struct Case {
        int level;
        float second, third, fog;
    } cases[] = {{1, 30, 120, 0.01f}, {2, 17, 80, 0.015f}, {3, 15, 50, 0.02f}};
    for (const Case& c : cases) {
        // Rows are layer and distance. Row 1 gets the level's second distance, but row 3 names
        // layer 11 again with 999, so layer 11 ends at 999 and layer 9 at the third distance.
        Panel p(true, c.level, {{0, 300}, {11, 5}, {9, 5}, {11, 999}});
        EXPECT_FLOAT_EQ(p.camera->layerCullDistances[0], 300) << c.level;
        EXPECT_FLOAT_EQ(p.camera->layerCullDistances[9], c.third) << c.level;
        EXPECT_FLOAT_EQ(p.camera->layerCullDistances[11], 999) << "a later row for the same layer wins";
        EXPECT_FLOAT_EQ(engine::RenderSettings::FogDensity(), c.fog);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
        EXPECT_FALSE(engine::StoredSettings::HasKey("qualityLevel")) << "a custom level is not stored";
        // Read from the table, since the camera's value for layer 11 was overridden by the last
        // row.
        EXPECT_FLOAT_EQ(p.drawer->cullingLayerInfo[1].distance, c.second);
    }
}

TEST(QualitySelector, ShortTablesAndStrayLayersAreSkippedWithAnError) {
    // Two rows fail the size check, so the distances stay 10 and 5, while level 3 still sets fog
    // 0.02.
    Panel p(true, 3, {{0, 10}, {40, 5}});
    EXPECT_TRUE(p.f.log.Contains("at least three rows"));
    EXPECT_TRUE(p.f.log.Contains("layer 40 is not a layer"));
    EXPECT_FLOAT_EQ(p.camera->layerCullDistances[0], 10);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogDensity(), 0.02f) << "the fog still follows the level";
}

// "BGSound" 1 and 0 switch; any other stored value leaves the sound and the icons alone.
TEST(QualitySelector, TheBackgroundSoundSwitch) {
    Panel p(false, 0, {});
    // Nothing is stored yet, so the default 1 leaves the sound on.
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_TRUE(p.on->ActiveSelf());
    EXPECT_FALSE(p.off->ActiveSelf());
    p.selector->ChangeBGSound();
    EXPECT_TRUE(engine::AudioListener::pause);
    // The fallback -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::StoredSettings::GetInt("BGSound", -1), 0);
    EXPECT_TRUE(p.off->ActiveSelf());
    EXPECT_FALSE(p.on->ActiveSelf());
    p.selector->ChangeBGSound();
    EXPECT_FALSE(engine::AudioListener::pause);
    engine::StoredSettings::SetInt("BGSound", 7);
    p.selector->ChangeBGSound();
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_EQ(engine::StoredSettings::GetInt("BGSound", -1), 7);
    EXPECT_TRUE(p.on->ActiveSelf());
}

TEST(QualitySelector, LevelsOutsideTheTableChangeNoFogButAreStored) {
    Panel p(false, 0, {});
    // Awake has applied the default level 1 with fog 0.015, so this sets a known 0.01 to compare
    // with after level 3.
    p.selector->SetQualityLevel(0);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogDensity(), 0.01f);
    p.selector->SetQualityLevel(3);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogDensity(), 0.01f);
    EXPECT_EQ(engine::StoredSettings::GetInt("qualityLevel", -1), 3);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
}

TEST(SliderValue, RoundsToTwoDecimalsWithTiesToEvenAndSnapsTheSlider) {
    SceneFixture f;
    GameObject* go = GameObject::Create("Slider");
    auto* slider = go->AddComponent<engine::Slider>();
    slider->maxValue = 10;
    auto* shown = GameObject::Create("Value")->AddComponent<engine::Text>();
    go->AddComponent<SliderValue>()->ValueText.Reset(shown);
    // 0.125 scales to 12.5, a tie that goes to the even 12; 0.135 gives 13.5, which goes to 14;
    // 7.525 gives 752.5, which goes to 752.
    struct Case {
        float in;
        const char* text;
        float snapped;
    } cases[] = {{0.125f, "0.12", 0.12f}, {0.135f, "0.14", 0.14f}, {0.5f, "0.5", 0.5f},
                 {1.25f, "1.25", 1.25f},  {3.0f, "3", 3.0f},       {7.525f, "7.52", 7.52f}};
    for (const Case& c : cases) {
        slider->SetValue(c.in);
        f.Frames(1);
        EXPECT_EQ(shown->GetText(), c.text) << c.in;
        EXPECT_FLOAT_EQ(slider->Value(), c.snapped) << c.in;
    }
}
