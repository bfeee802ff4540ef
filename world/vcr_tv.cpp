/*
 * Plays the tape's clip into a render texture and puts either that texture or one of the still
 * pictures on the set's screen. PlayVideo starts one routine that prepares the clip, plays it and
 * waits for its end, while Update passes the running time to the deck. lastFrame carries the
 * position across pauses and lost input, and isTapeSet decides whether play goes on from it or
 * starts anew. The set's own power is separate from the input: switching the set off mutes a tape
 * but does not stop it.
 */
#include "world/vcr_tv.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "world/device_screen.h"
#include "world/vcr_player.h"

#include <algorithm>

VREX_REFLECT(VCRTV) {
    t.Base<engine::Behaviour>();
    t.Field("VCR", &VCRTV::VCR);
    t.Field("videoPlayer", &VCRTV::videoPlayer);
    t.Field("videoAudio", &VCRTV::videoAudio);
    t.Field("soundsAudio", &VCRTV::soundsAudio);
    t.Field("renderTextureSize", &VCRTV::renderTextureSize);
    t.Field("NoInput", &VCRTV::NoInput);
    t.Field("InsertTape", &VCRTV::InsertTape);
    t.Field("ZeroZero", &VCRTV::ZeroZero);
    t.Field("Paused", &VCRTV::Paused);
    t.Field("Stop", &VCRTV::Stop);
    t.Field("Rewind", &VCRTV::Rewind);
    t.Field("PowerButton", &VCRTV::PowerButton);
    t.Field("Display", &VCRTV::Display);
    t.Field("PowerLight", &VCRTV::PowerLight);
    t.Field("OffMaterial", &VCRTV::OffMaterial);
    t.Field("RenderMaterial", &VCRTV::RenderMaterial);
    t.Field("OnSound", &VCRTV::OnSound);
    t.Field("OffSound", &VCRTV::OffSound);
    t.Field("TurnOn", &VCRTV::TurnOn);
    t.Field("isOn", &VCRTV::isOn);
    t.Field("lastFrame", &VCRTV::lastFrame);
    t.Field("renderTexture", &VCRTV::renderTexture);
    t.Field("osdTex", &VCRTV::osdTex);
    t.Field("hasInput", &VCRTV::hasInput);
    t.Field("hasTape", &VCRTV::hasTape);
    t.Field("isRender", &VCRTV::isRender);
    t.Field("isTapeSet", &VCRTV::isTapeSet);
    t.Field("isStarted", &VCRTV::isStarted);
    t.Field("lastClip", &VCRTV::lastClip);
    t.Method("PowerOnOff", &VCRTV::PowerOnOff);
}

// The variable exists so that the registration runs during static initialisation; nothing reads
// its value, hence the attribute.
[[maybe_unused]] static const bool registeredOsd =
    engine::RegisterEnum<VCRTV::OSD>({{"NoInput", VCRTV::OSD::NoInput},
                                      {"InsertTape", VCRTV::OSD::InsertTape},
                                      {"Zero", VCRTV::OSD::Zero},
                                      {"Pause", VCRTV::OSD::Pause},
                                      {"Stop", VCRTV::OSD::Stop},
                                      {"Rewind", VCRTV::OSD::Rewind}});

// Done before Start, because Start may switch the set on and then needs a picture to show.
void VCRTV::Awake() {
    renderTexture.Reset(DeviceScreen::NewRenderTexture(renderTextureSize));
    osdTex = NoInput;
}

void VCRTV::Start() {
    if (engine::AudioSource* audio = videoAudio.Get()) audio->spatialBlend = 1;
    if (engine::VideoPlayer* video = videoPlayer.Get()) {
        video->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
        video->source = engine::VideoSource::VideoClip;
    }
    DeviceScreen::SetButtonGlow(PowerButton.Get(), false);
    // A save read before this start has set the power already; toggling it again would undo it.
    if (TurnOn && !powerRestored) PowerOnOff(false);
}

void VCRTV::Update() {
    engine::VideoPlayer* video = videoPlayer.Get();
    // Time is passed on only while the video plays, so the deck's counter stands still during a
    // pause.
    if (VCRPlayer* vcr = VCR.Get(); vcr && video && video->IsPlaying()) vcr->UpdateClipTime(video->Time());
}

void VCRTV::ShowOnScreen(engine::Texture* picture) {
    DeviceScreen::Show(Display.Get(), RenderMaterial.Get(), picture);
}

