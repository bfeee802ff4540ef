/*
 * Drives the static ConfigManager against real files in a temporary folder, then the Parser
 * conversions, then ConfigHandler as a component on game objects. The manager's state is
 * process-wide, so the config and handler tests start from a ConfigFixture that clears it and
 * points the data path at a fresh folder. A typical test writes a file, calls SetFilename to load
 * it, and checks the entries, the log or the text left on disk. The handler tests go one level up:
 * activating a game object makes its handler choose a config name and load that file.
 */
#include "framework/config_manager.h"

#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder_test.h"
#include "engine/ui/canvas_group.h"
#include "framework/config_handler.h"
#include "framework/framework_test_support.h"
#include "framework/parser.h"
#include "framework/vrex_game_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>

using Brackwell::Configuration::ConfigManager;
using Brackwell::Helpers::Parser;
using engine::Files;

namespace {
// The base fixture supplies the log and frame stepping that the tests use as f.log and f.Frames.
// This layer adds the folder and clears the manager on both sides of a test, because its static
// dictionary would otherwise carry entries into the next one.
struct ConfigFixture : FrameworkFixture {
    engine::testing_storage::TempFolder folder;
    ConfigFixture() {
        ConfigManager::Reset();
        engine::Application::SetPersistentDataPath(folder.Path());
    }
    // A destructor body runs before the members are destroyed, so the manager and the application
    // drop the path while the folder object still exists.
    ~ConfigFixture() {
        ConfigManager::Reset();
        engine::Application::Reset();
    }
    std::string Path() const { return folder.Path() + "/Data/GameConfig.cfg"; }
    // ASSERT_TRUE needs a void function and returns only from this helper. A failed write marks
    // the test as failed, but its body carries on.
    void WriteFile(const std::string& text) {
        (void)Files::CreateDirectories(folder.Path() + "/Data");
        ASSERT_TRUE(Files::WriteAllTextSafe(Path(), text));
    }
    // Deserialize returns null for an unknown entry. Turning that into a marker text lets one
    // EXPECT_EQ cover both cases and keeps a missing value distinct from an empty one.
    std::string Value(const std::string& section, const std::string& key) {
        const std::string* v = ConfigManager::Deserialize(section, key);
        return v ? *v : "<missing>";
    }
};
} // namespace

TEST(ConfigManager, ReaderTrimsDropsEmptyValuesAndStraysAndMergesRepeats) {
    ConfigFixture f;
    // The input starts with a UTF-8 byte order mark, followed by an entry that stands before any
    // section. Neither may upset the [Input] section below, whose line also has spaces around it.
    f.WriteFile("\xEF\xBB\xBF"
                "Orphan \"x\"\n"
                "\n"
                "  [Input]  \n"
                "  Use   \"  E  \" trailing text\n"
                "Empty \"\"\n"
                "Use \"F\"\n"
                "[Lonely]\n"
                "[]\n"
                "Dropped \"1\"\n"
                "[ Spaced ]\n"
                "Key \"V\"\n"
                "[Input]\n"
                "Jump \"Space\"\n");
    ConfigManager::SetFilename("GameConfig");
    // Use appears twice in the first [Input] block, as E and then as F, and the later value wins.
    // Jump comes from the second [Input] block, so a repeated heading adds to the section instead
    // of replacing it.
    EXPECT_EQ(f.Value("Input", "Use"), "F");
    EXPECT_EQ(f.Value("Input", "Jump"), "Space");
    EXPECT_EQ(f.Value("Input", "Empty"), "<missing>");
    // Lonely has no entries of its own. The Dropped line after it follows the empty heading [], so
    // it must not end up in Lonely either.
    EXPECT_FALSE(ConfigManager::ContainsSection("Lonely"));
    EXPECT_FALSE(ConfigManager::ContainsSection(""));
    // Spaces outside the brackets are trimmed, while those inside belong to the section name.
    EXPECT_EQ(f.Value(" Spaced ", "Key"), "V");
    EXPECT_EQ(ConfigManager::ConfigDictionary.size(), 2u);
    // The key cache follows file order and keeps repeats, so Use is listed twice although the
    // dictionary holds it once. Orphan, Empty and Dropped never reach it.
    EXPECT_EQ(ConfigManager::ConfigKeysCache, (std::vector<std::string>{"Use", "Use", "Key", "Jump"}));
}

