#pragma once
// A numeric keypad: its buttons type the code digit by digit, delete and confirm it; the right
// code grants access for good, a wrong one shows its refusal for a second and clears the entry.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/i_saveable.h"

#include <string>

namespace engine {
class AudioClip;
class Material;
class MeshRenderer;
class TextMesh;
} // namespace engine

class Keypad : public engine::Behaviour, public ISaveable {
public:
    static constexpr int kDelete = 10;
    static constexpr int kConfirm = 11;
    static constexpr const char* kGrantedKey = "KeyPadAccessGranted";

    engine::Handle<engine::MeshRenderer> LedRed;
    engine::Handle<engine::MeshRenderer> LedGreen;
    engine::Handle<engine::Material> LedGreenOn;
    engine::Handle<engine::Material> LedOff;
    int AccessCode = 0;
    engine::Handle<engine::TextMesh> AccessCodeText;
    engine::Handle<engine::TextMesh> textRenderer;
    engine::Handle<engine::AudioClip> enterCode;
    engine::Handle<engine::AudioClip> accessGranted;
    engine::Handle<engine::AudioClip> accessDenied;
    engine::EventList OnAccessGranted;
    engine::EventList OnAccessDenied;
    std::string numberInsert;
    bool confirmCode = false;
    bool enableInsert = true;
    bool m_accessGranted = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void InsertCode(int number);
    void CompleteObjective(int index);
    // The granted look without events or sounds (a restored grant).
    void SetAccessGranted();

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

private:
    void Display(const std::string& text, const engine::Color& color);
    void LedsGranted();
    void PlayHere(engine::AudioClip* clip);
    engine::Routine WaitGranted();
    engine::Routine WaitDenied();
};
