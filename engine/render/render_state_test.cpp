/*
 * Checks the render classes through their public calls, inside a real Runtime that each test
 * builds anew. The tests create objects, step whole frames where time matters, and read the state
 * back. Those on project settings load their JSON before the first query, because display settings
 * are read once, on first use. Expected errors are looked up in the log capture.
 */
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Members are built in order and destroyed in reverse, so the capture is there before the runtime
// starts and outlives it. The constructor body runs after both, which means console output is
// silenced only once the runtime is up.
struct RenderFixture : ::testing::Test {
    RenderFixture() { Log::SetConsoleEnabled(false); }
    ~RenderFixture() override { Log::SetConsoleEnabled(true); }
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    // A frame is 0.02 s, so 50 frames make one second.
    void Frames(int n) { rt.StepFrames(n, 0.02f); }
};
} // namespace

TEST_F(RenderFixture, OwnMaterialCopyLeavesTheSharedOneAlone) {
    Material* shared = Material::New("Standard");
    shared->SetColor("_EmissionColor", Color::Black());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first GetMaterial() gives the renderer a material of its own, so from here
    // GetSharedMaterial() on `a` returns that one as well.
    Material* own = a->GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(a->GetMaterial(), own); // made once
    EXPECT_EQ(a->GetSharedMaterial(), own);
    own->SetColor("_EmissionColor", Color(1, 0, 0));
    own->EnableKeyword("_EMISSION");
    EXPECT_EQ(shared->GetColor("_EmissionColor"), Color::Black());
    EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION"));

    // Changing the shared material reaches every renderer that still uses it.
    shared->SetColor("_TintColor", Color(0, 0, 1));
    EXPECT_EQ(b->GetSharedMaterial()->GetColor("_TintColor"), Color(0, 0, 1));
    // The copy was taken before _TintColor was added, and later additions do not reach it.
    EXPECT_FALSE(own->HasProperty("_TintColor"));

    own->DisableKeyword("_EMISSION");
    EXPECT_FALSE(own->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(own->GetColor("_Missing"), Color::Clear());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_Missing"));
}

TEST_F(RenderFixture, MaterialTexturesAndAssetsFromData) {
    auto* tex = static_cast<Texture*>(rt.Assets().AddAsset(std::make_unique<Texture2D>(), "textures/wall"));
    Material* m = Material::New("Unlit");
    // Nothing has been set yet, so there is no _MainTex entry and the getter answers null.
    EXPECT_EQ(m->MainTexture(), nullptr);
    m->SetMainTexture(tex);
    m->SetMainTextureOffset({0.25f, 0});
    EXPECT_EQ(m->MainTexture(), tex);
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
    EXPECT_EQ(m->GetTextureScale("_MainTex"), Vector2(1, 1));
}

TEST_F(RenderFixture, RenderTextureReleaseKeepsItReusable) {
    RenderTexture* t = RenderTexture::New(512, 512, 16);
    EXPECT_FALSE(t->IsCreated());
    EXPECT_TRUE(t->Create());
    // Release drops the created state but not the size, so the same object can be created again.
    t->Release();
    EXPECT_FALSE(t->IsCreated());
    EXPECT_TRUE(t->Create());
    EXPECT_EQ(t->width, 512);
    EXPECT_FALSE(RenderTexture::New(0, 10)->Create());
}

TEST_F(RenderFixture, RendererVisibleOnlyInsideSomeCamerasView) {
    auto* camObject = GameObject::Create("Cam");
    auto* cam = camObject->AddComponent<Camera>();
    auto* r = GameObject::Create("Box")->AddComponent<MeshRenderer>();
    r->transform().SetPosition({0, 0, 5});
    // The camera is left where it was created and sees along +z, so z = 5 is in front of it and z
    // = -5 behind.
    EXPECT_TRUE(r->IsVisible());
    r->transform().SetPosition({0, 0, -5});
    EXPECT_FALSE(r->IsVisible());
    r->transform().SetPosition({0, 0, 5});
    cam->cullingMask = ~1; // the renderer's layer 0 is not drawn
    EXPECT_FALSE(r->IsVisible());
    // -1 has every bit set, so all layers are drawn again and only the disabled renderer can cause
    // the next result.
    cam->cullingMask = -1;
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsVisible());
}

