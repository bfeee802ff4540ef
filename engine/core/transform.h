#pragma once
// Position, rotation and scale in a hierarchy. Y up, Z forward, X right; Euler angles in
// degrees, applied Z, then X, then Y.

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Transform;

// Hears of each change of the transforms it watches: position, rotation or scale set, a new
// parent, or any of these on an ancestor. Systems watch the transforms of the components they
// drive so that they revisit only what moved, however many objects there are.
class TransformWatcher {
public:
    // Runs inside the change, so it should only take note: changing transforms or watchers from
    // here is not allowed.
    virtual void TransformChanged(Transform& changed) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform final : public Component {
public:
    Transform* Parent() const { return parent; }
    Transform& Root();
    // Null when fewer than `levels` ancestors exist.
    Transform* Ancestor(int levels);

    // Re-parents; by default the world pose is kept. A null parent moves to the scene root.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Null for an index out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    // Direct child by exact name, inactive ones included.
    Transform* Find(std::string_view childName) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;
    // Names from the root down, joined by "/".
    std::string Path() const;

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& p);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 LocalEulerAngles() const { return QuaternionToEuler(localRotation); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(EulerToQuaternion(e)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& s);

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return QuaternionToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(EulerToQuaternion(e)); }
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    void SetForward(const Vector3& f);

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }

    enum class Space { Self, World };
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

    // Bumped whenever this transform or an ancestor moves, for readers that poll.
    std::uint64_t Version() const { return version; }
    // Bumped whenever any transform moves.
    static std::uint64_t ChangeCount();
    // Bumped whenever a transform changes parent or place among its siblings; lets the UI keep
    // its draw order until the hierarchy changes.
    static std::uint64_t HierarchyChangeCount();
    // `watcher` hears of every change of this transform from now on, until Unwatch; watching
    // twice means hearing twice. A watcher must stop watching before the transform is destroyed
    // (components are destroyed before their object's transform).
    void Watch(TransformWatcher& watcher);
    void Unwatch(TransformWatcher& watcher);

private:
    friend class GameObject;
    friend class Runtime;
    void Touch();
    void DetachFromParent();

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<TransformWatcher*> watchers;
    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    std::uint64_t version = 0;
};

// A rotation that looks along `forward` with `up` as near to up as it can.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

} // namespace engine
