#pragma once
// A strip left behind a moving object: points are laid as it moves and fade after `time`.

#include "engine/render/renderer.h"

#include <deque>

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5; // seconds a point lives
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Awake() override;
    int PositionCount() const { return static_cast<int>(points.size()); }
    Vector3 GetPosition(int index) const;
    void Clear() { points.clear(); }

    // The render system's step.
    void Advance(float deltaTime);

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::deque<Point> points;
};

} // namespace engine
