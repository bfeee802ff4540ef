#pragma once
// The player's aim and use: each frame the use key acts on the object aimed at in the previous
// frame, then a ray through the centre of the view finds what is aimed now, with its prompts and
// crosshair. `Interact` is the pick-up and use road of the whole game.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/key_code.h"

#include <string>

namespace engine {
class Camera;
class Image;
class Sprite;
} // namespace engine
class InputController;
class Vrex_GameManager;
class ItemSwitcher;
class Inventory;
class DynamicObject;
class InteractiveItem;
class UIObjectInfo;

class InteractManager : public engine::Behaviour {
public:
    engine::Handle<InputController> inputManager;
    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<ItemSwitcher> itemSelector;
    engine::Handle<Inventory> inventory;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<DynamicObject> dynamicObj;
    engine::Handle<InteractiveItem> interactItem;
    // The aimed object's title and use text, when it has its own.
    engine::Handle<UIObjectInfo> objectInfo;
    float RaycastRange = 3;
    int cullLayers = ~0;
    std::string InteractLayer = "Interact";
    engine::Handle<engine::Sprite> defaultCrosshair;
    engine::Handle<engine::Sprite> interactCrosshair;
    engine::Handle<engine::Sprite> default_interactCrosshair;
    engine::Handle<engine::Image> CrosshairUI;
    int crosshairSize = 5;
    int interactSize = 10;
    std::string PickupHintFormat = "You have taken a {0}";
    std::string TakeText = "Take";
    std::string UseText = "Use";
    std::string UnlockText = "Unlock";
    std::string GrabText = "Grab";
    std::string DragText = "Drag";
    std::string ExamineText = "Examine";
    std::string RemoveText = "Remove";
    int default_interactSize = 10;
    int default_crosshairSize = 5;
    bool isHeld = false;
    bool inUse = false;
    engine::Handle<engine::GameObject> RaycastObject;
    engine::Handle<engine::GameObject> LastRaycastObject;
    engine::KeyCode UseKey = engine::KeyCode::None;
    engine::KeyCode PickupKey = engine::KeyCode::None;
    std::string RaycastTag;
    bool isPressed = false;
    bool correctLayer = false;
    // What the crosshair was last asked to be: the grab tool and the examine hide it.
    bool crosshairVisible = true;

    // The pick-up and use road: true when the object was used or taken.
    bool Interact(engine::GameObject* InteractObject);
    void InteractEvent(engine::GameObject* obj);
    void CrosshairChange(bool useInteract);
    void ResetCrosshair();
    void CrosshairVisible(bool state);
    bool GetInteractBool() const { return static_cast<bool>(RaycastObject); }

    void Start() override;
    void Update() override;

private:
    void AimStep();
    void ShowPrompts(engine::GameObject& aimed);
    std::string WithKeyName(const std::string& text) const;
    std::string PickupHint(const std::string& text) const;
    void ResetCrosshairCopies();
};
