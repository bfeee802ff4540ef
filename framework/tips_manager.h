#pragma once
// Rotating tips on the loader scene: a new tip every TipTime seconds, each drawn at most once
// a cycle (a repeat draw shows the first tip instead).
#include "engine/core/behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

class TipsManager : public engine::Behaviour {
public:
    std::vector<std::string> Tips;
    engine::Handle<engine::Text> TipsText;
    std::string TipPrefix;
    float TipTime = 5;
    std::vector<int> tipsCache;

    void OnEnable() override;
    void Update() override;
    void ResetInvoke();
    void ChangeTip();
    int GetTipNumber();
};
