/*
 * Shows a tip as soon as the component is enabled and replaces it at a fixed interval by invoking
 * ChangeTip by name. ChangeTip takes its index from GetTipNumber, which records drawn indices in
 * tipsCache, and Update ends the repetition once the text object is inactive.
 */
#include "framework/tips_manager.h"

#include "engine/core/reflect.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <random>

VREX_REFLECT(TipsManager) {
    using T = TipsManager;
    t.Base<engine::Behaviour>();
    t.Field("Tips", &T::Tips);
    t.Field("TipsText", &T::TipsText);
    t.Field("TipPrefix", &T::TipPrefix);
    t.Field("TipTime", &T::TipTime);
    t.Field("tipsCache", &T::tipsCache);
    t.Method("ResetInvoke", &T::ResetInvoke);
    t.Method("ChangeTip", &T::ChangeTip);
}

void TipsManager::OnEnable() {
    ResetInvoke();
}

void TipsManager::ResetInvoke() {
    ChangeTip();
    InvokeRepeating("ChangeTip", TipTime, TipTime);
}

void TipsManager::Update() {
    auto* text = TipsText.Get();
    if (text && !text->gameObject().ActiveInHierarchy()) CancelInvoke();
}

void TipsManager::ChangeTip() {
    // With no tips there is nothing to show; drawing one would read past the list.
    if (Tips.empty()) return;
    const std::string& tip = Tips[static_cast<std::size_t>(GetTipNumber())];
    if (auto* text = TipsText.Get()) text->SetText(TipPrefix.empty() ? tip : TipPrefix + ": " + tip);
}

// With three tips and a cache of {2, 0}, drawing 2 again returns 0 and leaves the cache alone.
// Once three indices are cached, the next call empties the cache and returns 0 without recording
// it.
int TipsManager::GetTipNumber() {
    if (tipsCache.size() >= Tips.size()) {
        tipsCache.clear();
        return 0;
    }
    static std::mt19937 random{std::random_device{}()};
    int count = static_cast<int>(Tips.size());
    int drawn = std::uniform_int_distribution<int>(0, count - 1)(random);
    if (std::find(tipsCache.begin(), tipsCache.end(), drawn) != tipsCache.end()) return 0;
    tipsCache.push_back(drawn);
    return drawn;
}
