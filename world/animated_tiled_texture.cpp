/*
 * Steps a texture offset through a grid of columns by rows cells in a coroutine that OnEnable
 * starts and OnDisable stops. Enabling also scales the texture down to a single cell. Update works
 * apart from this and can turn the object to the camera looked up in Awake. The current cell is
 * kept in index across a disable, so the sheet resumes from there.
 */
#include "world/animated_tiled_texture.h"

#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/tools.h"

using A = AnimatedTiledTexture;

VREX_REFLECT(AnimatedTiledTexture) {
    t.Base<engine::Behaviour>();
    t.Field("columns", &A::columns);
    t.Field("rows", &A::rows);
    t.Field("framesPerSecond", &A::framesPerSecond);
    t.Field("lookAtPlayer", &A::lookAtPlayer);
    t.Field("faceRotation", &A::faceRotation);
    t.Field("index", &A::index);
}

namespace {
// Null without a renderer; the callers then skip the texture work, though index keeps counting.
engine::Material* SharedMaterial(const engine::Component& c) {
    auto* renderer = c.GetComponent<engine::Renderer>();
    return renderer ? renderer->GetSharedMaterial() : nullptr;
}
} // namespace

void AnimatedTiledTexture::Awake() {
    mainCamera.Reset(Brackwell::Utility::Tools::MainCamera());
}

bool AnimatedTiledTexture::SheetIsValid() const {
    return columns > 0 && rows > 0 && framesPerSecond > 0;
}

void AnimatedTiledTexture::OnEnable() {
    // A sheet without frames, or frames that never advance, would divide by zero.
    if (!SheetIsValid()) {
        engine::Log::ErrorF("AnimatedTiledTexture on '{}': {} x {} frames at {} a second can't play",
                            gameObject().Name(), columns, rows, framesPerSecond);
        return;
    }
    tiling = StartCoroutine(UpdateTiling());
    if (engine::Material* material = SharedMaterial(*this))
        material->SetTextureScale("_MainTex",
                                  {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)});
}

void AnimatedTiledTexture::OnDisable() {
    // Disabling the component alone leaves routines running; the sheet stops with it.
    StopCoroutine(tiling);
}

void AnimatedTiledTexture::Update() {
    engine::Camera* camera = mainCamera.Get();
    if (!faceRotation || !camera) return;
    const engine::Transform& view = camera->transform();
    // Points the object's forward axis down the view and its up axis back at the viewer, which
    // suits a flat mesh whose face looks along its local up. Only the camera's orientation counts,
    // not its position.
    transform().SetRotation(engine::LookRotation(-view.Up(), -view.Forward()));
}

engine::Routine AnimatedTiledTexture::UpdateTiling() {
    for (;;) {
        // Advancing comes before drawing, so a 2 x 2 sheet starting at index 0 shows cells 1, 2, 3
        // and then 0.
        ++index;
        if (index >= columns * rows) index = 0;
        if (engine::Material* material = SharedMaterial(*this)) {
            // The remainder picks the column and the quotient the row: with 2 x 2 cells, index 3
            // gives column 1, row 1 and the offset (0.5, 0.5).
            engine::Vector2 offset(static_cast<float>(index % columns) / static_cast<float>(columns),
                                   static_cast<float>(index / columns) / static_cast<float>(rows));
            material->SetTextureOffset("_MainTex", offset);
        }
        // The rate is read again each round, so a change applies from the next wait.
        co_await engine::WaitForSeconds(1.0f / framesPerSecond);
    }
}
