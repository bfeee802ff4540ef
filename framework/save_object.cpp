/*
 * Saves and restores one scene object as a small JSON block, with saveType deciding which parts of
 * its state are kept. OnSave writes the keys for that type and OnLoad switches on the type again
 * to read them back, so the key names on both sides must stay the same. Each value is applied on
 * its own, and one that yields nothing usable leaves the present state alone.
 */
#include "framework/save_object.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "framework/save_values.h"
#include "world/interactive_item.h"

using engine::Json;
using SaveValues::Member;

VREX_REFLECT(SaveObject) {
    t.Base<engine::Behaviour>();
    t.Field("saveType", &SaveObject::saveType);
    t.Method("DisableObject", &SaveObject::DisableObject);
}

[[maybe_unused]] static const bool registeredSaveTypes = engine::RegisterEnum<SaveObject::SaveType>(
    {{"Transform", SaveObject::SaveType::Transform},
     {"TransformRigidbody", SaveObject::SaveType::TransformRigidbody},
     {"Position", SaveObject::SaveType::Position},
     {"Rotation", SaveObject::SaveType::Rotation},
     {"RendererActive", SaveObject::SaveType::RendererActive},
     {"ObjectActive", SaveObject::SaveType::ObjectActive}});

// An object with no mesh renderer reports false, just like one whose renderer is switched off.
bool SaveObject::RendererEnabled() const {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    return renderer && renderer->Enabled();
}

std::optional<Json> SaveObject::OnSave() {
    const auto& tr = transform();
    Json block = Json::object();
    // Shared by the two transform types; LoadTransform reads these same three keys.
    auto addTransform = [&] {
        block["obj_enabled"] = RendererEnabled();
        block["position"] = SaveValues::Vector3ToJson(tr.Position());
        block["angles"] = SaveValues::Vector3ToJson(tr.EulerAngles());
    };
    switch (saveType) {
    case SaveType::Transform:
        addTransform();
        break;
    case SaveType::TransformRigidbody: {
        addTransform();
        auto* body = GetComponent<engine::Rigidbody>();
        // With no body the error is logged, but the block is still returned with its transform
        // keys.
        if (!body) {
            engine::Log::Error("[SaveObject] " + gameObject().Name() + " has no rigid body to save");
            break;
        }
        block["rigidbody_kinematic"] = body->isKinematic;
        block["rigidbody_gravity"] = body->useGravity;
        block["rigidbody_mass"] = body->mass;
        block["rigidbody_drag"] = body->drag;
        block["rigidbody_angdrag"] = body->angularDrag;
        block["rigidbody_freeze"] = body->freezeRotation;
        block["rigidbody_velocity"] = SaveValues::Vector3ToJson(body->velocity());
        break;
    }
    case SaveType::Position:
        block["position"] = SaveValues::Vector3ToJson(tr.Position());
        break;
    case SaveType::Rotation:
        block["angles"] = SaveValues::Vector3ToJson(tr.EulerAngles());
        break;
    case SaveType::RendererActive:
        block["obj_enabled"] = RendererEnabled();
        break;
    case SaveType::ObjectActive:
        // Here obj_enabled holds the object's own active flag, while in the other types it holds
        // the renderer's state, so the key can only be understood together with saveType.
        block["obj_enabled"] = gameObject().ActiveSelf();
        break;
    default:
        // A value outside the enum gives no block at all, rather than an empty one.
        return std::nullopt;
    }
    return block;
}

void SaveObject::OnLoad(const Json& data) {
    // Anything but an object with at least one key is ignored, and the scene object stays as it
    // is.
    if (!data.is_object() || data.empty()) return;
    switch (saveType) {
    case SaveType::Transform:
        LoadTransform(data);
        break;
    case SaveType::TransformRigidbody:
        LoadTransform(data);
        LoadRigidbody(data);
        break;
    case SaveType::Position:
        if (auto p = SaveValues::Vector3From(Member(data, "position"))) transform().SetPosition(*p);
        break;
    case SaveType::Rotation:
        if (auto a = SaveValues::Vector3From(Member(data, "angles"))) transform().SetEulerAngles(*a);
        break;
    case SaveType::RendererActive:
        if (auto e = SaveValues::BoolFrom(Member(data, "obj_enabled"))) DisableObject(*e);
        break;
    case SaveType::ObjectActive:
        if (auto e = SaveValues::BoolFrom(Member(data, "obj_enabled"))) gameObject().SetActive(*e);
        break;
    }
}

void SaveObject::LoadTransform(const Json& data) {
    if (auto e = SaveValues::BoolFrom(Member(data, "obj_enabled"))) DisableObject(*e);
    if (auto p = SaveValues::Vector3From(Member(data, "position"))) transform().SetPosition(*p);
    if (auto a = SaveValues::Vector3From(Member(data, "angles"))) transform().SetEulerAngles(*a);
}

void SaveObject::LoadRigidbody(const Json& data) {
    auto* body = GetComponent<engine::Rigidbody>();
    // A block may hold body values though the object has no body now; the transform has already
    // been restored by then.
    if (!body) return;
    if (auto v = SaveValues::BoolFrom(Member(data, "rigidbody_kinematic"))) body->SetIsKinematic(*v);
    if (auto v = SaveValues::BoolFrom(Member(data, "rigidbody_gravity"))) body->SetUseGravity(*v);
    // A body of no mass, or of negative drag, would break the physics step.
    if (auto v = SaveValues::FloatFrom(Member(data, "rigidbody_mass")); v && *v > 0) body->SetMass(*v);
    // Zero is allowed for drag but not for mass: a saved drag of 0 is applied, while -0.5 is
    // skipped and the body keeps its present drag. NaN fails these comparisons too.
    if (auto v = SaveValues::FloatFrom(Member(data, "rigidbody_drag")); v && *v >= 0) body->SetDrag(*v);
    if (auto v = SaveValues::FloatFrom(Member(data, "rigidbody_angdrag")); v && *v >= 0)
        body->SetAngularDrag(*v);
    if (auto v = SaveValues::BoolFrom(Member(data, "rigidbody_freeze"))) body->SetFreezeRotation(*v);
    if (auto v = SaveValues::Vector3From(Member(data, "rigidbody_velocity"))) body->SetVelocity(*v);
}

// The argument is the wanted state, and only false has an effect. Loading a saved true therefore
// does not switch a disabled renderer back on, unlike the ObjectActive type, which applies both
// values.
void SaveObject::DisableObject(bool enabled) {
    if (enabled) return;
    // An interactive item does its own disabling, so the renderer and collider are left to it and
    // not touched here.
    if (auto* item = GetComponent<InteractiveItem>()) {
        item->DisableObject(false);
        return;
    }
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
}