TEST(ConfigManager, ALineWithoutAValueIsLoggedAndTheRestStillLoads) {
    ConfigFixture f;
    f.WriteFile("[Input]\nUse \"E\"\nthis line is broken\nJump \"Space\"\n");
    ConfigManager::SetFilename("GameConfig");
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, "line 3"));
    EXPECT_EQ(f.Value("Input", "Use"), "E");
    EXPECT_EQ(f.Value("Input", "Jump"), "Space");
}

TEST(ConfigManager, ABadFileLogsABoundedNumberOfLines) {
    ConfigFixture f;
    std::string text = "[Input]\n";
    // Each pass adds one broken and one good line, giving 5000 of both, so the limit on messages
    // is tested apart from the loading of entries.
    for (int i = 0; i < 5000; ++i)
        text += "broken line " + std::to_string(i) + "\nUse" + std::to_string(i) + " \"E\"\n";
    f.WriteFile(text);
    ConfigManager::SetFilename("GameConfig");
    // The extra message is the summary. It speaks of 4980 more lines, so 20 of the 5000 were
    // logged one by one and the total is 21.
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), ConfigManager::maxErrorLines + 1);
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, "4980 more lines"));
    EXPECT_EQ(ConfigManager::GetSectionKeys("Input"), 5000) << "every good line still loads";
    EXPECT_EQ(f.Value("Input", "Use4999"), "E");
}

TEST(ConfigManager, AFileLargerThanAConfigurationIsRefusedAndTheGameGoesOn) {
    ConfigFixture f;
    f.WriteFile("[Input]\nUse \"E\"\n");
    // 3 GB that take no room on the disk.
    ASSERT_EQ(::truncate(f.Path().c_str(), off_t(3) << 30), 0);
    ConfigManager::SetFilename("GameConfig");
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, "longer than"));
    EXPECT_FALSE(ConfigManager::ContainsSection("Input"));
    ConfigManager::Serialize("Input", "Use", "F");
    EXPECT_EQ(Files::ReadAllText(f.Path()).ValueOr(""), "[Input]\nUse \"F\"\n")
        << "the next write replaces it";
}

TEST(ConfigManager, TheFirstUseOfTheFolderRemovesWritesACrashLeftUnfinished) {
    ConfigFixture f;
    f.WriteFile("[Input]\nUse \"E\"\n");
    std::string folder = f.folder.Path() + "/Data/";
    // The leftover holds a half-written value for the same key as the real file, so the check on
    // Use below also shows that it was not read in its place.
    ASSERT_TRUE(Files::WriteAllTextSafe(folder + ".GameConfig.cfg.tmp-Ab12Cd", "[Input]\nUse \"half"));
    // An unrelated file in the same folder has to survive the cleanup.
    ASSERT_TRUE(Files::WriteAllTextSafe(folder + "notes.txt", "mine"));
    ConfigManager::SetFilename("GameConfig");
    EXPECT_EQ(Files::ListFiles(folder).Value(), (std::vector<std::string>{"GameConfig.cfg", "notes.txt"}));
    EXPECT_EQ(f.Value("Input", "Use"), "E");
}

