#pragma once
// A card reader worked with the use key: it grants access when the player carries the keycard,
// and otherwise shows its refusal for two seconds, during which further uses are ignored.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/i_saveable.h"

#include <string>

namespace engine {
class AudioClip;
class Text;
} // namespace engine
class Inventory;

class KeycardLock : public engine::Behaviour, public ISaveable {
public:
    engine::Handle<Inventory> inventory;
    int keycardID = -1;
    bool removeCard = false;
    engine::Handle<engine::Text> resultTexts;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color GrantedColor{0, 1, 0, 1};
    engine::Color DeniedColor{1, 0, 0, 1};
    std::string NormalText;
    std::string GrantedText;
    std::string DeniedText;
    engine::Handle<engine::AudioClip> accessGranted;
    engine::Handle<engine::AudioClip> accessDenied;
    float volume = 1;
    engine::EventList OnAccessGranted;
    engine::EventList OnAccessDenied;
    bool granted = false;
    bool denied = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void UseObject();
    void CompleteObjective(int index);

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

private:
    void Show(const std::string& text, const engine::Color& color);
    void ComeUpGranted();
    engine::Routine AccessDenied();
};
