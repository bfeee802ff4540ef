/*
 * Ties a chair to the player for driving, and runs two fades whose events fire partway through.
 * pickTobbo and dropTobbo restart the fade and schedule _StartCutScene or _endCutScene by name, so
 * renaming either means changing its string too. Start reads a stored setting and raises
 * TobboOnBed when it is 1, the value SetPrefs writes under the key it is given.
 */
#include "world/driver.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"
#include "player/mouse_look.h"

VREX_REFLECT(Driver) {
    t.Base<engine::Behaviour>();
    t.Field("ChairParent", &Driver::ChairParent);
    t.Field("cPosition", &Driver::cPosition);
    t.Field("player", &Driver::player);
    t.Field("mouseLook", &Driver::mouseLook);
    t.Field("FadePanal", &Driver::FadePanal);
    t.Field("onDrive", &Driver::onDrive);
    t.Field("stopDrive", &Driver::stopDrive);
    t.Field("PickTobbo", &Driver::PickTobbo);
    t.Field("DropTobbo", &Driver::DropTobbo);
    t.Field("TobboOnBed", &Driver::TobboOnBed);
    t.Method("DriveChair", &Driver::DriveChair);
    t.Method("StopDrive", &Driver::StopDrive);
    t.Method("pickTobbo", &Driver::pickTobbo);
    t.Method("dropTobbo", &Driver::dropTobbo);
    t.Method("_StartCutScene", &Driver::_StartCutScene);
    t.Method("_endCutScene", &Driver::_endCutScene);
    t.Method("SetPrefs", &Driver::SetPrefs);
}

void Driver::Start() {
    if (engine::StoredSettings::GetInt("TobboPlacedOnBed", 0) == 1) TobboOnBed.Invoke();
}

void Driver::DriveChair() {
    engine::Transform* chair = ChairParent.Get();
    engine::Transform* by = player.Get();
    if (chair && by) {
        // The parent is set first and the pose after it, so the chair ends up exactly at cPosition
        // and from then on moves with the player.
        chair->SetParent(by);
        if (engine::Transform* at = cPosition.Get()) {
            chair->SetPosition(at->Position());
            chair->SetRotation(at->Rotation());
        }
    } else {
        engine::Log::Error("Driver '" + gameObject().Name() + "': ChairParent or player is not set");
    }
    if (MouseLook* look = mouseLook.Get()) look->lockRotationY = true;
    onDrive.Invoke();
}

void Driver::StopDrive() {
    if (engine::Transform* chair = ChairParent.Get()) chair->SetParent(nullptr);
    if (MouseLook* look = mouseLook.Get()) look->lockRotationY = false;
    stopDrive.Invoke();
}

float Driver::RestartFade() {
    engine::Animator* fade = FadePanal.Get();
    if (!fade) {
        engine::Log::Error("Driver '" + gameObject().Name() + "': FadePanal is not set");
        return 0;
    }
    // The restart comes before the clip is read, so the length belongs to the state the animator
    // is in afterwards.
    fade->gameObject().Restart();
    const auto clips = fade->GetCurrentAnimatorClipInfo(0);
    // A clip of 2 s gives a delay of 1 s; with no clip playing the answer is 0, and the event
    // follows without a delay.
    return clips.empty() ? 0.0f : clips.front().length / 2;
}

void Driver::pickTobbo() {
    Invoke("_StartCutScene", RestartFade());
}

void Driver::dropTobbo() {
    Invoke("_endCutScene", RestartFade());
}

void Driver::_StartCutScene() {
    PickTobbo.Invoke();
}

void Driver::_endCutScene() {
    DropTobbo.Invoke();
}

void Driver::SetPrefs(const std::string& key) {
    engine::StoredSettings::SetInt(key, 1);
}
