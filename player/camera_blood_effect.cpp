/*
 * Builds one material from the named shader on the first LateUpdate that finds a name, keeps it,
 * and pushes the current settings into it on each later one.
 */
#include "player/camera_blood_effect.h"

#include "engine/core/reflect.h"
#include "engine/render/material.h"

VREX_REFLECT(CameraBloodEffect) {
    using C = CameraBloodEffect;
    t.Base<engine::Behaviour>();
    t.Field("bloodTexture", &C::bloodTexture);
    t.Field("bloodNormalMap", &C::bloodNormalMap);
    t.Field("bloodAmount", &C::bloodAmount);
    t.Field("distortion", &C::distortion);
    t.Field("bloodShader", &C::bloodShader);
}

void CameraBloodEffect::LateUpdate() {
    if (bloodShader.empty()) return;
    if (!material) material.Reset(engine::Material::New(bloodShader));
    engine::Material* m = material.Get();
    if (!m) return;
    // An unset texture is skipped, so the material keeps whatever that slot already holds.
    if (bloodTexture) m->SetTexture("_BloodTex", bloodTexture.Get());
    if (bloodNormalMap) m->SetTexture("_BloodBump", bloodNormalMap.Get());
    m->SetFloat("_Distortion", distortion);
    m->SetFloat("_BloodAmount", bloodAmount);
}