TEST(ConfigManager, WritesSectionsApartAndValuesWithBreaksAndQuotesReadBackWhole) {
    ConfigFixture f;
    ConfigManager::SetFilename("GameConfig");
    // The keys are given out of alphabetical order, and the expected text below keeps them in the
    // order given.
    ConfigManager::Serialize("Graphic",
                             {{"PostProcessing_Grain", "True"}, {"PostProcessing_Bloom", "False"}});
    // The value mixes both kinds of line break, quotes and a backslash. Each is escaped on disk so
    // that the entry stays on one line and its closing quote can be found.
    ConfigManager::Serialize("Game", "Note", "one\r\ntwo\rthree\nsay \"hi\" \\o/");
    auto text = Files::ReadAllText(f.Path());
    ASSERT_TRUE(text);
    // The second rewrite finds a file that starts with a section line and leads with an empty line.
    EXPECT_EQ(text.Value(), "\n[Graphic]\n"
                            "PostProcessing_Grain \"True\"\n"
                            "PostProcessing_Bloom \"False\"\n"
                            "\n"
                            "[Game]\n"
                            "Note \"one\\r\\ntwo\\rthree\\nsay \\\"hi\\\" \\\\o/\"\n");
    // Without this reset the values could come from memory. Loading again proves that the escaped
    // text on disk is enough to restore them.
    ConfigManager::Reset();
    ConfigManager::SetFilename("GameConfig");
    EXPECT_EQ(f.Value("Game", "Note"), "one\r\ntwo\rthree\nsay \"hi\" \\o/");
    EXPECT_EQ(f.Value("Graphic", "PostProcessing_Bloom"), "False");
}

TEST(ConfigManager, RemovingTheLastKeyRemovesItsSectionAndRewritesWithoutEmptyLines) {
    ConfigFixture f;
    ConfigManager::SetFilename("GameConfig");
    ConfigManager::Serialize("A", "k", "1");
    ConfigManager::Serialize("B", {{"x", "1"}, {"y", "2"}});
    // k is the only key in A, so the section goes with it. B loses x but keeps y and therefore
    // stays.
    ConfigManager::RemoveSectionKey("A", "k");
    ConfigManager::RemoveSectionKey("B", "x");
    EXPECT_FALSE(ConfigManager::ContainsSection("A"));
    EXPECT_EQ(Files::ReadAllText(f.Path()).Value(), "[B]\ny \"2\"\n");
}

TEST(ConfigManager, FileNamesGetTheirExtensionOnlyWithoutADot) {
    EXPECT_EQ(ConfigManager::CheckExtension("GameConfig"), "GameConfig.cfg");
    EXPECT_EQ(ConfigManager::CheckExtension("keys.ini"), "keys.ini");
}

TEST(ConfigManager, AFailedRewriteKeepsTheOldFileAndIsLogged) {
    ConfigFixture f;
    f.WriteFile("[Input]\nUse \"E\"\n");
    ConfigManager::SetFilename("GameConfig");
    // Nothing creates this folder, so the write has to fail, while Path() still names the file
    // that was loaded.
    ConfigManager::fullPath = f.folder.Path() + "/missing-folder/GameConfig.cfg";
    EXPECT_FALSE(ConfigManager::WriteConfig());
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, "Config Error"));
    EXPECT_EQ(Files::ReadAllText(f.Path()).Value(), "[Input]\nUse \"E\"\n");
}

