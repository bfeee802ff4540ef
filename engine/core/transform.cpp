/*
 * Stores each pose relative to the parent and works out world values by walking up the parent
 * chain on each call. The world setters convert back to local terms through the parent and end in
 * Touch, which raises the counters and tells the watchers of the whole subtree. Parentless objects
 * are listed in their scene's roots instead of a children list, so re-parenting and reordering
 * handle both kinds of list. Re-parenting can also change the object's scene and active state.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return *t;
}

Transform* Transform::Ancestor(int levels) {
    Transform* t = this;
    // Zero levels returns this transform itself.
    for (int i = 0; i < levels && t; ++i)
        t = t->parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children)
        if (c->Name() == childName) return c;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent ? parent->children : std::vector<Transform*>();
    if (!parent) {
        // A root's index is its place in the scene's list; with no scene, or when not listed
        // there, it is 0.
        Scene* s = gameObject().GetScene();
        if (!s) return 0;
        auto it = std::find(s->roots.begin(), s->roots.end(), &gameObject());
        return it == s->roots.end() ? 0 : static_cast<int>(it - s->roots.begin());
    }
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

namespace {
std::uint64_t hierarchyChanges = 0;
}

std::uint64_t Transform::HierarchyChangeCount() {
    return hierarchyChanges;
}

void Transform::SetSiblingIndex(int index) {
    const int before = GetSiblingIndex();
    if (parent) {
        auto& list = parent->children;
        // Removed before clamping, so the index counts places among the other siblings: moving A
        // to 2 in [A, B, C] leaves [B, C], allows 0 to 2 and gives [B, C, A].
        std::erase(list, this);
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
    } else if (Scene* s = gameObject().GetScene()) {
        auto& roots = s->roots;
        std::erase(roots, &gameObject());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, &gameObject());
    }
    // Landing in the same place is not counted, so readers of the counter don't redo work for
    // nothing.
    if (GetSiblingIndex() != before) ++hierarchyChanges;
}

void Transform::SetAsLastSibling() {
    // Far above a real sibling count; SetSiblingIndex clamps it to the end.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

std::string Transform::Path() const {
    std::string path = gameObject().Name();
    for (const Transform* t = parent; t; t = t->parent)
        path = t->gameObject().Name() + "/" + path;
    return path;
}

void Transform::DetachFromParent() {
    if (parent) {
        std::erase(parent->children, this);
        parent = nullptr;
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // IsChildOf also accepts the transform itself, so this refuses self-parenting as well as
    // loops, which would make the walks up the chain endless.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::ErrorF("Can't make '{}' a child of its own descendant '{}'", Name(), newParent->Name());
        return;
    }
    ++hierarchyChanges;
    // Read while the old parent is still linked; after re-linking, these calls would answer in
    // terms of the new one.
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Vector3 scale = LossyScale();
    GameObject& go = gameObject();
    Scene* oldScene = go.GetScene();
    if (parent)
        DetachFromParent();
    else if (oldScene)
        std::erase(oldScene->roots, &go);

    if (newParent) {
        parent = newParent;
        newParent->children.push_back(this);
        Scene* s = newParent->gameObject().GetScene();
        if (s != oldScene) go.SetSceneRecursive(s);
    } else if (oldScene) {
        oldScene->roots.push_back(&go);
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // Divides out the new parent's scale on each axis: world scale 6 under a parent of scale 2
        // becomes local 3. A zero parent axis gives 0 instead of a division by zero.
        Vector3 ps = parent ? parent->LossyScale() : Vector3(1);
        localScale = Vector3(ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0,
                             ps.z != 0 ? scale.z / ps.z : 0);
    }
    // Still needed after the setters above, because localScale was written directly, and because
    // the world pose may move when it isn't kept.
    Touch();

    if (go.IsTemplate()) return;
    bool parentActive = parent ? parent->gameObject().ActiveInHierarchy() : true;
    std::vector<GameObject*> changed;
    go.UpdateActiveInHierarchy(parentActive, changed);
    if (changed.empty()) return;
    if (go.ActiveInHierarchy())
        Runtime::Current().Activate(changed);
    else
        Runtime::Current().Deactivate(changed);
}

namespace {
std::uint64_t changeCount = 0;
}

std::uint64_t Transform::ChangeCount() {
    return changeCount;
}

void Transform::Touch() {
    // Raised before the watchers run, so a watcher that reads the version sees the new one.
    // Children follow, since their world pose depends on this one.
    ++version;
    ++changeCount;
    for (TransformWatcher* w : watchers)
        w->TransformChanged(*this);
    for (Transform* c : children)
        c->Touch();
}

void Transform::Watch(TransformWatcher& watcher) {
    watchers.push_back(&watcher);
}

void Transform::Unwatch(TransformWatcher& watcher) {
    // Removes a single registration, so a watcher added twice still hears once.
    auto it = std::find(watchers.begin(), watchers.end(), &watcher);
    if (it != watchers.end()) watchers.erase(it);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition = p;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation = glm::normalize(q);
    Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale = s;
    Touch();
}

Vector3 Transform::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition = parent ? parent->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalising
    // keeps rounding errors from building up over repeated turns.
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * q : q);
    Touch();
}

Vector3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetForward(const Vector3& f) {
    SetRotation(LookRotation(f));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotation, then translation, then the same in the parent. With x scale 2, x
    // position 1 and no rotation, local x 2 becomes 5.
    Vector3 p = localRotation * (localScale * local) + localPosition;
    return parent ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint in reverse, ancestors first: with scale 2 and position 1, x 5 becomes
    // 4, then 2. An axis scaled to zero can't be undone and gives 0.
    Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = glm::inverse(localRotation) * (p - localPosition);
    return Vector3(localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0,
                   localScale.z != 0 ? p.z / localScale.z : 0);
}

void Transform::Translate(const Vector3& delta, Space space) {
    // Self turns the delta by the rotation only, so scale doesn't stretch the distance moved.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = EulerToQuaternion(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (glm::length(axis) < 1e-6f) return;
    Quaternion q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        SetLocalRotation(localRotation * q);
    else
        SetRotation(q * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    if (glm::length(axis) < 1e-6f) return;
    Quaternion q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point, then the object by the same amount. From (1, 0, 0), 90
    // degrees about Y round the origin ends at (0, 0, -1).
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - Position();
    if (glm::length(d) < 1e-6f) return;
    SetRotation(LookRotation(d, worldUp));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < 1e-6f) return Quaternion(1, 0, 0, 0);
    Vector3 f = glm::normalize(forward);
    // Up cross forward gives right: (0, 1, 0) and (0, 0, 1) give (1, 0, 0).
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along `up`: any right-hand axis will do.
        r = glm::cross(Vector3(1, 0, 0), f);
        if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    // Recomputed from two perpendicular unit vectors, because the given up may be slanted against
    // forward and the matrix must be a pure rotation.
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: the local axes in world space
    return glm::normalize(glm::quat_cast(m));
}

} // namespace engine
