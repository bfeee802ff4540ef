#pragma once
// The saveable part of a simple scene object: its transform, its rigid body, whether its mesh
// renderer shows or whether it is active.
#include "engine/core/behaviour.h"
#include "framework/i_saveable.h"

class SaveObject : public engine::Behaviour, public ISaveable {
public:
    enum class SaveType {
        Transform = 0,
        TransformRigidbody = 1,
        Position = 2,
        Rotation = 3,
        RendererActive = 4,
        ObjectActive = 5
    };

    SaveType saveType = SaveType::Transform;

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;
    // false hides the object; true re-enables nothing.
    void DisableObject(bool enabled);

private:
    bool RendererEnabled() const;
    void LoadTransform(const engine::Json& data);
    void LoadRigidbody(const engine::Json& data);
};
