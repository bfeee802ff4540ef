#pragma once
// A yes/no popup that opens the privacy policy.

#include "engine/core/behaviour.h"

class PrivacyPolicy : public engine::Behaviour {
public:
    void btnYes();
    void btnNo();
};
