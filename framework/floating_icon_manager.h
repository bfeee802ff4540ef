#pragma once
// Marks nearby usable objects with HUD icons: an icon is made when the player comes close to a
// candidate the camera can see, kept while near, and removed when far or when the object goes.
// The game manager hides them all while a menu covers the view.

#include "engine/core/game_object.h"
#include "framework/icon_object_pair.h"
#include "framework/singleton.h"

#include <vector>

class Vrex_GameManager;

class FloatingIconManager : public Singleton<FloatingIconManager> {
public:
    engine::Handle<Vrex_GameManager> gameManager;
    std::vector<engine::Handle<engine::GameObject>> FloatingIcons;
    std::vector<IconObjectPair> FloatingIconCache;
    int Layer = ~0;
    engine::Handle<engine::GameObject> FloatingIconTemplate;
    engine::Handle<engine::GameObject> FloatingIconUI;
    float followSmooth = 8;
    float distanceShow = 3;
    float distanceKeep = 4.5f;
    float distanceRemove = 6;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::GameObject> Cam;

    void Awake() override;
    void Update() override;

    bool ContainsFloatingIcon(const engine::GameObject* FollowObject) const;
    // The pair of that object, or null.
    IconObjectPair* GetIcon(const engine::GameObject* FollowObject);
    void SetIconVisible(const engine::GameObject* FollowObject, bool state);
    void SetAllIconsVisible(bool state);

    // Seen from the camera, unhidden, with nothing of the visibility layers in between.
    bool IsVisible(engine::GameObject& object) const;

private:
    void AddIcon(engine::GameObject& object);
    // false when the upkeep must stop for this frame.
    bool KeepIcon(std::size_t index);
    void RemoveIcon(std::size_t index);
    float Distance(const engine::GameObject& object) const;
};
