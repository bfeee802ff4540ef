#pragma once
// The game's typed view of the stored settings, the board of shared run-time flags, and the
// dispatch of rewarded-ad outcomes. Only the static members are used; no code spells these
// keys anywhere else.
#include "engine/core/behaviour.h"

#include <array>
#include <string>

class Constants : public engine::Behaviour {
public:
    static constexpr int defaultCoins = 100;
    static constexpr float defaultVolume = 1.0f;
    static constexpr float defualtSensitivity = 2.0f;
    static constexpr int defaultDeadCounter = 0;
    static constexpr int defaultDifficultyLevel = 1;
    static constexpr int defaultLaughAbilityCount = 1;
    static constexpr int defaultFreezeAbilityCount = 1;
    static constexpr int defaultShockAbilityCount = 1;
    static constexpr int defaultThrowAbilityCount = 1;
    static constexpr const char* levelPref = "Level";
    static constexpr const char* levelStarPrefs = "star";
    static constexpr int totalStars = 3;

    // Shared run-time flags: process-wide, never stored, all false at start.
    static inline bool isPlayerInSafeZone = false;
    static inline bool isStandingInSafeZone = false;
    static inline bool isPlayerInvisible = false;
    static inline bool isAIStunned = false;
    static inline bool isHagwenSleep = false;
    static inline bool isSafeFromHagwen = false;
    static inline bool isSafeFromBrumlok = false;
    static inline bool isSafeFromDog = false;
    static inline bool isAlarmOn = false;

    static constexpr std::array<int, 12> playerLevelExperience{0,    10,   110,   310,   500,   1000,
                                                               2000, 5000, 10000, 15000, 20000, 5000000};

    // ---- typed accessors
    static int CurrentActPlaying();
    static void SetCurrentActPlaying(int act);
    static int TotalActsCompleted();
    // Only a greater value is written: the count never goes down.
    static void SetTotalActsCompleted(int total);
    // False while the tutorial act (-1) is being played, whatever is stored.
    static bool IsTutorialComplete();
    static void SetIsTutorialComplete(bool complete);
    static bool GetObjectiveStatus(int act, int id);
    static void SetObjectiveStatus(int act, int id, int status);
    // True while the cut-scene has not been seen.
    static bool GetCutSceneStatus(int cutscene, int act);
    static void SetCutSceneStatus(int cutscene, int act);
    static int LaughAbilityCount();
    static void SetLaughAbilityCount(int count);
    static int FreezeAbilityCount();
    static void SetFreezeAbilityCount(int count);
    static int ShockAbilityCount();
    static void SetShockAbilityCount(int count);
    static int ThrowAbilityCount();
    static void SetThrowAbilityCount(int count);
    static float Volume();
    static void SetVolume(float volume);
    static float Sensitivity();
    static void SetSensitivity(float sensitivity);
    static int PlayerDeadCount();
    static void SetPlayerDeadCount(int count);
    static bool PlayedGameOnce();
    static void SetPlayedGameOnce(bool played);
    static bool IsElectricBoxUnlocked();
    // True writes 1; false writes nothing. The store is saved either way.
    static void SetIsElectricBoxUnlocked(bool unlocked);
    static int Coins();
    static void SetCoins(int coins);
    static int DifficultyLevel();
    static void SetDifficultyLevel(int level);

    // ---- level progress: unlocked levels, stars and experience
    static bool isUnLockAll();
    static bool isLevelLocked(int levelNum);
    static bool UnlockNextLevel(int levelNum);
    static int GetLevelStars(int levelNumber);
    static int setLevelStars(int levelNumber, int stars);
    static int playerXP();
    // Adds to the stored experience.
    static void SetPlayerXP(int add);
    static int playerLevel();
    static bool isXpReached(int xplevel);

    // ---- operations
    static void DeletePrefs();
    static void RewardedAd(const std::string& _rewardType, int _reward);
    static void RewardedAdFailedShow(const std::string& _rewardType, int _reward, bool UserClosedAd);
};
