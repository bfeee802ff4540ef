#pragma once
// The on-screen control layout editor.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class UICustomization : public engine::Behaviour {
public:
    static UICustomization* Instance() { return instance.Get(); }
    void Awake() override { instance.Reset(this); }
    // Stores the edited layout and closes the editor.
    void SaveData();

private:
    static inline engine::Handle<UICustomization> instance;
};
