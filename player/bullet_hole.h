#pragma once
// A bullet mark that takes one of its materials at random.

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

#include <vector>

class BulletHole : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Material>> BulletHoles;
    void Start() override;
};
