/*
 * Exercises InputController in a small scene with a real configuration file in a temporary folder.
 * BindingScene wires the components, the row template and the duplicate dialog; Open starts a
 * fresh options object and Press runs one frame with chosen keys down. The tests cover the first
 * start, damaged files, free, cancelled and duplicate rebinds, missing components and the widgets
 * themselves. Because ConfigManager holds static state, BindingScene resets it when built and when
 * destroyed, and Open empties its dictionary so that bindings come from the file.
 */
#include "framework/input_controller.h"

#include "engine/core/reflection.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder_test.h"
#include "engine/ui/button.h"
#include "flow/ui_custom_options.h"
#include "framework/config_handler.h"
#include "framework/framework_test_support.h"

#include <gtest/gtest.h>

#include <set>

using Brackwell::Configuration::ConfigManager;
using engine::Files;
using engine::KeyCode;

// Bindings are added by hand and no frame is run, so Start and its error messages stay out of the
// picture.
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
    // Lookup is case-sensitive: "use" is not "Use".
    EXPECT_EQ(input->GetInput("use"), KeyCode::None);
    EXPECT_EQ(input->GetInput("Prone"), KeyCode::None);
    EXPECT_TRUE(input->ContainsKey("Space"));
    EXPECT_FALSE(input->ContainsKey("F"));
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0);
}

namespace {
struct BindingScene : FrameworkFixture {
    engine::testing_storage::TempFolder folder;
    InputScriptable map;
    InputController* input = nullptr;
    UICustomOptions* options = nullptr;
    engine::GameObject* dialog = nullptr;
    engine::GameObject* apply = nullptr;
    std::set<KeyCode> down;

    // Both calls come before any Open, so the configuration path falls inside this test's own
    // folder.
    BindingScene() {
        ConfigManager::Reset();
        engine::Application::SetPersistentDataPath(folder.Path());
        map.inputMap = {{"Use", KeyCode::E},
                        {"Jump", KeyCode::Space},
                        {"Run", KeyCode::LeftShift},
                        {"Fire", KeyCode::Mouse0}};
    }
    // The body runs before folder is destroyed, so no static path to a deleted folder is left for
    // the next test.
    ~BindingScene() {
        ConfigManager::Reset();
        engine::Application::Reset();
    }
    std::string Path() const { return folder.Path() + "/Data/GameConfig.cfg"; }
    // Returns void because ASSERT_TRUE leaves the function with a bare return.
    void WriteFile(const std::string& text) {
        (void)Files::CreateDirectories(folder.Path() + "/Data");
        ASSERT_TRUE(Files::WriteAllTextSafe(Path(), text));
    }
    // A menu scene's options object, started; the previous scene's one is gone.
    void Open() {
        ConfigManager::ConfigDictionary.clear();
        auto* go = engine::GameObject::Create("Options");
        // Kept inactive until everything is wired: Awake would otherwise look for siblings and
        // Start check fields that are not there yet.
        go->SetActive(false);
        go->AddComponent<ConfigHandler>();
        options = go->AddComponent<UICustomOptions>();
        input = go->AddComponent<InputController>();
        input->inputMapper.Reset(&map);
        input->inputsContent.Reset(engine::GameObject::Create("Rows"));
        // The template must match the child order BuildBindings expects: child 0 the name, child 1
        // the key button, whose own child 0 is the key text.
        auto* row = engine::GameObject::Create("Row");
        auto* name = engine::GameObject::Create("Name");
        name->AddComponent("Text");
        name->transform().SetParent(&row->transform());
        auto* key = engine::GameObject::Create("Key");
        key->AddComponent<engine::Button>();
        key->transform().SetParent(&row->transform());
        auto* keyText = engine::GameObject::Create("KeyText");
        keyText->AddComponent("Text");
        keyText->transform().SetParent(&key->transform());
        apply = engine::GameObject::Create("Apply");
        apply->AddComponent<engine::Button>();
        options->ApplyButton.Reset(apply);
        input->inputObject.Reset(row);
        dialog = engine::GameObject::Create("Duplicate");
        auto* dialogText = engine::GameObject::Create("Text");
        dialogText->AddComponent("Text");
        dialogText->transform().SetParent(&dialog->transform());
        dialog->SetActive(false);
        options->DuplicateInputGo.Reset(dialog);
        // Set before activation, so Awake keeps it and the scan reads down instead of real input.
        input->keyDown = [this](KeyCode k) { return down.count(k) > 0; };
        go->SetActive(true);
        Frames(1);
    }
    // Exactly one frame sees the keys, so a waiting rebind scans them once.
    void Press(std::set<KeyCode> keys) {
        down = std::move(keys);
        Frames(1);
        down.clear();
    }
    std::string Text(const std::string& input) {
        for (auto& b : this->input->InputsList)
            if (b.Input == input) return b.keyText;
        return "<none>";
    }
    std::string Stored(const std::string& key) {
        const std::string* v = ConfigManager::Deserialize("Input", key);
        return v ? *v : "<missing>";
    }
};
} // namespace

