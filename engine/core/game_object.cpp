/*
 * An object owns its components and keeps both its own active flag and its effective state, which
 * also depends on its parents and its scene. SetActive updates the effective state of the whole
 * subtree, then hands the changed objects to the runtime in one list. Messages find methods by
 * name through reflection. Since a receiver may destroy or move objects, delivery works on lists
 * taken beforehand and checks what is still alive before each further step.
 */
#include "engine/core/game_object.h"

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

#include <algorithm>
#include <array>

namespace engine {

GameObject* GameObject::Create(std::string name) {
    return Runtime::Current().CreateObject(std::move(name));
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    return Runtime::Current().CreateObject(std::move(name), &scene);
}

// The transform is wired by hand and put first, without AttachComponent, so the runtime gets no
// OnComponentAdded for it. The plain pointer stays valid when the vector grows, because only the
// owning pointers move.
GameObject::GameObject(std::string n, Scene* s, bool templ) : isTemplate(templ), scene(s) {
    name = std::move(n);
    auto t = std::unique_ptr<Transform>(new Transform());
    t->owner = this;
    t->componentClass = &ComponentClass::Of<Transform>();
    transformComponent = t.get();
    // Room for the transform and the few components most objects carry, in one allocation.
    components.reserve(4);
    components.push_back(std::move(t));
}

// The loop fixes the order, which a vector's own destructor leaves open. The transform sits first
// in the list, so it is still there while the others are destroyed.
GameObject::~GameObject() {
    // Components go last-first, the transform with them.
    while (!components.empty())
        components.pop_back();
}

void GameObject::SetLayer(int l) {
    if (l < 0 || l > 31) {
        Log::ErrorF(
            "A game object can only be in one layer. The layer needs to be in the range [0...31], not {}", l);
        return;
    }
    layer = l;
}

// Appends parents before their children. With A on, B below it off and C below B on, waking A
// lists only A: B passes false down, so C stays inactive. The walk goes on below an object whose
// own state did not change.
void GameObject::UpdateActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
    bool now = parentActive && activeSelf && !isTemplate && scene && scene->loaded;
    if (now != activeInHierarchy) {
        activeInHierarchy = now;
        changed.push_back(this);
    }
    for (Transform* c : transformComponent->Children())
        c->gameObject().UpdateActiveInHierarchy(now, changed);
}

// Under an inactive parent only the flag changes: the list stays empty, the runtime is not called,
// and the flag counts once the parent becomes active. A template likewise just stores it.
void GameObject::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    if (isTemplate) return;
    Transform* parent = transformComponent->Parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy : true;
    std::vector<GameObject*> changed;
    UpdateActiveInHierarchy(parentActive, changed);
    if (changed.empty()) return;
    Runtime& rt = Runtime::Current();
    if (on)
        rt.Activate(changed);
    else
        rt.Deactivate(changed);
}

// On an object that is already off the first call does nothing and the second turns it on.
void GameObject::Restart() {
    SetActive(false);
    SetActive(true);
}

// Owner and class are set before the runtime hears of the component. Without a current runtime it
// is attached with no notice. The object keeps ownership; the returned pointer only refers to it.
Component* GameObject::AttachComponent(std::unique_ptr<Component> c, const ComponentClass& cls) {
    c->owner = this;
    c->componentClass = &cls;
    Component* raw = c.get();
    components.push_back(std::move(c));
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->OnComponentAdded(*raw);
    return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.addComponent) {
        Log::ErrorF("'{}' is not a component type and can't be added to '{}'", type.name, name);
        return nullptr;
    }
    return type.addComponent(*this);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type) {
        Log::ErrorF("Can't add component '{}' to '{}': no such type", typeName, name);
        return nullptr;
    }
    return AddComponent(*type);
}

// The first match in component order wins, derived types included. An unknown type name gives null
// without a log line, unlike AddComponent.
Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* wanted = TypeRegistry::Get().Find(typeName);
    if (!wanted) return nullptr;
    for (auto& c : components) {
        const TypeInfo* t = c->Type();
        if (t && t->IsA(wanted)) return c.get();
    }
    return nullptr;
}

