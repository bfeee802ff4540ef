/*
 * Runs a locked chest whose unlock moment is kept as text in the stored settings, so the wait goes
 * on while the game is closed. Awake makes sure a readable moment is stored, copies it to
 * targetDate and starts Timer, which calls CompareTimes about once a second until that moment has
 * passed. GetReward stores a new moment and starts the loop again. targetDate links these steps,
 * so it has to be set before Timer starts.
 */
#include "flow/chest_by_time.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/input/cursor.h"
#include "engine/storage/application.h"
#include "engine/storage/stored_settings.h"
#include "framework/vrex_game_manager.h"

#include <charconv>
#include <cmath>
#include <string>

VREX_REFLECT(ChestByTime) {
    t.Base<engine::Behaviour>();
    t.Field("rewardCash", &ChestByTime::rewardCash);
    t.Field("timeInHours", &ChestByTime::timeInHours);
    t.Field("lockedObject", &ChestByTime::lockedObject);
    t.Field("unlockedObject", &ChestByTime::unlockedObject);
    t.Field("cashDisplayerText", &ChestByTime::cashDisplayerText);
    t.Field("hours", &ChestByTime::hours);
    t.Field("min", &ChestByTime::min);
    t.Field("sec", &ChestByTime::sec);
    t.Field("chestInfo", &ChestByTime::chestInfo);
    t.Field("recievedCash", &ChestByTime::recievedCash);
    t.Field("time", &ChestByTime::time);
    t.Field("clearPrefs", &ChestByTime::clearPrefs);
    t.Method("GetReward", &ChestByTime::GetReward);
}

namespace {
constexpr const char* unlockKey = "UnlockChestTime";
constexpr std::int64_t ticksPerSecond = 10'000'000;

// Gives nothing unless the text is one whole number that FromBinary accepts. Empty or overflowing
// text shows up in ec, while the end check refuses leftovers: "-1x" parses as -1 but stops before
// the x.
std::optional<engine::DateTime> Stored() {
    const std::string text = engine::StoredSettings::GetString(unlockKey, "");
    std::int64_t binary = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return engine::DateTime::FromBinary(binary);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}
} // namespace

void ChestByTime::Awake() {
    // Inside the development editor only; a built game never wipes the player's settings.
    if (engine::Application::isEditor && clearPrefs) engine::StoredSettings::DeleteAll();
    if (!engine::StoredSettings::HasKey(unlockKey)) {
        StoreNextUnlock();
    } else if (!Stored()) {
        engine::Log::Error("[Chest] the stored unlock time " +
                           engine::DataJson::Quote(engine::StoredSettings::GetString(unlockKey, "")) +
                           " is not a moment; the chest starts a new wait");
        StoreNextUnlock();
    }
    targetDate = Stored();
    // The locked look comes before Timer, whose first check runs inside StartCoroutine; the other
    // way round, a chest already due would open and then be shown locked again.
    Show(lockedObject, true);
    Show(unlockedObject, false);
    StartCoroutine(Timer());
}

// The panel opens during play, where the pointer is locked at the centre: its buttons need it
// free, and play needs it back when the panel closes.
void ChestByTime::OnEnable() {
    freedPointer = engine::Cursor::LockState() == engine::CursorLockMode::Locked;
    if (freedPointer) Vrex_GameManager::SetCursorShown(true);
}

void ChestByTime::OnDisable() {
    // A pointer that was already free when the panel opened stays free when it closes.
    if (!freedPointer) return;
    freedPointer = false;
    Vrex_GameManager::SetCursorShown(false);
}

// The wait is added to the binary form as ticks: 30 hours is 108000 s, or 1,080,000,000,000 ticks.
// If the sum is not a valid date, the present moment is stored instead.
void ChestByTime::StoreNextUnlock() {
    const engine::DateTime now = clock();
    const auto wait = static_cast<std::int64_t>(std::llround(timeInHours * 3600.0)) * ticksPerSecond;
    const std::optional<engine::DateTime> unlock = engine::DateTime::FromBinary(now.ToBinary() + wait);
    engine::StoredSettings::SetString(unlockKey, std::to_string((unlock ? *unlock : now).ToBinary()));
    targetDate = unlock ? unlock : now;
}

engine::Routine ChestByTime::Timer() {
    while (!CompareTimes())
        co_await engine::WaitForSecondsRealtime(1);
}

// Both moments are cut to whole seconds and the comparison is strict, so at equality the chest
// still reads 0 : 0 : 0 and opens at a check in a later second.
bool ChestByTime::CompareTimes() {
    currentDate = clock();
    const std::time_t now = currentDate->SecondsSinceEpoch();
    const std::time_t target = targetDate ? targetDate->SecondsSinceEpoch() : now;
    const std::string cash = std::to_string(rewardCash);
    if (target < now) {
        Show(lockedObject, false);
        Show(unlockedObject, true);
        SetText(chestInfo, "Get " + cash + " cash Now.");
        SetText(recievedCash, "Recieve " + cash + " cash");
        SetText(cashDisplayerText, cash + " $");
        return true;
    }
    // The whole hours, days included: a wait of 30 hours reads 30, not 6.
    const long long left = static_cast<long long>(target - now);
    // With 89939 s left this gives 24, then 1498 % 60 = 58, then 59, without zero padding.
    const std::string h = std::to_string(left / 3600), m = std::to_string(left / 60 % 60),
                      s = std::to_string(left % 60);
    SetText(hours, h);
    SetText(min, m);
    SetText(sec, s);
    SetText(chestInfo, "Get " + cash + " cash in " + h + " : " + m + " : " + s + " .");
    return false;
}

void ChestByTime::GetReward() {
    engine::Log::Error("Add Cash Here. Cash To Add is = " + std::to_string(rewardCash));
    // The new moment must be stored before Timer restarts, or its first check would meet the old
    // target and open the chest at once. Stopping the coroutines first keeps a single loop
    // running.
    StoreNextUnlock();
    Show(lockedObject, true);
    Show(unlockedObject, false);
    StopAllCoroutines();
    StartCoroutine(Timer());
}