// With no file the section is missing, so all four defaults are written in a single pass.
TEST(InputController, FirstStartWritesTheDefaultsInMapOrder) {
    BindingScene s;
    s.Open();
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error,
                               "Input Error: There are no \"Input\" section in Config File!"));
    EXPECT_EQ(s.input->GetInput("Run"), KeyCode::LeftShift);
    EXPECT_EQ(Files::ReadAllText(s.Path()).Value(),
              "[Input]\nUse \"E\"\nJump \"Space\"\nRun \"LeftShift\"\nFire \"Mouse0\"\n");
    EXPECT_EQ(s.input->inputsContent->transform().Children().size(), 4u);
}

TEST(InputController, ABindingChangedInTheFileRoundTripsThroughARewrite) {
    BindingScene s;
    s.Open();
    // Storing alone would leave Jump on Space; UpdateInputs moves the binding to J.
    s.input->SerializeInput("Jump", "J");
    s.input->UpdateInputs();
    EXPECT_EQ(s.input->GetInput("Jump"), KeyCode::J);
    // The second start empties the dictionary first, so J can only come from the file.
    s.Open();
    std::vector<std::pair<std::string, KeyCode>> keys;
    for (auto& b : s.input->InputsList)
        keys.emplace_back(b.Input, b.Key);
    EXPECT_EQ(keys, (std::vector<std::pair<std::string, KeyCode>>{{"Use", KeyCode::E},
                                                                  {"Jump", KeyCode::J},
                                                                  {"Run", KeyCode::LeftShift},
                                                                  {"Fire", KeyCode::Mouse0}}));
}

TEST(InputController, DamagedFilesKeepWhatIsGoodAndTakeDefaultsForTheRest) {
    // Each case lists the file text, the keys expected in map order and a piece of the error to
    // look for. A null logged skips that check; it does not claim that nothing was logged.
    const struct {
        const char* name;
        const char* file;
        std::vector<KeyCode> expected; // Use, Jump, Run, Fire
        const char* logged;
    } cases[] = {
        {"missing input",
         "[Input]\nUse \"Q\"\nJump \"J\"\nFire \"Mouse1\"\n",
         {KeyCode::Q, KeyCode::J, KeyCode::LeftShift, KeyCode::Mouse1},
         nullptr},
        {"unknown key name",
         "[Input]\nUse \"Q\"\nJump \"Jumpy\"\nRun \"R\"\nFire \"Mouse1\"\n",
         {KeyCode::Q, KeyCode::Space, KeyCode::R, KeyCode::Mouse1},
         "Input Error: Jump"},
        {"line without a value",
         "[Input]\nUse \"Q\"\nJump\nRun \"R\"\nFire \"Mouse1\"\n",
         {KeyCode::Q, KeyCode::Space, KeyCode::R, KeyCode::Mouse1},
         "holds no value"},
        // An older build's file: only what the map does not know goes, every custom key stays.
        {"extra input",
         "[Input]\nUse \"Q\"\nJump \"J\"\nRun \"R\"\nFire \"Mouse1\"\nDance \"D\"\n",
         {KeyCode::Q, KeyCode::J, KeyCode::R, KeyCode::Mouse1},
         "(\"Dance\"); they are dropped"},
        {"renamed input",
         "[Input]\nUse \"Q\"\nJump \"J\"\nSprint \"R\"\nFire \"Mouse1\"\n",
         {KeyCode::Q, KeyCode::J, KeyCode::LeftShift, KeyCode::Mouse1},
         "(\"Sprint\"); they are dropped"},
        {"only unknown inputs",
         "[Input]\nDance \"D\"\nSing \"S\"\n[Graphic]\nPostProcessing_Grain \"True\"\n",
         {KeyCode::E, KeyCode::Space, KeyCode::LeftShift, KeyCode::Mouse0},
         "(\"Dance\", \"Sing\"); they are dropped"},
        {"unknown section",
         "[Input]\nUse \"Q\"\nJump \"J\"\nRun \"R\"\nFire \"Mouse1\"\n[Other]\nx \"1\"\n",
         {KeyCode::Q, KeyCode::J, KeyCode::R, KeyCode::Mouse1},
         nullptr},
        {"byte-order mark",
         "\xEF\xBB\xBF[Input]\nUse \"Q\"\nJump \"J\"\nRun \"R\"\nFire \"Mouse1\"\n",
         {KeyCode::Q, KeyCode::J, KeyCode::R, KeyCode::Mouse1},
         nullptr},
        {"no input section",
         "[Graphic]\nPostProcessing_Grain \"True\"\n",
         {KeyCode::E, KeyCode::Space, KeyCode::LeftShift, KeyCode::Mouse0},
         "There are no \"Input\" section"},
    };
    // A new scene per case gives each one its own folder and a reset configuration.
    for (const auto& c : cases) {
        BindingScene s;
        s.WriteFile(c.file);
        s.Open();
        std::vector<KeyCode> got;
        for (auto& b : s.input->InputsList)
            got.push_back(b.Key);
        EXPECT_EQ(got, c.expected) << c.name;
        if (c.logged) {
            EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, c.logged)) << c.name;
        }
        // The file holds exactly the map's inputs with what the game now uses, which is what the
        // next start reads; that start changes nothing (a rewrite would move the first line).
        std::string repaired = Files::ReadAllText(s.Path()).ValueOr("");
        EXPECT_EQ(s.input->inputsContent->transform().Children().size(), 4u) << c.name;
        for (const char* unknown : {"Dance", "Sprint", "Sing"})
            EXPECT_EQ(s.Stored(unknown), "<missing>") << c.name;
        // The first start repaired the file. For "renamed input", Sprint is gone and Run is stored
        // as LeftShift, so this start finds four known, readable names and has nothing to write.
        s.Open();
        std::vector<KeyCode> again;
        for (auto& b : s.input->InputsList)
            again.push_back(b.Key);
        EXPECT_EQ(again, c.expected) << c.name << " on the next start";
        EXPECT_EQ(Files::ReadAllText(s.Path()).ValueOr(""), repaired)
            << c.name << ": the next start rewrote the file";
        EXPECT_EQ(ConfigManager::GetSectionKeys("Input"), 4) << c.name;
    }
}

