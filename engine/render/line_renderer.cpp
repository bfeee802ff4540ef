/*
 * Edits the point list of a line with bounds checks and registers its fields with reflection.
 * Indexed access never grows the list, so SetPositionCount() has to come before SetPosition().
 */
#include "engine/render/line_renderer.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count is treated as 0 and empties the list. Growing from 2 to 4 keeps the first
    // two points.
    positions.resize(static_cast<std::size_t>(std::max(0, count)), Vector3(0));
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= PositionCount()) {
        Log::ErrorF("LineRenderer '{}': no position {} (it has {})", Name(), index, PositionCount());
        return;
    }
    positions[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::ErrorF("LineRenderer '{}': no position {} (it has {})", Name(), index, PositionCount());
        // The zero vector could also be a real point; only the log tells the two apart.
        return Vector3(0);
    }
    return positions[static_cast<std::size_t>(index)];
}

VREX_REFLECT(LineRenderer) {
    t.Base<Renderer>();
    t.Field("positions", &LineRenderer::positions);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
    t.Field("startColor", &LineRenderer::startColor);
    t.Field("endColor", &LineRenderer::endColor);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("loop", &LineRenderer::loop);
}

} // namespace engine
