#pragma once
// The television of the tape player: it plays the inserted tape's video onto its screen with
// the tape's sound in the room, and shows its on-screen pictures when no video shows.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

#include <cstdint>

namespace engine {
class AudioClip;
class AudioSource;
class Light;
class Material;
class MeshRenderer;
class RenderTexture;
class Texture;
class VideoClip;
class VideoPlayer;
} // namespace engine
class VCRPlayer;

class VCRTV : public engine::Behaviour {
public:
    enum class OSD { NoInput = 0, InsertTape = 1, Zero = 2, Pause = 3, Stop = 4, Rewind = 5 };

    engine::Handle<VCRPlayer> VCR;
    engine::Handle<engine::VideoPlayer> videoPlayer;
    engine::Handle<engine::AudioSource> videoAudio;
    engine::Handle<engine::AudioSource> soundsAudio;
    engine::Vector2 renderTextureSize{512, 512};
    engine::Handle<engine::Texture> NoInput;
    engine::Handle<engine::Texture> InsertTape;
    engine::Handle<engine::Texture> ZeroZero;
    engine::Handle<engine::Texture> Paused;
    engine::Handle<engine::Texture> Stop;
    engine::Handle<engine::Texture> Rewind;
    engine::Handle<engine::MeshRenderer> PowerButton;
    engine::Handle<engine::MeshRenderer> Display;
    engine::Handle<engine::Light> PowerLight;
    engine::Handle<engine::Material> OffMaterial;
    engine::Handle<engine::Material> RenderMaterial;
    engine::Handle<engine::AudioClip> OnSound;
    engine::Handle<engine::AudioClip> OffSound;
    bool TurnOn = false;
    bool isOn = false;
    std::int64_t lastFrame = 0;
    engine::Handle<engine::RenderTexture> renderTexture;
    engine::Handle<engine::Texture> osdTex;
    bool hasInput = false;
    bool hasTape = false;
    bool isRender = false;
    bool isTapeSet = false;
    bool isStarted = false;
    engine::Handle<engine::VideoClip> lastClip;
    // Set by the tape player when it restores the pair from a save.
    bool powerRestored = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void PowerOnOff(bool clickSound);
    void SetInput(bool state);
    void PlayVideo(engine::VideoClip* clip);
    void PauseVideo();
    void SetOsdScreen(OSD osd);
    void SetVideoSource(bool state, bool changeOSD);
    void PauseVideoAT(std::int64_t frame, engine::VideoClip* clip, bool on);
    void EnableScreen(bool enable);
    // The video's frame now, for the save block.
    std::int64_t CurrentFrame() const;
    // What the screen shows now: the video, an on-screen picture, or nothing (off).
    const engine::Texture* ScreenPicture() const;

private:
    void RouteVideo();
    void ShowOnScreen(engine::Texture* picture);
    engine::Routine PrepareAndPlay(std::int64_t fromFrame);
};