// Jump starts on Space and B is unbound, so the rebind ends within the one frame Press runs.
TEST(InputController, RebindingToAFreeKeyWritesItAndUnlocksTheButtons) {
    BindingScene s;
    s.Open();
    s.input->Rebind("Jump");
    EXPECT_TRUE(s.input->rebind);
    EXPECT_EQ(s.Text("Jump"), "Press Key");
    EXPECT_FALSE(s.input->optionsInteractable);
    // Two keys in one frame: the lower code wins.
    s.Press({KeyCode::K, KeyCode::B});
    EXPECT_FALSE(s.input->rebind);
    EXPECT_EQ(s.input->GetInput("Jump"), KeyCode::B);
    EXPECT_EQ(s.Text("Jump"), "B");
    EXPECT_EQ(s.Stored("Jump"), "B");
    EXPECT_TRUE(s.input->optionsInteractable);
    // Use is checked too because the rebind locks every row, not just the one for Jump.
    EXPECT_TRUE(s.input->InputsList[0].buttonInteractable);
}

// Two ways out of the scan: Escape goes through BackRewrite, and Space, Jump's current key, ends
// the rebind with the old label. Neither reaches SerializeInput, so the file stays byte for byte
// the same.
TEST(InputController, EscapeOrTheSameKeyEndsARebindWithoutWriting) {
    BindingScene s;
    s.Open();
    auto before = Files::ReadAllText(s.Path()).Value();
    for (KeyCode k : {KeyCode::Escape, KeyCode::Space}) {
        s.input->Rebind("Jump");
        s.Press({k});
        EXPECT_FALSE(s.input->rebind);
        EXPECT_EQ(s.Text("Jump"), "Space");
        EXPECT_TRUE(s.input->optionsInteractable);
    }
    EXPECT_EQ(Files::ReadAllText(s.Path()).Value(), before);
}

