/*
 * Turns the object a little each frame about the chosen axis, by rotateSpeed times the
 * timekeeper's delta, which must be refreshed before it is read.
 */
#include "world/rotator.h"

#include "engine/core/reflect.h"
#include "engine/core/transform.h"

VREX_REFLECT(Rotator) {
    t.Base<engine::Behaviour>();
    t.Field("rotateAxis", &Rotator::rotateAxis);
    t.Field("rotateSpeed", &Rotator::rotateSpeed);
    t.Field("inverse", &Rotator::inverse);
}

[[maybe_unused]] static const bool registeredRotatorAxis = engine::RegisterEnum<Rotator::axis>(
    {{"X", Rotator::axis::X}, {"Y", Rotator::axis::Y}, {"Z", Rotator::axis::Z}});

// The first frame's step is then one frame long, not the whole time since start-up.
void Rotator::Start() {
    timekeeper.UpdateTime();
}

void Rotator::Update() {
    timekeeper.UpdateTime();
    float step = rotateSpeed * timekeeper.deltaTime();
    if (inverse) step = -step;
    engine::Vector3 turn{0, 0, 0};
    // The enum value is the vector index: Y with a step of 1.8 gives {0, 1.8, 0}.
    turn[static_cast<int>(rotateAxis)] = step;
    transform().Rotate(turn);
}
