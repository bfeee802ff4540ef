/*
 * Keeps one ability button in step with its stored charge and refills it by a countdown once it is
 * empty. OnEnable copies the store into abilityCount and starts a refill if nothing is left;
 * StartCooldown spends a charge or, on an empty button, leads up to the reward panel. Both go
 * through BeginRefill, which keeps a single RefillRoutine running. The store is the lasting value
 * and abilityCount the copy that the button shows and tests, so a change to the store reaches the
 * button at its next activation, spend or completed refill.
 */
#include "antagonists/ability_timer.h"

#include "engine/core/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/constants.h"

#include <algorithm>
#include <string>

[[maybe_unused]] static const bool abilityNames = engine::RegisterEnum<AbilityTimer::Ability>({
    {"Laugh", AbilityTimer::Ability::Laugh},
    {"Freeze", AbilityTimer::Ability::Freeze},
    {"Shock", AbilityTimer::Ability::Shock},
    {"Throw", AbilityTimer::Ability::Throw},
});

VREX_REFLECT(AbilityTimer) {
    t.Base<engine::Behaviour>();
    t.Field("ability", &AbilityTimer::ability);
    t.Field("timerFill", &AbilityTimer::timerFill);
    t.Field("disabledImage", &AbilityTimer::disabledImage);
    t.Field("button", &AbilityTimer::button);
    t.Field("cooldown", &AbilityTimer::cooldown);
    t.Field("abilityCount", &AbilityTimer::abilityCount);
    t.Field("abilityCountText", &AbilityTimer::abilityCountText);
    t.Field("adIcon", &AbilityTimer::adIcon);
    t.Field("rewardPanel", &AbilityTimer::rewardPanel);
    t.Field("runCooldownOnStart", &AbilityTimer::runCooldownOnStart);
    t.Field("abilityEmpty", &AbilityTimer::abilityEmpty);
    t.Method("StartCooldown", &AbilityTimer::StartCooldown);
    t.Method("ResetCooldown", &AbilityTimer::ResetCooldown);
}

namespace {
void Show(const engine::Handle<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}
} // namespace

int AbilityTimer::StoredCharge() const {
    switch (ability) {
    case Ability::Laugh:
        return Constants::LaughAbilityCount();
    case Ability::Freeze:
        return Constants::FreezeAbilityCount();
    case Ability::Shock:
        return Constants::ShockAbilityCount();
    case Ability::Throw:
        return Constants::ThrowAbilityCount();
    }
    return 0;
}

void AbilityTimer::SetStoredCharge(int count) {
    switch (ability) {
    case Ability::Laugh:
        Constants::SetLaughAbilityCount(count);
        break;
    case Ability::Freeze:
        Constants::SetFreezeAbilityCount(count);
        break;
    case Ability::Shock:
        Constants::SetShockAbilityCount(count);
        break;
    case Ability::Throw:
        Constants::SetThrowAbilityCount(count);
        break;
    }
}

void AbilityTimer::ShowCount() {
    if (engine::Text* text = abilityCountText.Get()) text->SetText(std::to_string(abilityCount));
}

void AbilityTimer::SetFill(float fill) {
    // Clamped because the summed steps can round to slightly more than 1.
    if (engine::Image* image = timerFill.Get()) image->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

float AbilityTimer::Fill() const {
    const engine::Image* image = timerFill.Get();
    return image ? image->fillAmount : 0;
}

void AbilityTimer::Awake() {
    if (!button) button.Reset(GetComponent<engine::Button>());
}

void AbilityTimer::OnEnable() {
    abilityCount = StoredCharge();
    ShowCount();
    if (abilityCount > 0) return;
    runCooldownOnStart = true;
    BeginRefill();
    if (abilityCount == 0) Show(disabledImage, true);
}

void AbilityTimer::BeginRefill() {
    if (abilityCount == 0) Show(disabledImage, true);
    // Stops the earlier countdown first, so two of them cannot run on the same button. A restart
    // begins again from the full cooldown.
    StopCoroutine(_AbilityCooldown);
    _AbilityCooldown = {};
    // An inactive button runs no refill; its next activation starts one.
    if (gameObject().ActiveInHierarchy()) _AbilityCooldown = StartCoroutine(RefillRoutine());
}

engine::Routine AbilityTimer::RefillRoutine() {
    // At least one frame passes, so a refill of no time cannot finish before the charge it
    // replaces has been spent, and a restart never recurses within one frame.
    co_await engine::WaitForNextFrame();
    int t = cooldown;
    SetFill(0);
    while (t > 0) {
        co_await engine::WaitForSeconds(1);
        --t;
        // Reached only with a cooldown above 0, so the division holds. A cooldown of 3 moves the
        // fill through 0, 1/3, 2/3 and 1.
        SetFill(Fill() + 1.0f / static_cast<float>(cooldown));
    }
    SetFill(1);
    Show(disabledImage, false);
    abilityEmpty = false;
    // Adds to an empty store only: a charge that arrived during the countdown stays at 1 and does
    // not become 2.
    if (StoredCharge() <= 0) SetStoredCharge(StoredCharge() + 1);
    // The count always follows the store: a charge stored meanwhile (a rewarded refill, the
    // throw ability's start) would otherwise leave the button showing 0 and refilling forever.
    abilityCount = StoredCharge();
    ShowCount();
    if (StoredCharge() <= 0) BeginRefill();
}

void AbilityTimer::StartCooldown() {
    // An empty press spends nothing, so the store is not driven below 0 from here.
    if (abilityCount <= 0) {
        if (abilityEmpty)
            Show(rewardPanel, true);
        else
            abilityEmpty = true;
        return;
    }
    // Only the spend of the last charge starts a countdown; going from 3 to 2 starts none. The
    // routine waits a frame before it does anything, so the spend below is complete before a
    // refill can finish.
    if (abilityCount == 1) BeginRefill();
    SetStoredCharge(StoredCharge() - 1);
    abilityCount = StoredCharge();
    ShowCount();
    if (abilityCount == 0) {
        Show(disabledImage, true);
        // Laugh and freeze leave it clear: their next empty spend only notes the empty state.
        if (ability == Ability::Shock || ability == Ability::Throw) abilityEmpty = true;
    }
}

// Sets the shown count to 1 but leaves the store alone, so the caller must store the charge first;
// otherwise the next spend would start from a store that lacks it. A running countdown goes on and
// copies the store again when it ends.
void AbilityTimer::ResetCooldown() {
    Show(disabledImage, false);
    if (engine::Button* b = button.Get()) b->SetInteractable(true);
    Show(adIcon, false);
    Show(rewardPanel, false);
    abilityCount = 1;
    ShowCount();
    SetFill(1);
}
