#include "framework/input_controller.h"

#include "framework/framework_test_support.h"

#include <gtest/gtest.h>

using engine::KeyCode;

TEST(InputController, GetInputMatchesTheExactNameAndGivesNoneOtherwise) {
    FrameworkFixture f;
    auto* input = engine::GameObject::Create("Options")->AddComponent<InputController>();
    EXPECT_FALSE(input->HasInputs());
    input->InputsList.emplace_back("Use", KeyCode::E, nullptr);
    input->InputsList.emplace_back("Jump", KeyCode::Space, nullptr);
    EXPECT_TRUE(input->HasInputs());
    EXPECT_EQ(input->Count(), 2);
    EXPECT_EQ(input->GetInput("Use"), KeyCode::E);
    EXPECT_EQ(input->GetInput("Jump"), KeyCode::Space);
    EXPECT_EQ(input->GetInput("use"), KeyCode::None);
    EXPECT_EQ(input->GetInput("Prone"), KeyCode::None);
    EXPECT_TRUE(input->ContainsKey("Space"));
    EXPECT_FALSE(input->ContainsKey("F"));
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0);
}
