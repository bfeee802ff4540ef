/*
 * Keeps a list of running shakes and turns it into one view offset per frame. The Shake, ShakeOnce
 * and StartShake calls only add to the list; Update then drops finished shakes, advances the
 * others, sums their offsets and writes the result. Awake enters the component under its object's
 * name for GetInstance, and OnDestroy takes it out again. Whether the list is empty also decides
 * if the camera's clips may run and what the player controller is told.
 */
#include "framework/camera_shaker.h"

#include "engine/animation/animation.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "player/player_controller.h"

using engine::Vector3;

VREX_REFLECT(Brackwell::Camera::Shaker::CameraShaker) {
    using S = Brackwell::Camera::Shaker::CameraShaker;
    t.Base<engine::Behaviour>();
    t.Field("debugShake", &S::debugShake);
    t.Field("magnitude", &S::magnitude);
    t.Field("roughness", &S::roughness);
    t.Field("startTime", &S::startTime);
    t.Field("durationTime", &S::durationTime);
    t.Field("MaxPositionShake", &S::MaxPositionShake);
    t.Field("MaxRotationShake", &S::MaxRotationShake);
    t.Field("ResetPositionOffset", &S::ResetPositionOffset);
    t.Field("ResetRotationOffset", &S::ResetRotationOffset);
    t.Field("playerController", &S::playerController);
}

namespace Brackwell::Camera::Shaker {

void CameraShaker::Awake() {
    // The last shaker to wake becomes Instance, while in the name list the first holder keeps the
    // name.
    Instance.Reset(this);
    // Remembered so that OnDestroy looks under the same key even if the object has been renamed
    // since.
    registeredName = Name();
    // Creates an empty entry for a new name, which the test below treats as free.
    engine::Handle<CameraShaker>& entry = instanceList[registeredName];
    if (entry && entry.Get() != this)
        engine::Log::Error("CameraShake " + registeredName +
                           " is registered twice; shaker objects need unique names");
    else
        entry.Reset(this);
    // May be null; Update then still writes the offset but leaves clips and player alone.
    CamAnimations.Reset(GetComponent<engine::Animation>());
}

void CameraShaker::OnDestroy() {
    auto it = instanceList.find(registeredName);
    // Erases only its own entry, so a shaker refused for a duplicate name does not remove the one
    // that holds it.
    if (it != instanceList.end() && it->second.Get() == this) instanceList.erase(it);
}

// Returns null after logging an error, both for an unknown name and for an entry whose handle is
// empty, so callers must check.
CameraShaker* CameraShaker::GetInstance(const std::string& name) {
    auto it = instanceList.find(name);
    if (it == instanceList.end() || !it->second) {
        engine::Log::Error("CameraShake " + name + " not found!");
        return nullptr;
    }
    return it->second.Get();
}

// A null shake is ignored and handed back. The list shares ownership with the caller, who can keep
// the result to fade the shake out later.
CameraShaker::ShakeRef CameraShaker::Shake(ShakeRef shake) {
    if (shake) cameraShakeInstances.push_back(shake);
    return shake;
}

CameraShaker::ShakeRef CameraShaker::ShakeOnce(float mag, float rough, float fadeInTime, float fadeOutTime) {
    return ShakeOnce(mag, rough, fadeInTime, fadeOutTime, MaxPositionShake, MaxRotationShake);
}

CameraShaker::ShakeRef CameraShaker::ShakeOnce(float mag, float rough, float fadeInTime, float fadeOutTime,
                                               const Vector3& posInfluence, const Vector3& rotInfluence) {
    auto shake = std::make_shared<CameraShakeInstance>(mag, rough, fadeInTime, fadeOutTime);
    shake->PositionInfluence = posInfluence;
    shake->RotationInfluence = rotInfluence;
    return Shake(shake);
}

CameraShaker::ShakeRef CameraShaker::StartShake(float mag, float rough, float fadeInTime) {
    return StartShake(mag, rough, fadeInTime, MaxPositionShake, MaxRotationShake);
}

CameraShaker::ShakeRef CameraShaker::StartShake(float mag, float rough, float fadeInTime,
                                                const Vector3& posInfluence, const Vector3& rotInfluence) {
    // This constructor starts at level 0 with no fade-out, so after StartFadeIn the shake lasts
    // until someone calls StartFadeOut on it.
    auto shake = std::make_shared<CameraShakeInstance>(mag, rough);
    shake->PositionInfluence = posInfluence;
    shake->RotationInfluence = rotInfluence;
    shake->StartFadeIn(fadeInTime);
    return Shake(shake);
}

CameraShaker::ShakeRef CameraShaker::Shake() {
    return ShakeOnce(magnitude, roughness, startTime, durationTime, MaxPositionShake, MaxRotationShake);
}

// Falls back to the topmost parent's controller when none is assigned; the result can still be
// null.
PlayerController* CameraShaker::Player() {
    if (PlayerController* p = playerController.Get()) return p;
    return transform().Root().gameObject().GetComponent<PlayerController>();
}

void CameraShaker::WriteOffset(const Vector3& position, const Vector3& euler) {
    // On a camera the shake goes into the view offset, so that it never fights the look and
    // the lean, which turn and move the camera's object itself.
    if (auto* camera = GetComponent<engine::Camera>())
        camera->SetViewOffset(position, engine::EulerToQuaternion(euler));
    else {
        transform().SetLocalPosition(position);
        transform().SetLocalEulerAngles(euler);
    }
}

void CameraShaker::Update() {
    posAddShake = Vector3(0);
    rotAddShake = Vector3(0);
    if (debugShake) {
        // pressed is cleared on the following frame, so a second press in that very next frame
        // starts nothing.
        if (engine::Input::GetMouseButtonDown(0) && !pressed) {
            Shake();
            pressed = true;
        } else {
            pressed = false;
        }
    }
    // The index moves on only when nothing was erased, because erasing shifts the next shake into
    // place i.
    for (std::size_t i = 0; i < cameraShakeInstances.size();) {
        CameraShakeInstance& shake = *cameraShakeInstances[i];
        // Checked before advancing, so a shake that runs out in this frame is removed in the next
        // one.
        if (shake.CurrentState() == CameraShakeState::Inactive) {
            if (shake.DeleteOnInactive)
                cameraShakeInstances.erase(cameraShakeInstances.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
            continue;
        }
        // Each live shake advances twice a frame, once for each offset.
        posAddShake += CameraUtilities::MultiplyVectors(shake.UpdateShake(), shake.PositionInfluence);
        // Both fades therefore pass at double speed: with 60 frames a second, a fade-in of 0.1
        // gains 2 * (1/60) / 0.1 = 1/3 per frame and is done in three.
        rotAddShake += CameraUtilities::MultiplyVectors(shake.UpdateShake(), shake.RotationInfluence);
        ++i;
    }
    WriteOffset(posAddShake + ResetPositionOffset, rotAddShake + ResetRotationOffset);
    engine::Animation* clips = CamAnimations.Get();
    if (!clips) return;
    PlayerController* player = Player();
    // True while anything is listed, so an inactive shake with DeleteOnInactive off keeps the
    // clips stopped.
    if (IsShaking()) {
        if (player) player->shakeCamera = true;
        clips->Stop();
        clips->SetEnabled(false);
    } else {
        WriteOffset(ResetPositionOffset, ResetRotationOffset);
        if (player) player->shakeCamera = false;
        clips->SetEnabled(true);
    }
}

} // namespace Brackwell::Camera::Shaker
