#pragma once
// The kit's ambience holder: one lives across scene changes; a copy that comes with a later
// scene removes itself.

#include "engine/core/behaviour.h"

class Ambiance_Jx : public engine::Behaviour {
public:
    static inline engine::Handle<Ambiance_Jx> instance;

    void Awake() override;
    void Start() override;
};