const engine::Texture* VCRTV::ScreenPicture() const {
    return DeviceScreen::Shown(Display.Get(), RenderMaterial.Get());
}

void VCRTV::SetOsdScreen(OSD osd) {
    switch (osd) {
    case OSD::NoInput:
        osdTex = NoInput;
        break;
    case OSD::InsertTape:
        osdTex = InsertTape;
        break;
    case OSD::Zero:
        osdTex = ZeroZero;
        break;
    case OSD::Pause:
        osdTex = Paused;
        break;
    case OSD::Stop:
        osdTex = Stop;
        break;
    case OSD::Rewind:
        osdTex = Rewind;
        break;
    }
    // The choice is kept in osdTex even when the set is off, but drawing it then would light up a
    // dark screen.
    if (isOn) ShowOnScreen(osdTex.Get());
}

// Called with false it keeps the position and stops the video; called with true it cues the same
// clip, paused, at that frame. Input lost at 12.3 seconds of a 25-frame clip keeps about frame
// 307.
void VCRTV::SetInput(bool state) {
    hasInput = state;
    engine::VideoPlayer* video = videoPlayer.Get();
    if (state) {
        if (!hasTape) {
            SetOsdScreen(OSD::InsertTape);
            return;
        }
        if (video) {
            video->clip = lastClip;
            video->SetFrame(lastFrame);
            video->Pause();
        }
        // A tape that was never played has no picture to pause on, so it gets the zero counter
        // instead.
        SetOsdScreen(isStarted ? OSD::Pause : OSD::Zero);
        return;
    }
    // Ends the routine that waits for the tape's end, so that stopping the video is not taken for
    // one.
    StopAllCoroutines();
    // Has to come before Stop, after which the video no longer knows its frame.
    lastFrame = CurrentFrame();
    if (video) video->Stop();
    SetOsdScreen(OSD::NoInput);
}

void VCRTV::RouteVideo() {
    engine::VideoPlayer* video = videoPlayer.Get();
    if (!video) return;
    video->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
    // Set before track 0 is enabled and given its audio source, so that the track is among the
    // controlled ones.
    video->controlledAudioTrackCount = 1;
    video->EnableAudioTrack(0, true);
    video->SetTargetAudioSource(0, videoAudio.Get());
    if (engine::RenderTexture* target = renderTexture.Get()) {
        // SetVideoSource(false) releases the texture when a tape leaves, so the next tape may find
        // it without memory.
        if (!target->IsCreated()) target->Create();
        video->targetTexture = renderTexture;
    }
}

void VCRTV::PlayVideo(engine::VideoClip* clip) {
    lastClip.Reset(clip);
    engine::VideoPlayer* video = videoPlayer.Get();
    if (engine::AudioSource* audio = videoAudio.Get()) audio->loop = false;
    if (video) video->isLooping = false;
    // Leaves one playing routine at most; two of them waiting for the same end would each report
    // it to the deck.
    StopAllCoroutines();
    // True for the first play of a tape. Later plays skip this and keep lastFrame, so a tape
    // paused at 10.3 seconds goes on from about frame 257.
    if (!isTapeSet) {
        if (video) video->clip.Reset(clip);
        lastFrame = 0;
        hasInput = hasTape = isRender = isTapeSet = isStarted = true;
    }
    RouteVideo();
    if (isOn) ShowOnScreen(renderTexture.Get());
    StartCoroutine(PrepareAndPlay(lastFrame));
}

engine::Routine VCRTV::PrepareAndPlay(std::int64_t fromFrame) {
    engine::VideoPlayer* video = videoPlayer.Get();
    if (!video) co_return;
    video->Prepare();
    // The wait also ends when the video player disappears, since it would otherwise never finish.
    co_await engine::WaitUntil([this] { return !videoPlayer || videoPlayer->IsPrepared(); });
    // Looked up again after the wait, because the object may have gone while the routine was
    // suspended.
    video = videoPlayer.Get();
    if (!video) co_return;
    if (engine::AudioSource* audio = videoAudio.Get()) audio->volume = 1;
    video->Play();
    if (fromFrame > 0) video->SetFrame(fromFrame);
    // The end is reported a tenth of a second early: the last frames would otherwise never be
    // seen as the end when the frame step passes over them.
    co_await engine::WaitUntil([this] {
        const engine::VideoPlayer* v = videoPlayer.Get();
        return !v || !hasInput || v->Time() >= v->Length() - 0.1;
    });
    video = videoPlayer.Get();
    // The wait ends for lost input too, and that must not be reported as the end of the tape.
    if (!video || !hasInput) co_return;
    if (VCRPlayer* vcr = VCR.Get()) vcr->OnTapeEnd();
    // Set after the deck has been told, so this picture stays whatever the deck shows during that
    // call.
    SetOsdScreen(OSD::Stop);
    video->Stop();
    lastFrame = 0;
    // Stops this routine as well, which is why it is the last statement.
    StopAllCoroutines();
}

