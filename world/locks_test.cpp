// The card reader, the keypad and the number padlock: what they show, what they open, and what
// comes back after a save or a restart.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/core/runtime.h"
#include "engine/render/text_mesh.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "player/examine_manager.h"
#include "player/inventory.h"
#include "world/keycard_lock.h"
#include "world/keypad.h"
#include "world/keypad_button.h"
#include "world/number_padlock.h"
#include "world/number_padlock_digits.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {

// Used both as the reader's keycardID and in AddItem, so the card handed over is the one the
// reader asks for.
constexpr int kKeycard = 41;

int Played(const std::string& clip) {
    return engine::AudioLog::Current().Count(engine::AudioEvent::Start, clip);
}

// The reader spends a card from the real slot inventory: it plays in the sample's play scene.
struct House {
    SceneFixture f{"data/demo"};
    Inventory* inventory = nullptr;
    // The inventory belongs to the loaded scene, so its pointer is fetched only after the load and
    // two frames. Loading another scene would leave it stale.
    House() {
        f.rt->LoadSceneNow("GAMEPLAY");
        f.Frames(2);
        inventory = Inventory::Instance();
    }
};

// Built inactive, so that it wakes with its fields set, as a loaded one does.
KeycardLock* Reader(bool removeCard, int* grants) {
    GameObject* o = GameObject::Create("CardReader");
    o->SetActive(false);
    auto* display = o->AddComponent<engine::Text>();
    auto* reader = o->AddComponent<KeycardLock>();
    reader->keycardID = kKeycard;
    reader->removeCard = removeCard;
    reader->resultTexts.Reset(display);
    reader->NormalText = "SWIPE CARD";
    reader->GrantedText = "OPEN";
    reader->DeniedText = "NO CARD";
    reader->accessDenied.Reset(engine::AudioClip::Create("card_denied", 0.3f));
    reader->accessGranted.Reset(engine::AudioClip::Create("card_granted", 0.3f));
    // The listener keeps the raw pointer, so the counter must live for as long as the reader can
    // still grant.
    reader->OnAccessGranted.AddListener([grants] { ++*grants; });
    o->SetActive(true);
    return reader;
}

// The listeners capture `this`, so a Pad must stay where it was built: a copy would not receive
// the counts. Unlike the reader it is built active, and the tests run a frame before typing.
struct Pad {
    Keypad* pad = nullptr;
    engine::TextMesh* display = nullptr;
    int granted = 0, denied = 0;
    explicit Pad(int code) {
        GameObject* o = GameObject::Create("Keypad");
        GameObject* screen = GameObject::Create("Screen");
        screen->transform().SetParent(&o->transform());
        display = screen->AddComponent<engine::TextMesh>();
        pad = o->AddComponent<Keypad>();
        pad->AccessCode = code;
        pad->AccessCodeText.Reset(display);
        pad->enterCode.Reset(engine::AudioClip::Create("key_click", 0.1f));
        pad->OnAccessGranted.AddListener([this] { ++granted; });
        pad->OnAccessDenied.AddListener([this] { ++denied; });
    }
    // Digits, delete and confirm all go through InsertCode, one after another with no frame
    // between them. The tests run a frame before reading the display.
    void Type(std::initializer_list<int> keys) {
        for (int k : keys)
            pad->InsertCode(k);
    }
};

} // namespace