// LeftShift belongs to Run. The press opens the dialog and stops the scan, yet the buttons stay
// locked and the row keeps "Press Key" until a choice is made.
TEST(InputController, ADuplicateOpensTheDialogAndConfirmMovesTheKey) {
    BindingScene s;
    s.Open();
    s.input->Rebind("Jump");
    s.Press({KeyCode::LeftShift});
    EXPECT_TRUE(s.dialog->ActiveSelf());
    EXPECT_EQ(s.input->duplicateText, "Input key \"LeftShift\" is already defined");
    EXPECT_EQ(s.options->RewriteKeycode, "LeftShift");
    EXPECT_FALSE(s.input->rebind);
    EXPECT_FALSE(s.input->optionsInteractable);
    EXPECT_EQ(s.Text("Jump"), "Press Key");

    // Confirming takes the key from Run, which is stored as None, and gives it to Jump; an empty
    // inputName shows that the rebind is over.
    s.input->Rewrite(s.options->RewriteKeycode);
    EXPECT_EQ(s.input->GetInput("Jump"), KeyCode::LeftShift);
    EXPECT_EQ(s.Stored("Run"), "None");
    EXPECT_EQ(s.Text("Run"), "None");
    EXPECT_EQ(s.Stored("Jump"), "LeftShift");
    EXPECT_TRUE(s.input->optionsInteractable);
    EXPECT_TRUE(s.input->inputName.empty());
}

TEST(InputController, CancellingTheDialogRestoresTheRow) {
    BindingScene s;
    s.Open();
    s.input->Rebind("Jump");
    s.Press({KeyCode::E});
    // Refusing the duplicate: E stays with Use, since nothing was stored when the dialog opened.
    s.input->BackRewrite();
    EXPECT_EQ(s.Text("Jump"), "Space");
    EXPECT_EQ(s.input->GetInput("Use"), KeyCode::E);
    EXPECT_EQ(s.Stored("Use"), "E");
    EXPECT_TRUE(s.input->optionsInteractable);
}

TEST(InputController, MissingPartsStopTheBuildWithTheirMessage) {
    FrameworkFixture f;
    auto* go = engine::GameObject::Create("Options");
    // Alone on its object, so Awake finds neither sibling and Start stops at its first check. The
    // message ends with the object's name.
    go->AddComponent<InputController>();
    f.Frames(1);
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Error,
                               "Input Error: Missing ConfigHandler or UICustomOptions script in Options"));
}

namespace {
// Reads the widget's text field through reflection; the bracketed results keep a missing text
// apart from an unreadable one.
std::string TextOf(engine::GameObject* go) {
    auto* widget = go->GetComponent("Text");
    if (!widget) return "<no text>";
    auto json = engine::GetFieldJson(*widget, "text");
    return json && json->is_string() ? json->get<std::string>() : "<unreadable>";
}
// The index must be below the child count.
engine::GameObject* ChildOf(engine::GameObject* go, std::size_t i) {
    return &go->transform().Children()[i]->gameObject();
}
} // namespace

// Goes through the widgets rather than the controller's fields alone, and so covers ShowRows and
// the click listener as well.
TEST(InputController, TheRowsShowTheBindingsAndAClickStartsARebind) {
    BindingScene s;
    s.Open();
    auto* row =
        s.input->inputsContent->transform().Children()[1]->gameObject().GetComponent<engine::Transform>();
    auto& rowObject = row->gameObject();
    EXPECT_EQ(rowObject.Name(), "Jump");
    EXPECT_EQ(TextOf(ChildOf(&rowObject, 0)), "JUMP");
    auto* button = ChildOf(&rowObject, 1);
    auto* keyText = ChildOf(button, 0);
    EXPECT_EQ(TextOf(keyText), "Space");

    // The click runs the listener from BuildBindings, which calls Rebind with "Jump".
    button->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(s.input->rebind);
    EXPECT_EQ(TextOf(keyText), "Press Key");
    EXPECT_FALSE(button->GetComponent<engine::Button>()->Interactable());
    EXPECT_FALSE(s.apply->GetComponent<engine::Button>()->Interactable());

    // E is bound to Use, so this press opens the dialog instead of ending the rebind.
    s.Press({KeyCode::E});
    EXPECT_EQ(TextOf(ChildOf(s.dialog, 0)), "Input key \"E\" is already defined");
    s.input->Rewrite("E");
    EXPECT_EQ(TextOf(keyText), "E");
    EXPECT_TRUE(s.apply->GetComponent<engine::Button>()->Interactable());
    // Row 0 is Use: its child 1 is the button and that button's child 0 the key text, now None
    // after losing E.
    auto* useText = ChildOf(ChildOf(&s.input->inputsContent->transform().Children()[0]->gameObject(), 1), 0);
    EXPECT_EQ(TextOf(useText), "None");
}