TEST_F(RenderFixture, StoppedEmitterLetsLiveParticlesFadeChildrenIncluded) {
    auto* root = GameObject::Create("Splash");
    auto* parent = root->AddComponent<ParticleSystem>();
    auto* childObject = GameObject::Create("Foam");
    childObject->transform().SetParent(&root->transform());
    auto* child = childObject->AddComponent<ParticleSystem>();
    for (ParticleSystem* p : {parent, child}) {
        p->startLifetime = 1;
        p->emissionRate = 50;
    }
    // Ten frames are 0.2 s; at 50 a second that is about one particle a frame.
    Frames(10);
    EXPECT_TRUE(parent->IsEmitting());
    EXPECT_GT(child->ParticleCount(), 0);

    parent->Stop(); // children too, emitting stops, live particles stay
    EXPECT_FALSE(child->IsEmitting());
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(parent->IsAlive());
    int before = child->ParticleCount();
    // Five more frames bring the oldest particle to about 0.3 s, under the 1 s lifetime, so none
    // has gone.
    Frames(5);
    EXPECT_EQ(child->ParticleCount(), before);
    // Another 1 s takes even the youngest past its lifetime.
    Frames(50);
    EXPECT_FALSE(parent->IsAlive());
    EXPECT_TRUE(parent->IsStopped());

    parent->Play();
    Frames(5);
    EXPECT_GT(child->ParticleCount(), 0);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(RenderFixture, OneCycleEmitterEndsAfterItsDurationAndLastParticle) {
    auto* p = GameObject::Create("Puff")->AddComponent<ParticleSystem>();
    p->looping = false;
    p->duration = 0.5f;
    p->startLifetime = 0.5f;
    Frames(30); // 0.6 s: done emitting
    EXPECT_FALSE(p->IsEmitting());
    // Emission ended at about 0.5 s, but particles born in the last moments live until about 1 s,
    // and playing stays on until they are gone. The next 30 frames reach 1.2 s.
    EXPECT_TRUE(p->IsPlaying());
    Frames(30);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsStopped());
}

TEST_F(RenderFixture, QualityLevelsFromSettings) {
    rt.Settings().LoadJson(Json::parse(R"({"quality":{"current":1,"levels":[
        {"name":"Low","antiAliasing":0,"shadows":"Disable","shadowDistance":15},
        {"name":"High","antiAliasing":4,"shadows":"All","shadowResolution":"High"},
        {"name":"Broken","antiAliasing":"many"}]}})"),
                           "test");
    // The third preset cannot be read and is left out; the error names it by its position in the
    // JSON, 2.
    EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "High"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "quality level 2"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::Active().antiAliasing, 4);
    QualitySettings::Active().antiAliasing = 2; // a single value changed by the game
    QualitySettings::SetQualityLevel(0, true);
    EXPECT_EQ(QualitySettings::Active().shadows, ShadowQuality::Disable);
    EXPECT_EQ(QualitySettings::Active().shadowDistance, 15);
    // Applying the preset again brings back 4, since the edit to 2 touched only the live copy.
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::Active().antiAliasing, 4);
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no level 7"));
}

TEST_F(RenderFixture, ScreenSettingsOutOfRangeAreLoggedWithWhatIsUsed) {
    // 4294967297 is 2^32 + 1; cut to 32 bits it would be 1 and pass for a valid height, so this
    // checks that it is refused instead.
    rt.Settings().LoadJson(Json::parse(R"({"screen": {"width": 0, "height": 4294967297, "fullScreen": "yes",
        "resolutions": [[1280, 720], [-5, 10], [1, 1e12], "big"]},
        "quality": {"current": 9, "levels": [{"name": "Only"}]}})"),
                           "test");
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "screen: width must be a whole number from 1 to 16384, found 0; 1920 is used"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "screen: height must be a whole number from 1 to 16384, found 4294967297"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fullScreen must be true or false"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "found [-5,10]; it is left out"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "found [1,1000000000000.0]; it is left out"));
    // Only [1280, 720] is kept: the others have a negative side, a side over the limit, or are no
    // array.
    EXPECT_EQ(Screen::Resolutions().size(), 1u);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "quality: no level 9; level 0 is used"));
}

TEST_F(RenderFixture, VolumeProfileCopyIsItsOwn) {
    auto shared = std::make_unique<PostProcessProfile>();
    shared->AddSettings(PostEffect::Bloom).enabled = {true, true};
    auto* sharedRaw = static_cast<PostProcessProfile*>(rt.Assets().AddAsset(std::move(shared), "post/main"));
    auto* volume = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
    volume->sharedProfile = Handle<PostProcessProfile>(sharedRaw);

    PostProcessProfile* own = volume->Profile();
    EXPECT_NE(own, sharedRaw);
    ASSERT_TRUE(own->HasSettings(PostEffect::Bloom));
    EXPECT_FALSE(own->HasSettings(PostEffect::Grain));
    own->GetSettings(PostEffect::Bloom)->enabled.value = false;
    EXPECT_TRUE(sharedRaw->GetSettings(PostEffect::Bloom)->enabled.value);
    auto& grading = own->AddSettings(PostEffect::ColorGrading);
    grading.saturation = {-100, true};
    // A second Profile() call returns the same copy, so the added grading is still there.
    EXPECT_EQ(volume->Profile()->GetSettings(PostEffect::ColorGrading)->saturation.value, -100);
}
