/*
 * Keeps a trail's points, oldest first, and ages them on each Advance.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/render_system.h"

namespace engine {

// Without a render system the trail is not tracked.
void TrailRenderer::Awake() {
    if (RenderSystem* s = RenderSystem::Get()) s->Track(this);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::ErrorF("TrailRenderer '{}': no position {} (it has {})", Name(), index, PositionCount());
        return Vector3(0);
    }
    return points[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Advance(float deltaTime) {
    for (Point& p : points)
        p.age += deltaTime;
    // New points go to the back, so the oldest is at the front and the loop can stop at the first
    // one still young enough.
    while (!points.empty() && points.front().age > time)
        points.pop_front();
    // Old points have already aged, so a trail that stops emitting still fades out.
    if (!emitting) return;
    Vector3 here = transform().Position();
    // With a distance of 0.1 and steps of 0.04 in a line, the third step (0.12) lays a point.
    if (points.empty() || glm::length(here - points.back().position) >= minVertexDistance)
        points.push_back({here, 0});
}

VREX_REFLECT(TrailRenderer) {
    t.Base<Renderer>();
    t.Field("time", &TrailRenderer::time);
    t.Field("startWidth", &TrailRenderer::startWidth);
    t.Field("endWidth", &TrailRenderer::endWidth);
    t.Field("startColor", &TrailRenderer::startColor);
    t.Field("endColor", &TrailRenderer::endColor);
    t.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    t.Field("emitting", &TrailRenderer::emitting);
}

} // namespace engine
