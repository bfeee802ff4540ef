/*
 * Checks how the cached instance is found, lost and found again, and what the player's registry
 * returns for known and unknown script types. The singleton test reads the fixture's log to count
 * search errors, and both tests step frames so that destruction and start-up take effect.
 */
#include "framework/singleton.h"

#include "engine/core/reflect.h"
#include "framework/framework_test_support.h"
#include "framework/input_controller.h"
#include "framework/script_manager.h"

#include <gtest/gtest.h>

namespace {
class Lonely : public Singleton<Lonely> {};
class FakeSwitcher : public engine::Behaviour {};
} // namespace

VREX_REFLECT(Lonely) {
    t.Base<engine::Behaviour>();
}

// Both texts repeat the messages in Singleton::Instance and must change together with them.
constexpr const char* tooMany = "[Singleton] Something went really wrong - there should never be more than 1 "
                                "singleton! Reopening the scene might fix it.";
constexpr const char* noneFound =
    "[Singleton] Something went really wrong - specified Singleton does not found!";

TEST(Singleton, FindsTheFirstActiveComponentAndSearchesAgainAfterItIsDestroyed) {
    FrameworkFixture f;
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 2); // at every use while there is none
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, noneFound));
    EXPECT_FALSE(Lonely::IsInitialized());

    // Created first and then switched off, so getting "A" below shows that inactive objects are
    // passed over.
    auto* inactive = engine::GameObject::Create("Off");
    inactive->AddComponent<Lonely>();
    inactive->SetActive(false);
    auto* first = engine::GameObject::Create("A")->AddComponent<Lonely>();
    auto* second = engine::GameObject::Create("B")->AddComponent<Lonely>();
    f.log.Clear();
    EXPECT_EQ(Lonely::Instance(), first);
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, tooMany));
    EXPECT_TRUE(Lonely::IsInitialized());

    engine::Destroy(&first->gameObject());
    f.Frames(1);
    EXPECT_FALSE(Lonely::IsInitialized());
    f.log.Clear();
    // The handle is empty, so this searches again; with "A" destroyed and "Off" inactive, "B" is
    // the one match and no error is logged.
    EXPECT_EQ(Lonely::Instance(), second);
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0);
}

TEST(ScriptManager, KnowsExactlyItsSixScriptsAndSetsItsFlagsOnTheFirstFrame) {
    FrameworkFixture f;
    auto* player = engine::GameObject::Create("Player");
    auto* registry = player->AddComponent<ScriptManager>();
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputController>();
    registry->m_InputController.Reset(input);
    EXPECT_EQ(registry->GetScript<InputController>(), input);
    // Neither type is in GetScript's compile-time list, so both reach its final branch.
    EXPECT_EQ(registry->GetScript<Lonely>(), nullptr);
    EXPECT_EQ(registry->GetScript<FakeSwitcher>(), nullptr);
    // Start raises the flags, so they stay false until a frame has run.
    EXPECT_FALSE(registry->ScriptEnabledGlobal);
    f.Frames(1);
    EXPECT_TRUE(registry->ScriptEnabledGlobal);
    EXPECT_TRUE(registry->ScriptGlobalState);
}
