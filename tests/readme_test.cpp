// The README shows only what works: its scene example loads into the sample data as written,
// the folders it lists are there, and it describes every input file the sample has.
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace engine;
using namespace engine::testing;

namespace {

std::string Readme() {
    auto text = Files::ReadAllText(SourcePath("README.md"));
    return text ? text.Value() : std::string();
}

// The body of the first fenced block that starts with `fence` after `heading`.
std::string Block(const std::string& text, const std::string& heading, const std::string& fence) {
    auto at = text.find(heading);
    if (at == std::string::npos) return {};
    auto open = text.find(fence + "\n", at);
    if (open == std::string::npos) return {};
    open += fence.size() + 1;
    auto close = text.find("```\n", open);
    return close == std::string::npos ? std::string() : text.substr(open, close - open);
}

} // namespace

TEST(Readme, TheSceneExampleLoadsAsWritten) {
    std::string example = Block(Readme(), "### Game data", "```json");
    ASSERT_FALSE(example.empty()) << "the README has a scene example";
    Json json = Json::parse(example, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << example;

    SceneFixture f("data/demo");
    ASSERT_NE(f.rt->LoadSceneFromJson(json, "Example", "README.md"), nullptr);
    f.Frames(2);
    for (auto& e : f.log.Entries())
        EXPECT_EQ(e.level, LogLevel::Info) << e.text;
    GameObject* key = f.rt->Find("CellarKey");
    ASSERT_NE(key, nullptr);
    EXPECT_NE(key->GetComponent("InteractiveItem"), nullptr);
    EXPECT_NE(f.rt->Find("/HUD/UseKey"), nullptr) << "the prefab entry";
}

TEST(Readme, TheFoldersItListsAndTheSampleInputsItDescribe) {
    std::string readme = Readme();
    std::string layout = Block(readme, "## Layout", "```");
    ASSERT_FALSE(layout.empty());
    std::istringstream lines(layout);
    int listed = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        // A line names its folders first ("engine/core", "framework/ player/ ..."), then says
        // what they hold.
        for (std::string word; words >> word && word.find('/') != std::string::npos;) {
            ++listed;
            EXPECT_TRUE(std::filesystem::is_directory(SourcePath(word))) << word;
        }
    }
    EXPECT_GT(listed, 15);

    for (auto& entry : std::filesystem::directory_iterator(SourcePath("data/demo/input")))
        EXPECT_NE(readme.find("data/demo/input/" + entry.path().filename().string()), std::string::npos)
            << entry.path().filename() << " is not described";
}