// The routine waiting for the end is left running: a paused clip does not advance, and the next
// PlayVideo replaces it.
void VCRTV::PauseVideo() {
    if (engine::VideoPlayer* video = videoPlayer.Get()) {
        lastFrame = video->Frame();
        video->Pause();
    }
}

std::int64_t VCRTV::CurrentFrame() const {
    const engine::VideoPlayer* video = videoPlayer.Get();
    // A stopped video has forgotten where it was; the frame kept for it has not.
    if (video && (video->IsPlaying() || video->IsPaused())) return video->Frame();
    return lastFrame;
}

void VCRTV::SetVideoSource(bool state, bool changeOSD) {
    engine::VideoPlayer* video = videoPlayer.Get();
    if (state) {
        hasTape = true;
        lastFrame = 0;
        if ((!video || !video->IsPlaying()) && changeOSD) SetOsdScreen(OSD::Zero);
        return;
    }
    StopAllCoroutines();
    if (video) video->Stop();
    if (engine::RenderTexture* target = renderTexture.Get()) target->Release();
    lastFrame = 0;
    // With isTapeSet cleared, the next PlayVideo loads its own clip and begins at frame 0.
    hasTape = isRender = isTapeSet = isStarted = false;
    if (changeOSD && isOn) SetOsdScreen(OSD::InsertTape);
}

// A restored tape waits paused at its frame. The clip counts as set for this tape, so that
// play goes on from that frame instead of starting the tape over.
void VCRTV::PauseVideoAT(std::int64_t frame, engine::VideoClip* clip, bool on) {
    lastClip.Reset(clip);
    if (engine::VideoPlayer* video = videoPlayer.Get()) video->clip.Reset(clip);
    RouteVideo();
    if (engine::VideoPlayer* video = videoPlayer.Get()) video->SetFrame(frame);
    // A negative frame is kept as 0, the start of the tape.
    lastFrame = std::max<std::int64_t>(frame, 0);
    isRender = false;
    hasInput = hasTape = isStarted = isTapeSet = true;
    if (!on) return;
    // Set before the picture is chosen, since SetOsdScreen draws nothing on a set that is off.
    isOn = true;
    SetOsdScreen(OSD::Pause);
    EnableScreen(true);
}

void VCRTV::PowerOnOff(bool clickSound) {
    const bool on = !isOn;
    engine::VideoPlayer* video = videoPlayer.Get();
    engine::AudioSource* audio = videoAudio.Get();
    if (!on) {
        // The tape runs on in silence while the set is off. Switching on restores the sound of a
        // playing tape; for any other, PrepareAndPlay sets the volume at the next play.
        if (hasTape && audio) audio->volume = 0;
    } else if (hasTape && video && video->IsPlaying()) {
        if (audio) audio->volume = 1;
        video->targetTexture = renderTexture;
    }
    if (clickSound)
        if (engine::AudioSource* clicks = soundsAudio.Get())
            if (engine::AudioClip* clip = (on ? OnSound : OffSound).Get()) clicks->PlayOneShot(clip);
    if (engine::Light* lamp = PowerLight.Get()) lamp->SetEnabled(on);
    EnableScreen(on);
    isOn = on;
}

void VCRTV::EnableScreen(bool enable) {
    if (enable) {
        DeviceScreen::SetButtonGlow(PowerButton.Get(), true);
        ShowOnScreen(isRender ? renderTexture.Get() : osdTex.Get());
        return;
    }
    // Read before the off material replaces the picture: isRender remembers whether the video was
    // showing, so that switching on returns to it and not to the last still picture.
    const engine::Texture* shown = ScreenPicture();
    isRender = shown && shown == renderTexture.Get();
    DeviceScreen::SetButtonGlow(PowerButton.Get(), false);
    DeviceScreen::ShowOff(Display.Get(), OffMaterial.Get());
}
