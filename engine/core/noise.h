#pragma once
// Smooth two-dimensional gradient noise for wobbles and shakes.

namespace engine {

// Gradient noise at (x, y), from 0 to 1: neighbouring points give neighbouring values, the same
// point always the same value, and whole-number points 0.5.
float PerlinNoise(float x, float y);

} // namespace engine