int GameObject::DeliverMessage(std::string_view method, const Value& arg) {
    // The receivers as they are now: components added by a receiver go unvisited this time.
    // A receiver may destroy this object or its components; once anything has died, each
    // remaining one is checked before it is called.
    constexpr std::size_t kInline = 8;
    // Up to eight components need no heap allocation; a ninth switches to the vector.
    std::array<Component*, kInline> inlineList;
    std::vector<Component*> longList;
    const std::size_t count = components.size();
    Component** list = inlineList.data();
    if (count > kInline) {
        longList.resize(count);
        list = longList.data();
    }
    for (std::size_t i = 0; i < count; ++i)
        list[i] = components[i].get();

    int reached = 0;
    // Held from the first call on when more may follow: through it, not through `this`, a
    // later step learns whether this object is gone.
    std::shared_ptr<detail::Anchor> self;
    std::uint64_t deaths = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Before the first call nothing can have died since the list was taken. Past it, self is
        // set, because reaching another step means one was still to come when the first call was
        // made.
        if (reached > 0 && Object::DestroyedCount() != deaths) {
            if (!self->target) break;
            // Compares addresses only, since the listed component may already be freed. If A's
            // call kills B, B is skipped and C after it still gets the message.
            auto owned = [c](const std::unique_ptr<Component>& x) { return x.get() == c; };
            if (std::none_of(components.begin(), components.end(), owned)) continue;
        }
        const TypeInfo* type = c->Type();
        if (!type) continue;
        const MethodInfo* m = type->FindMethod(method);
        if (!m) continue;
        ++reached;
        if (!self && i + 1 < count) self = GetAnchor();
        // Read just before the call, so a death during it shows at the next step. Skipping a
        // component leaves the old count, so the ones after it are checked as well.
        deaths = Object::DestroyedCount();
        InvokeMethod(*c, *type, *m, arg, nullptr);
    }
    return reached;
}

namespace {
// Numbers are not reused: if a receiver of message 1 sends message 2, the current number returns
// to 1 afterwards, and the next message is 3.
std::uint64_t messageCount = 0;
std::uint64_t currentMessage = 0;
// A receiver may send a message of its own; the outer one's number comes back when it ends.
struct MessageNumber {
    std::uint64_t outer = currentMessage;
    MessageNumber() { currentMessage = ++messageCount; }
    ~MessageNumber() { currentMessage = outer; }
};
} // namespace

std::uint64_t GameObject::CurrentMessage() {
    return currentMessage;
}

void GameObject::SendMessage(std::string_view method, const Value& arg, MessageOptions options) {
    MessageNumber number;
    // An inactive object counts as having no receiver. After delivery only locals and parameters
    // are used, because the object may be gone.
    int reached = activeInHierarchy ? DeliverMessage(method, arg) : 0;
    if (reached == 0 && options == MessageOptions::RequireReceiver)
        Log::ErrorF("SendMessage {} has no receiver!", method);
}

void GameObject::SendMessageUpwards(std::string_view method, const Value& arg, MessageOptions options) {
    MessageNumber number;
    // The chain as it is now: a receiver may destroy or move its object, or an ancestor.
    std::vector<Handle<GameObject>> chain;
    for (Transform* t = transformComponent; t; t = t->Parent())
        chain.emplace_back(&t->gameObject());
    int reached = 0;
    // An inactive object is passed over but does not end the climb, so active ancestors above it
    // are still reached.
    for (auto& h : chain)
        if (GameObject* g = h.Get(); g && g->activeInHierarchy) reached += g->DeliverMessage(method, arg);
    if (reached == 0 && options == MessageOptions::RequireReceiver)
        Log::ErrorF("SendMessage {} has no receiver!", method);
}

// Goes depth first, a parent before its children. An inactive object ends its whole branch.
void GameObject::BroadcastMessage(std::string_view method, const Value& arg, MessageOptions options) {
    MessageNumber number;
    int reached = 0;
    // Handles: a receiver may destroy its object, a sibling or an ancestor at any point.
    std::function<void(const Handle<GameObject>&)> walk = [&](const Handle<GameObject>& h) {
        GameObject* g = h.Get();
        if (!g || !g->activeInHierarchy) return;
        reached += g->DeliverMessage(method, arg);
        // Looked up again because the delivery may have destroyed the object. The children are
        // listed only now, so those its own receivers added are visited, while those added later
        // during the loop are not.
        if (!(g = h.Get())) return;
        std::vector<Handle<GameObject>> children;
        for (Transform* c : g->transform().Children())
            children.emplace_back(&c->gameObject());
        for (auto& c : children)
            walk(c);
    };
    walk(Handle<GameObject>(this));
    if (reached == 0 && options == MessageOptions::RequireReceiver)
        Log::ErrorF("BroadcastMessage {} has no receiver!", method);
}

// Only the scene pointers change here; the effective active state, which depends on the scene
// being loaded, is not recomputed.
void GameObject::SetSceneRecursive(Scene* s) {
    scene = s;
    for (Transform* c : transformComponent->Children())
        c->gameObject().SetSceneRecursive(s);
}

} // namespace engine