TEST(CardReader, WithoutTheCardItRefusesForTwoSecondsThenGrantsAndSpendsTheCard) {
    House house;
    int grants = 0;
    KeycardLock* reader = Reader(true, &grants);
    house.f.Frames(1);
    auto* display = reader->resultTexts.Get();
    EXPECT_EQ(display->text, "SWIPE CARD");

    reader->UseObject();
    EXPECT_EQ(display->text, "NO CARD");
    EXPECT_EQ(display->color, (engine::Color{1, 0, 0, 1}));
    house.inventory->AddItem(kKeycard, 1);
    // One second is halfway through the refusal; the 1.1 s further down brings the total to 2.1 s,
    // just past its end.
    house.f.Seconds(1.0f);
    reader->UseObject();
    EXPECT_EQ(grants, 0) << "uses during the refusal are ignored, even with the card at hand";
    // The ignored use is silent as well: the only sound is from the first refusal.
    EXPECT_EQ(Played("card_denied"), 1);
    house.f.Seconds(1.1f);
    EXPECT_EQ(display->text, "SWIPE CARD");

    reader->UseObject();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(display->text, "OPEN");
    EXPECT_EQ(display->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(house.inventory->GetItemTotal(kKeycard), 0) << "the card is used up";
    // The card is gone by now, so a reader that looked in the inventory again would refuse. The
    // granted state has to be checked first.
    reader->UseObject();
    EXPECT_EQ(grants, 1) << "granted for good";
    EXPECT_EQ(*reader->OnSave(), (engine::Json{{"granted", true}}));
}

TEST(CardReader, AGrantedBlockRestoresTheOpenReaderOnceAndABadOneIsLogged) {
    // There is no inventory in this scene: restoring a grant must not look for a card.
    SceneFixture f;
    int grants = 0;
    KeycardLock* reader = Reader(false, &grants);
    f.Frames(1);
    reader->OnLoad(engine::Json{{"granted", true}});
    reader->OnLoad(engine::Json{{"granted", true}});
    // The first load raises the grant event, and the second finds the reader already open and
    // stays quiet.
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(reader->resultTexts->text, "OPEN");
    // An array has no named members, so the reader must check the block's kind before looking for
    // the flag.
    reader->OnLoad(engine::Json::array());
    EXPECT_TRUE(f.log.Contains("\"granted\" is missing or not a flag"));
}

TEST(KeypadEntry, TheCodesDigitCountDeleteConfirmAndTheRefusal) {
    SceneFixture f;
    Pad p(4711);
    f.Frames(1);
    p.Type({4, 7, 1, 1, 9});
    f.Frames(1);
    EXPECT_EQ(p.display->text, "4711") << "a fifth digit is ignored";
    p.Type({Keypad::kDelete, Keypad::kDelete});
    f.Frames(1);
    EXPECT_EQ(p.display->text, "47");
    // The ignored fifth digit makes no sound, which is why the count is 4 + 2 = 6 and not 7.
    EXPECT_EQ(Played("key_click"), 6) << "four digits and two deletes click";
    // Two more deletes empty the "47" left over, so the confirm meets an empty entry.
    p.Type({Keypad::kDelete, Keypad::kDelete, Keypad::kConfirm});
    f.Frames(1);
    EXPECT_EQ(p.display->text, "");
    EXPECT_EQ(p.denied + p.granted, 0) << "confirming an empty entry does nothing";

    p.Type({1, 2, 3, 4, Keypad::kConfirm});
    f.Frames(1);
    EXPECT_EQ(p.denied, 1);
    EXPECT_EQ(p.display->text, "DENIED");
    EXPECT_EQ(p.display->color, (engine::Color{1, 0, 0, 1}));
    p.Type({5});
    // Checks at 0.9 s and 1.1 s close in on a refusal of one second. The 5 typed meanwhile is
    // dropped, not queued: the display is empty afterwards.
    f.Seconds(0.9f);
    EXPECT_EQ(p.display->text, "DENIED") << "no typing while it refuses";
    f.Seconds(0.2f);
    EXPECT_EQ(p.display->text, "");
    EXPECT_EQ(p.display->color, engine::Color::White());
}

TEST(KeypadEntry, TheRightCodeGrantsStoresTheGrantASecondLaterAndButtonsStopWorking) {
    SceneFixture f;
    Pad p(42);
    GameObject* button = GameObject::Create("Key4");
    // The button gets no handle to the keypad; being its child is the only link between them.
    button->transform().SetParent(&p.pad->transform());
    auto* four = button->AddComponent<KeypadButton>();
    four->number = 4;
    f.Frames(1);
    // The 4 from the button and the 2 typed directly make up the code 42, so both must feed the
    // same entry.
    four->UseObject();
    p.Type({2, Keypad::kConfirm});
    f.Frames(1);
    EXPECT_EQ(p.granted, 1);
    EXPECT_EQ(p.display->text, "GRANTED");
    EXPECT_EQ(p.display->color, (engine::Color{0, 1, 0, 1}));
    // The grant shows at once, but the stored value is still 0; it is written within the next 1.05
    // s.
    EXPECT_EQ(engine::StoredSettings::GetInt(Keypad::kGrantedKey, 0), 0);
    f.Seconds(1.05f);
    EXPECT_EQ(engine::StoredSettings::GetInt(Keypad::kGrantedKey, 0), 1);
    four->UseObject();
    f.Frames(1);
    EXPECT_EQ(p.display->text, "GRANTED");
    EXPECT_EQ(p.granted, 1);
}

// The stored grant used to be deleted at every scene start before it was read.
TEST(KeypadEntry, TheStoredGrantOpensTheKeypadAfterARestartWithoutASave) {
    SceneFixture f;
    {
        Pad p(42);
        f.Frames(1);
        p.Type({4, 2, Keypad::kConfirm});
        // Waits past the delayed write; restarting earlier would leave no grant to restore.
        f.Seconds(1.1f);
    }
    // No OnSave or OnLoad is called in this test, so only the stored setting can carry the grant
    // over.
    f.Restart();
    Pad p(42);
    f.Frames(1);
    EXPECT_TRUE(p.pad->m_accessGranted);
    EXPECT_EQ(p.display->text, "GRANTED");
    EXPECT_EQ(p.granted, 0) << "the restored look raises no event";
    EXPECT_EQ(engine::StoredSettings::GetInt(Keypad::kGrantedKey, 0), 1);
}

namespace {
struct Padlock {
    NumberPadlock* lock = nullptr;
    NumberPadlockDigits* wheels[3] = {};
    int unlocked = 0;
    explicit Padlock(int code) {
        GameObject* o = GameObject::Create("Padlock");
        lock = o->AddComponent<NumberPadlock>();
        lock->UnlockCode = code;
        lock->UnlockWaitTime = 0.5f;
        lock->UnlockEvent.AddListener([this] { ++unlocked; });
        for (int i = 0; i < 3; ++i) {
            GameObject* w = GameObject::Create("Wheel" + std::to_string(i + 1));
            // The padlock looks for its wheels among its children, so the parent must be set
            // before the first frame runs Start.
            w->transform().SetParent(&o->transform());
            wheels[i] = w->AddComponent<NumberPadlockDigits>();
            // Depends on the prefixes being numbered from 0, so that wheel 0 is the hundreds and
            // wheel 2 the units.
            wheels[i]->DigitPrefix = static_cast<NumberPadlock::DigitPrefix>(i);
        }
    }
    // Each step changes the digit at once, without waiting for the wheel to ease round, so many
    // turns fit into one frame.
    void Turn(int wheel, int times) {
        for (int i = 0; i < times; ++i)
            wheels[wheel]->Interact();
    }
};
} // namespace

TEST(NumberPadlockWheels, TheWheelsWrapEaseRoundAndOpenTheLockOnceTheCodeStays) {
    SceneFixture f;
    Padlock p(7);
    f.Frames(1);
    p.Turn(0, 10);
    EXPECT_EQ(p.lock->digits1_num, 0) << "nine wraps to zero";
    // Seven steps on the units wheel make 007, which matches the code and starts the 0.5 s wait.
    p.Turn(2, 7);
    f.Seconds(0.3f);
    p.Turn(2, 1); // away during the wait: the sequence stops
    // By now 0.8 s have passed since the first match, so a wait that had not been stopped would
    // have opened the lock.
    f.Seconds(0.5f);
    EXPECT_EQ(p.unlocked, 0);
    // From 8, nine steps give 17, which wraps to 7: the code matches again and a full new wait
    // begins.
    p.Turn(2, 9);
    f.Frames(1);
    EXPECT_EQ(p.lock->CurrentCode, 7);
    f.Seconds(0.6f);
    EXPECT_EQ(p.unlocked, 1);
    EXPECT_TRUE(p.lock->isUnlocked);
    // Brings a negative angle into the range from 0 to 360 before comparing: -108 becomes 252,
    // which is 36 * 7.
    const float shown = std::fmod(p.wheels[2]->euler.x + 360.0f, 360.0f);
    EXPECT_NEAR(shown, 36 * 7, 1.0f) << "the wheel has eased round to its digit";
    p.Turn(2, 1);
    f.Seconds(1.0f);
    EXPECT_EQ(p.lock->digits3_num, 7) << "an opened padlock's wheels no longer turn";
    EXPECT_EQ(p.unlocked, 1) << "the unlock event is raised exactly once";
}

TEST(NumberPadlockWheels, ACodeOutsideOneTo999LeavesTheWheelsDisconnected) {
    // The nearest bad values at either end. Zero is the harder case: untouched wheels read 000,
    // which would match the code if the padlock compared it.
    for (int code : {0, 1000}) {
        SceneFixture f;
        Padlock p(code);
        f.Frames(1);
        EXPECT_TRUE(f.log.Contains("Wrong UnlockCode format!"));
        p.Turn(0, 1);
        f.Seconds(1.0f);
        EXPECT_EQ(p.lock->digits1_num, 0);
        EXPECT_EQ(p.unlocked, 0) << "code " << code << ": stays locked";
    }
}

TEST(NumberPadlockWheels, ALoadedOpenPadlockIsGoneAndAnOpenedOneGoesWhenTheObjectIsPutBack) {
    House house;
    auto* examine = house.f.rt->FindObjectOfType<ExamineManager>();
    // Stops the test here, since the loop below dereferences the manager.
    ASSERT_NE(examine, nullptr);
    Padlock p(1);
    house.f.Frames(1);
    p.Turn(2, 1);
    house.f.Seconds(0.6f);
    ASSERT_TRUE(p.lock->isUnlocked);
    EXPECT_TRUE(p.lock->gameObject().ActiveSelf()) << "still in view while examined";
    // Calls the drop listeners by hand, as putting an examined object back would; the padlock
    // added its own in Start.
    for (auto& drop : examine->onDropObject)
        drop(*examine);
    EXPECT_FALSE(p.lock->gameObject().ActiveSelf());

    Padlock q(123);
    house.f.Frames(1);
    // The wheels still read 000, so the event and the hiding come from the block alone, with no
    // wait and no drop.
    q.lock->OnLoad(engine::Json{{"isUnlocked", true}});
    EXPECT_EQ(q.unlocked, 1);
    EXPECT_FALSE(q.lock->gameObject().ActiveSelf());
}
