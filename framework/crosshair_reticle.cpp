/*
 * Registers the reticle's sprite and size for reflection under their member names.
 */
#include "framework/crosshair_reticle.h"

#include "engine/core/reflect.h"

VREX_REFLECT(CrosshairReticle) {
    t.Base<engine::Behaviour>();
    t.Field("interactSprite", &CrosshairReticle::interactSprite);
    t.Field("size", &CrosshairReticle::size);
}
