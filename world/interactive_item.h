#pragma once
// A usable world item: what it is, how it is examined, the message it shows and what happens
// to it once used or picked up.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "framework/i_saveable.h"
#include "player/custom_item_data.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine
class TriggerObjective;

class InteractiveItem : public engine::Behaviour, public ISaveable {
public:
    enum class Type {
        OnlyExamine = 0,
        GenericItem = 1,
        InventoryItem = 2,
        ArmsItem = 3,
        BackpackExpand = 4,
        InteractObject = 5
    };
    enum class ExamineType { None = 0, Object = 1, AdvancedObject = 2, Paper = 3 };
    enum class MessageType { None = 0, Hint = 1, PickupHint = 2, Message = 3, ItemName = 4 };
    enum class ExamineRotate { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    enum class DisableType { Disable = 0, Destroy = 1, None = 2 };

    // One key tip of a hint: an input name and the text shown beside its key.
    struct MessageTip {
        std::string InputString;
        std::string KeyMessage;
    };

    // The player's sound-effect source, taken when the scene begins.
    engine::Handle<engine::AudioSource> audioSource;
    Type ItemType = Type::GenericItem;
    ExamineType examineType = ExamineType::None;
    MessageType messageType = MessageType::None;
    std::string ItemName;
    std::string Message;
    float MessageTime = 3;
    std::vector<MessageTip> MessageTips;
    int Amount = 1;
    bool pickupSwitch = false;
    bool markLightObject = false;
    bool showItemName = false;
    int WeaponID = 0;
    int InventoryID = 0;
    int BackpackExpand = 0;
    std::string CustomTag;
    std::string CustomValue;
    std::string CustomPath;
    CustomItemData customData;
    ExamineRotate examineRotate = ExamineRotate::Both;
    float ExamineDistance = 0.5f;
    bool faceToCamera = false;
    engine::Vector3 faceRotation{0, 0, 0};
    std::string paperReadText;
    int textSize = 14;
    bool isExamined = false;
    bool examineCollect = false;
    bool enableCursor = false;
    bool floatingIconEnabled = true;
    DisableType disableType = DisableType::Disable;
    engine::Handle<engine::AudioClip> PickupSound;
    engine::Handle<engine::AudioClip> ExamineSound;
    float Volume = 1;
    // The pick-up fires the objective trigger on the item's object.
    bool objectiveWorkOnPicking = false;
    // Or one placed elsewhere, fired when `triggerObjectiveOnPick` is set.
    engine::Handle<TriggerObjective> objectiveTrigger;
    bool triggerObjectiveOnPick = false;

    void Awake() override;
    void Start() override;
    void CreateCustomData();
    void UseObject();
    // false hides the world item; true does nothing.
    void DisableObject(bool state);

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

private:
    bool objectiveFired = false;
};
