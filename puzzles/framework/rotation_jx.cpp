/*
 * Advances one shared angle by rotSpeed degrees per second and turns each rectangle about z by
 * that angle times its factor.
 */
#include "puzzles/framework/rotation_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

VREX_REFLECT(Rotation_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("listRecTransform", &Rotation_Jx::listRecTransform);
    t.Field("listRotation", &Rotation_Jx::listRotation);
    t.Field("currentRotation", &Rotation_Jx::currentRotation);
    t.Field("rotSpeed", &Rotation_Jx::rotSpeed);
}

void Rotation_Jx::Update() {
    float step = rotSpeed * engine::Time::DeltaTime();
    // The angle stops at 360 and the next line makes it 0: from 355 a step of 10 gives 0, not 5.
    // Whole-number factors hide the wrap, since 360 times the factor is full turns.
    currentRotation = 360 - currentRotation <= step ? 360 : currentRotation + step;
    currentRotation = std::fmod(currentRotation, 360.0f);
    for (std::size_t i = 0; i < listRecTransform.size() && i < listRotation.size(); ++i)
        if (engine::RectTransform* r = listRecTransform[i].Get())
            r->transform().SetLocalEulerAngles({0, 0, currentRotation * static_cast<float>(listRotation[i])});
}