// Convert returns a result that tests false when the text is bad. EXPECT_FALSE on the result
// therefore checks for failure, not for a parsed false; the parsed value is read through Value().
TEST(Parser, ConvertsInvariantlyAndReportsBadText) {
    EXPECT_EQ(Parser::Convert<int>(" 42 ").Value(), 42);
    EXPECT_FLOAT_EQ(Parser::Convert<float>("1.5").Value(), 1.5f);
    EXPECT_FALSE(Parser::Convert<float>("1,5"));
    EXPECT_TRUE(Parser::Convert<bool>(" tRUE ").Value());
    EXPECT_FALSE(Parser::Convert<bool>("yes"));
    EXPECT_FALSE(Parser::Convert<unsigned>("-1"));
    EXPECT_EQ(Parser::Convert<char>("x").Value(), 'x');
    EXPECT_EQ(Parser::Convert<engine::KeyCode>("Mouse0").Value(), engine::KeyCode::Mouse0);
    // Key names must match by case, unlike the bool words above, where tRUE is accepted.
    EXPECT_FALSE(Parser::Convert<engine::KeyCode>("mouse0"));
    // The last two hex digits are alpha: 80 is 128, so 128 / 255. Six digits mean opaque, and text
    // that is no colour gives all zeros instead of an error.
    EXPECT_EQ(Parser::ParseColor("#FF000080"), engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(Parser::ParseColor("#00FF00"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(Parser::ParseColor("red"), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(Parser::ParseVector3("1", "2.5", "-3"), engine::Vector3(1, 2.5f, -3));
}

TEST(ConfigHandler, APlaySceneReadsTheStoredNameAndAMenuSceneStoresItsOwn) {
    ConfigFixture f;
    auto* menu = engine::GameObject::Create("Menu");
    // The object is inactive while the component is added and named, so the handler starts with
    // ConfigName already set once the object is activated.
    menu->SetActive(false);
    auto* menuHandler = menu->AddComponent<ConfigHandler>();
    menuHandler->ConfigName = "Menu";
    menu->SetActive(true);
    EXPECT_EQ(engine::StoredSettings::GetString("GameConfig"), "Menu");
    EXPECT_TRUE(menuHandler->Error);
    EXPECT_TRUE(f.log.Contains("<color=yellow>Config Warning: Menu does not exist in the Data folder! Config "
                               "will be created automatically.</color>"));

    f.WriteFile("[Input]\nUse \"E\"\n");
    engine::StoredSettings::SetString("GameConfig", "GameConfig");
    auto* play = engine::GameObject::Create("GameManager");
    play->SetActive(false);
    // This component is what sets the play object apart from the menu object above. With it, the
    // stored name replaces the Designer name set below.
    play->AddComponent<Vrex_GameManager>();
    auto* playHandler = play->AddComponent<ConfigHandler>();
    playHandler->ConfigName = "Designer";
    play->SetActive(true);
    EXPECT_EQ(playHandler->ConfigName, "GameConfig");
    EXPECT_FALSE(playHandler->Error);
    EXPECT_EQ(playHandler->Deserialize<engine::KeyCode>("Input", "Use").Value(), engine::KeyCode::E);
    // A missing key counts as success with the zero value, while a present value that does not
    // convert, here E as an int, is a failure.
    EXPECT_EQ(playHandler->Deserialize<int>("Input", "Missing").Value(), 0);
    EXPECT_FALSE(playHandler->Deserialize<int>("Input", "Use"));
}

TEST(ConfigHandler, AStoredNameThatIsNotABareFileNameIsRefused) {
    ConfigFixture f;
    engine::StoredSettings::SetString("GameConfig", "../../victim.txt");
    auto* play = engine::GameObject::Create("GameManager");
    play->SetActive(false);
    play->AddComponent<Vrex_GameManager>();
    auto* handler = play->AddComponent<ConfigHandler>();
    play->SetActive(true);
    // The stored text is not adopted. The handler ends up with GameConfig, and since this test
    // writes no such file, a second error about the missing file follows the refusal.
    EXPECT_EQ(handler->ConfigName, "GameConfig");
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error, "is not a plain file name"));
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error,
                               "Config Error: GameConfig does not exist in the Data folder!"));
}

TEST(ConfigHandler, TheSpinnerFadesInHoldsAndFadesOut) {
    ConfigFixture f;
    auto* go = engine::GameObject::Create("Options");
    auto* handler = go->AddComponent<ConfigHandler>();
    auto* spinner = engine::GameObject::Create("Spinner");
    auto* group = spinner->AddComponent<engine::CanvasGroup>();
    // Starting transparent and inactive shows that ShowSpinner switches the object on at once,
    // before any frame has run.
    group->alpha = 0;
    spinner->SetActive(false);
    handler->Spinner.Reset(spinner);
    handler->ShowSpinner(1.5f);
    EXPECT_TRUE(spinner->ActiveSelf());
    f.Frames(20); // 3 per second at 0.02 s a frame: opaque after 15 frames
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // At 0.02 s a frame, 75 frames are the 1.5 s asked for. The object must still be active,
    // because it is switched off only when the fade-out has finished.
    f.Frames(75);
    EXPECT_TRUE(spinner->ActiveSelf());
    f.Frames(40);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(spinner->ActiveSelf());
}
