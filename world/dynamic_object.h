#pragma once
// Doors, drawers, levers, valves and movable objects. Only what the interaction prompts and the
// antagonists' door trigger use is here; the dragging and the keyed locks come with their own work.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

#include <string>

namespace engine {
class Animation;
class AudioClip;
} // namespace engine

class DynamicObject : public engine::Behaviour {
public:
    enum class Type_Dynamic { Door = 0, Drawer = 1, Lever = 2, Valve = 3, MovableInteract = 4 };
    enum class Type_Use { Normal = 0, Locked = 1, Jammed = 2 };
    enum class Type_Interact { Mouse = 0, Animation = 1 };
    enum class Type_Key { Inventory = 0, Script = 1 };

    Type_Dynamic dynamicType = Type_Dynamic::Door;
    Type_Use useType = Type_Use::Normal;
    Type_Interact interactType = Type_Interact::Mouse;
    Type_Key keyType = Type_Key::Inventory;
    // The item database ID of the key, for a key held in the inventory.
    int keyID = -1;
    // Given by a script, for the other kind of key.
    bool hasKey = false;

    engine::Handle<engine::Animation> m_Animation;
    std::string useAnim;
    engine::Handle<engine::AudioClip> Open;
    engine::Handle<engine::AudioClip> LeverUpSound;
    float m_Volume = 1;

    bool isHeld = false;
    bool isOpened = false;

    bool CheckHasKey();
    void UseObject_ForNpc();

    void Awake() override;

private:
    engine::Routine LeverSound();
};
