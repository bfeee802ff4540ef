/*
 * Runs a video tape deck: a tape goes from the inventory into the slot, plays, stops, rewinds and
 * comes out into the tray, with a counter on the display and the picture on a linked television.
 * InsertTape opens the inventory, whose answer in OnItemSelect starts OnInsert; EjectTape starts
 * OnRewind and OnEject together, and OnTapeTake opens the slot again. The buttons, these
 * coroutines and the television's reports share one set of flags, which decides what a press does
 * and what is refused. Connect has to succeed first, from Start or OnLoad, whichever comes
 * earlier.
 */
#include "world/vcr_player.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/video/video_clip.h"
#include "framework/ui_object_info.h"
#include "framework/vrex_game_manager.h"
#include "player/inventory.h"
#include "world/interactive_item.h"
#include "world/vcr_tv.h"

#include <fmt/format.h>

#include <cmath>

using V = VCRPlayer;

VREX_REFLECT(VCRPlayer::VideoTape) {
    t.Field("ItemTag", &V::VideoTape::ItemTag);
    t.Field("VideoTapeTex", &V::VideoTape::VideoTapeTex);
    t.Field("Clip", &V::VideoTape::Clip);
}

VREX_REFLECT(VCRPlayer) {
    t.Base<engine::Behaviour>();
    t.Field("Anim", &V::Anim);
    t.Field("VideoTapes", &V::VideoTapes);
    t.Field("InvVideoTapeID", &V::InvVideoTapeID);
    t.Field("TV", &V::TV);
    t.Field("InsertTrigger", &V::InsertTrigger);
    t.Field("PlayStopRewindTrigger", &V::PlayStopRewindTrigger);
    t.Field("VCRAudio", &V::VCRAudio);
    t.Field("VideoTapeObj", &V::VideoTapeObj);
    t.Field("DefaultTapeTex", &V::DefaultTapeTex);
    t.Field("StateText", &V::StateText);
    t.Field("TimeText", &V::TimeText);
    t.Field("PowerDiodeLight", &V::PowerDiodeLight);
    t.Field("DisplayLight", &V::DisplayLight);
    t.Field("PowerDiode", &V::PowerDiode);
    t.Field("PowerOffColor", &V::PowerOffColor);
    t.Field("PowerOnColor", &V::PowerOnColor);
    t.Field("RewindTimeWait", &V::RewindTimeWait);
    t.Field("RewindAfterTime", &V::RewindAfterTime);
    t.Field("InsertAnim", &V::InsertAnim);
    t.Field("EjectAnim", &V::EjectAnim);
    t.Field("TakeAnim", &V::TakeAnim);
    t.Field("LoadTapeSound", &V::LoadTapeSound);
    t.Field("StartPlaySound", &V::StartPlaySound);
    t.Field("RewindTapeSound", &V::RewindTapeSound);
    t.Field("StopSound", &V::StopSound);
    t.Field("EjectSound", &V::EjectSound);
    t.Field("TurnOn", &V::TurnOn);
    t.Field("isOn", &V::isOn);
    t.Field("isPlaying", &V::isPlaying);
    t.Field("tapeCID", &V::tapeCID);
    t.Field("tapeDescription", &V::tapeDescription);
    t.Field("tapeTexPath", &V::tapeTexPath);
    t.Field("clipDuration", &V::clipDuration);
    t.Field("secondsDiff", &V::secondsDiff);
    t.Field("duration", &V::duration);
    t.Field("seconds", &V::seconds);
    t.Field("minutes", &V::minutes);
    t.Field("min", &V::min);
    t.Field("sec", &V::sec);
    t.Field("txt_state", &V::txt_state);
    t.Field("txt_time", &V::txt_time);
    t.Field("isEjecting", &V::isEjecting);
    t.Field("isRewinding", &V::isRewinding);
    t.Field("isStopped", &V::isStopped);
    t.Field("isTapeEnded", &V::isTapeEnded);
    t.Field("isStarted", &V::isStarted);
    t.Field("canInsert", &V::canInsert);
    t.Field("canEject", &V::canEject);
    t.Method("PowerOnOff", &V::PowerOnOff);
    t.Method("PlayStopRewind", &V::PlayStopRewind);
    t.Method("InsertTape", &V::InsertTape);
    t.Method("EjectTape", &V::EjectTape);
    t.Method("OnTapeTake", &V::OnTapeTake);
    t.Method("ResetPlayer", &V::ResetPlayer);
}

// These are the names of the values, not the texts on the display: Play is registered as "Play",
// but DisplayName shows "> PLAY".
[[maybe_unused]] static const bool registeredTextOnDisplay =
    engine::RegisterEnum<V::TextOnDisplay>({{"StandBy", V::TextOnDisplay::StandBy},
                                            {"Play", V::TextOnDisplay::Play},
                                            {"Wait", V::TextOnDisplay::Wait},
                                            {"Stop", V::TextOnDisplay::Stop},
                                            {"Eject", V::TextOnDisplay::Eject},
                                            {"Rewind", V::TextOnDisplay::Rewind}});

namespace {
constexpr const char* kTag = "[VHS Player] ";

// Pads but never cuts: 7 gives "07" and 125 gives "125", so a tape over 99 minutes gets a wider
// counter.
std::string TwoDigits(int v) {
    return fmt::format("{:02d}", v);
}
bool Playing(const engine::Handle<engine::Animation>& a) {
    return a && a->IsPlaying();
}
} // namespace

const char* VCRPlayer::DisplayName(TextOnDisplay text) {
    switch (text) {
    case TextOnDisplay::StandBy:
        return "STAND BY";
    case TextOnDisplay::Play:
        return "> PLAY";
    case TextOnDisplay::Wait:
        return "Waiting";
    case TextOnDisplay::Stop:
        return "Stop";
    case TextOnDisplay::Eject:
        return "Eject";
    case TextOnDisplay::Rewind:
        return "Rewind";
    }
    return "";
}

// Runs from both Start and OnLoad. Once it has succeeded, later calls return at the top and so do
// not reset canInsert and canEject over restored values; after a failure connected stays false,
// the buttons are refused and the next call tries again.
bool VCRPlayer::Connect() {
    if (connected) return true;
    if (!TV) {
        engine::Log::Error(std::string(kTag) + "Please assing VHS TV.");
        return false;
    }
    TV->VCR.Reset(this);
    Anim.Reset(GetComponent<engine::Animation>());
    if (!Anim) {
        engine::Log::Error(std::string(kTag) + "Could not find Animation component!");
        return false;
    }
    canInsert = true;
    canEject = false;
    connected = true;
    return true;
}

// PowerOnOff is a toggle: called after a load that restored the power as on, it would switch the
// player off again.
void VCRPlayer::Start() {
    if (!Connect()) return;
    // A save read before this start has set the power already.
    if (TurnOn && !loaded) PowerOnOff();
}

// ---- the display

void VCRPlayer::DisplayText(TextOnDisplay text, bool resetTimer, bool forceOn) {
    // The strings are kept even with the power off; only the text meshes wait for it. PowerOnOff
    // passes forceOn because it draws before it sets isOn.
    txt_state = DisplayName(text);
    if (resetTimer) txt_time = "00:00";
    if (!forceOn && !isOn) return;
    if (engine::TextMesh* state = StateText.Get()) state->text = txt_state;
    if (engine::TextMesh* time = TimeText.Get()) time->text = txt_time;
    ShowDisplay(true);
}

void VCRPlayer::ShowDisplay(bool shown) {
    if (engine::TextMesh* state = StateText.Get()) state->SetEnabled(shown);
    if (engine::TextMesh* time = TimeText.Get()) time->SetEnabled(shown);
}

void VCRPlayer::ShowCounter() {
    min = TwoDigits(minutes);
    sec = TwoDigits(seconds);
    txt_time = fmt::format("{}:{}", min, sec);
    if (engine::TextMesh* time = TimeText.Get()) time->text = txt_time;
}

void VCRPlayer::SetDiodeColor(bool on) {
    const engine::Color c = on ? PowerOnColor : PowerOffColor;
    if (engine::MeshRenderer* diode = PowerDiode.Get())
        if (engine::Material* m = diode->GetMaterial()) m->SetColor("_EmissionColor", c);
    if (engine::Light* light = PowerDiodeLight.Get()) light->color = c;
    if (engine::Light* light = DisplayLight.Get()) light->SetEnabled(on);
}

void VCRPlayer::SetFalseTitle(const std::string& title) {
    if (UIObjectInfo* info = PlayStopRewindTrigger.Get()) info->falseTitle = title;
}

void VCRPlayer::PlaySound(const engine::Handle<engine::AudioClip>& clip) {
    engine::AudioSource* source = VCRAudio.Get();
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void VCRPlayer::SetTrayCollider(bool on) {
    InteractiveItem* item = VideoTapeObj.Get();
    if (!item) return;
    if (auto* collider = item->GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

// ---- power and the buttons

void VCRPlayer::PowerOnOff() {
    // Cut off while the tape goes in, out or back, the mechanism would stop half-way with the
    // tape neither in nor out.
    if (isEjecting || isRewinding || inserting) return;
    if (isOn) {
        ShowDisplay(false);
        SetDiodeColor(false);
        StopAllCoroutines();
        // A playing tape becomes a stopped one. isStarted and the counter are kept, so that
        // switching on again can show Stop with the old time.
        if (isPlaying) {
            isStopped = true;
            isPlaying = false;
        }
        if (TV) TV->SetInput(false);
        isOn = false;
        return;
    }
    SetDiodeColor(true);
    // canEject means a tape is inside, and isStarted that it has run since its last rewind.
    // Without both there is no position to show, and the display starts at STAND BY and 00:00.
    if (canEject && isStarted) {
        DisplayText(TextOnDisplay::Stop, false, true);
        ShowCounter();
    } else {
        DisplayText(TextOnDisplay::StandBy, true, true);
    }
    if (TV) TV->SetInput(true);
    isOn = true;
}

// While a tape is going in canEject is still false, so that case is refused here without testing
// inserting.
bool VCRPlayer::MechanismFree() const {
    return connected && isOn && canEject && !isEjecting && !isRewinding;
}

void VCRPlayer::PlayStopRewind() {
    if (!MechanismFree()) return;
    // The end has to be tested first: OnTapeEnd has cleared isPlaying, so an ended tape would
    // otherwise fall through to the last branch and be played instead of rewound.
    if (isTapeEnded) {
        StopAllCoroutines();
        TV->SetOsdScreen(VCRTV::OSD::Rewind);
        StartCoroutine(OnRewind());
    } else if (isPlaying) {
        TV->PauseVideo();
        StopAllCoroutines();
        DisplayText(TextOnDisplay::Stop, false, false);
        PlaySound(StopSound);
        isStopped = true;
        isPlaying = false;
    } else {
        DisplayText(TextOnDisplay::Play, false, false);
        TV->PlayVideo(tape.Clip.Get());
        PlaySound(StartPlaySound);
        isStopped = false;
        isStarted = true;
        isPlaying = true;
    }
}

void VCRPlayer::EjectTape() {
    if (!MechanismFree()) return;
    DisplayText(TextOnDisplay::Stop, false, false);
    TV->PauseVideo();
    TV->SetOsdScreen(VCRTV::OSD::Rewind);
    // OnEject waits while isRewinding is true, so the flag is set before either coroutine starts;
    // otherwise the tape could come out before the rewind had begun.
    isStopped = isEjecting = isRewinding = true;
    StopAllCoroutines();
    StartCoroutine(OnRewind());
    StartCoroutine(OnEject());
}

void VCRPlayer::InsertTape() {
    if (!isOn) {
        if (Vrex_GameManager* gm = Vrex_GameManager::Instance()) gm->AddMessage("Power ON VHS Player first!");
        return;
    }
    if (!canInsert || !connected) return;
    Vrex_GameManager* gm = Vrex_GameManager::Instance();
    Inventory* inventory = gm ? gm->inventoryScript.Get() : nullptr;
    if (!inventory) {
        engine::Log::Error(std::string(kTag) + "there is no inventory to take a tape from");
        return;
    }
    std::vector<std::string> tags;
    for (const VideoTape& t : VideoTapes)
        tags.push_back(t.ItemTag);
    inventory->OnInventorySelect({InvVideoTapeID}, tags, this, "Select VideoTape to Insert",
                                 "You don't have any Video Tapes!");
}

// The first entry wins when two have the same tag. The pointer leads into VideoTapes, which is why
// callers copy the entry they keep.
const VCRPlayer::VideoTape* VCRPlayer::FindTape(const std::string& tag) const {
    for (const VideoTape& t : VideoTapes)
        if (t.ItemTag == tag) return &t;
    return nullptr;
}

// The inventory has already taken the tape out of its slot: one the player cannot play goes
// back there rather than being lost.
void VCRPlayer::GiveTapeBack(int ID, const CustomItemData& data, const std::string& why) {
    engine::Log::Error(std::string(kTag) + why);
    Vrex_GameManager* gm = Vrex_GameManager::Instance();
    if (Inventory* inventory = gm ? gm->inventoryScript.Get() : nullptr) inventory->AddItem(ID, 1, &data);
    // OnItemSelect stored these before it checked the tape; left in place, OnSave would write a
    // tape that is back in the inventory.
    tapeID.reset();
    tapeCID.clear();
    tapeDescription.clear();
    tapeTexPath.clear();
}

// Gives the tray item the same id, tag, text and picture path that came from the inventory. It
// reads tape and the tape fields, so they have to be set first; a tape without a picture gets
// DefaultTapeTex.
void VCRPlayer::FillTrayTape(int id) {
    InteractiveItem* item = VideoTapeObj.Get();
    if (!item) return;
    item->InventoryID = id;
    item->CustomTag = tapeCID;
    item->CustomValue = tapeDescription;
    item->CustomPath = tapeTexPath;
    item->CreateCustomData();
    engine::Texture* picture = tape.VideoTapeTex ? tape.VideoTapeTex.Get() : DefaultTapeTex.Get();
    if (auto* renderer = item->GetComponent<engine::MeshRenderer>())
        if (engine::Material* m = renderer->GetMaterial()) m->SetMainTexture(picture);
}

void VCRPlayer::OnItemSelect(int ID, CustomItemData data) {
    tapeID = ID;
    tapeCID = data.itemTag;
    tapeDescription = data.storedValue;
    tapeTexPath = data.storedTexPath;
    if (VideoTapes.empty()) {
        GiveTapeBack(ID, data, "Please set Video Tape settings!");
        return;
    }
    const VideoTape* found = FindTape(tapeCID);
    if (!found) {
        GiveTapeBack(ID, data,
                     "no tape setting has the tag \"" + tapeCID + "\"; the tape stays in the inventory");
        return;
    }
    tape = *found;
    clipDuration = tape.Clip ? tape.Clip->length : 0;
    FillTrayTape(ID);
    // From here on this flag and the disabled slot keep a second tape out, while the tray collider
    // is off so that this one cannot be grabbed on its way in.
    canInsert = false;
    isTapeEnded = false;
    if (engine::Collider* slot = InsertTrigger.Get()) slot->SetEnabled(false);
    SetTrayCollider(false);
    StartCoroutine(OnInsert());
}

engine::Routine VCRPlayer::OnInsert() {
    // Blocks PowerOnOff, whose StopAllCoroutines would end this routine before canEject is set.
    inserting = true;
    if (InteractiveItem* item = VideoTapeObj.Get()) {
        item->gameObject().SetActive(true);
        if (auto* renderer = item->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(true);
    }
    co_await engine::WaitForSeconds(0.5f);
    if (Anim) Anim->Play(InsertAnim);
    PlaySound(LoadTapeSound);
    co_await engine::WaitWhile([this] { return Playing(Anim); });
    co_await engine::WaitForSeconds(0.35f);
    TV->SetVideoSource(true, true);
    DisplayText(TextOnDisplay::Wait, true, false);
    canEject = true;
    inserting = false;
}

engine::Routine VCRPlayer::OnRewind() {
    isRewinding = true;
    isStopped = false;
    if (duration > 0) {
        PlaySound(RewindTapeSound);
        co_await engine::WaitForSeconds(RewindAfterTime);
        DisplayText(TextOnDisplay::Rewind, false, false);
        while (duration > 0) {
            // Borrows a minute: 02:00 turns into 1 minute and 60 seconds, and the decrement below
            // makes it 01:59. duration counts the whole seconds left, so a tape at 02:05 takes 125
            // rounds.
            if (minutes > 0 && seconds == 0) {
                seconds = 60;
                --minutes;
            }
            --seconds;
            ShowCounter();
            --duration;
            co_await engine::WaitForSeconds(RewindTimeWait);
        }
    }
    SetFalseTitle("Play");
    if (isStarted || isTapeEnded) PlaySound(StopSound);
    // These four belong together: a secondsDiff of 60 left behind would make the next playback
    // start at 0 - 60, a counter of -60 seconds.
    secondsDiff = duration = seconds = minutes = 0;
    min = sec = "00";
    DisplayText(TextOnDisplay::StandBy, true, false);
    TV->SetOsdScreen(VCRTV::OSD::Zero);
    // Clearing isRewinding is what lets a waiting OnEject go on, so it comes last.
    isPlaying = isRewinding = isTapeEnded = isStarted = false;
}

engine::Routine VCRPlayer::OnEject() {
    co_await engine::WaitWhile([this] { return isRewinding; });
    co_await engine::WaitForSeconds(1);
    if (Anim) Anim->Play(EjectAnim);
    PlaySound(EjectSound);
    co_await engine::WaitWhile([this] { return Playing(Anim); });
    DisplayText(TextOnDisplay::StandBy, true, false);
    TV->SetVideoSource(false, true);
    SetTrayCollider(true);
    if (InteractiveItem* item = VideoTapeObj.Get()) item->SetEnabled(true);
    // isEjecting has held the buttons off until now, since canEject stays true during the eject.
    // canInsert is left false: the slot opens when the tape is taken.
    canEject = isEjecting = isStarted = false;
}

void VCRPlayer::OnTapeTake() {
    clipDuration = 0;
    tapeID.reset();
    canInsert = true;
    tapeCID.clear();
    tapeDescription.clear();
    tapeTexPath.clear();
    if (engine::Collider* slot = InsertTrigger.Get()) slot->SetEnabled(true);
    if (InteractiveItem* item = VideoTapeObj.Get()) {
        item->InventoryID = -1;
        item->SetEnabled(false);
        item->gameObject().SetActive(false);
    }
    if (Anim) Anim->Play(TakeAnim);
}

void VCRPlayer::ResetPlayer() {
    isPlaying = isEjecting = isRewinding = isTapeEnded = isStarted = false;
}

// ---- what the television reports

void VCRPlayer::OnTapeEnd() {
    // The next press of PlayStopRewind now rewinds. isStarted stays true and the counter stays at
    // the end, which is the length the rewind has to count down.
    isTapeEnded = true;
    isPlaying = false;
    SetFalseTitle("Rewind");
    DisplayText(TextOnDisplay::Stop, false, false);
    PlaySound(StopSound);
}

void VCRPlayer::UpdateClipTime(double time) {
    // Dropped are times behind the counter, past the end of the clip, or arriving after a stop, so
    // that a late report cannot move the counter.
    if ((isStarted && time < duration) || time > clipDuration || isStopped) return;
    duration = static_cast<int>(std::floor(time));
    // secondsDiff holds the seconds already turned into minutes. At 61.4 duration is 61 and
    // seconds 61, which becomes 1 minute and 1 second with secondsDiff 60; at 75 it is 75 - 60 =
    // 15. One minute is carried per call, so reports must come in small steps.
    seconds = duration - secondsDiff;
    if (seconds >= 60) {
        secondsDiff += 60;
        ++minutes;
        seconds -= 60;
    }
    ShowCounter();
}

void VCRPlayer::OnPauseEvent(bool isPaused) {
    if (engine::AudioSource* source = VCRAudio.Get()) {
        if (!isPaused)
            source->UnPause();
        else if (source->IsPlaying())
            source->Pause();
    }
    // This method leaves isPlaying as it is during the pause, so the second call resumes just the
    // tape the first one paused; one stopped by the button does not start when the game goes on.
    if (!TV || !isStarted || !isPlaying || isStopped || !canEject || isEjecting || isRewinding) return;
    if (isPaused)
        TV->PauseVideo();
    else
        TV->PlayVideo(tape.Clip.Get());
}

// ---- the save block (with the television's state)

std::optional<engine::Json> VCRPlayer::OnSave() {
    engine::Json block = engine::Json::object();
    // OnLoad takes a negative id as no tape, and the keys here must match those it and
    // LoadTapeInside read. inserting is not written: canEject is still false at that time, which
    // is enough to put the tape in the tray.
    block["vhs_tape"] = tapeID ? *tapeID : -1;
    block["vhs_tape_itag"] = tapeCID;
    block["vhs_tape_desc"] = tapeDescription;
    block["vhs_tape_texpath"] = tapeTexPath;
    block["player_isOn"] = isOn;
    block["player_canEject"] = canEject;
    block["player_canInsert"] = canInsert;
    block["player_isEjecting"] = isEjecting;
    block["player_isRewinding"] = isRewinding;
    block["player_isTapeEnded"] = isTapeEnded;
    block["player_isStarted"] = isStarted;
    block["player_duration"] = duration;
    block["player_secdiff"] = secondsDiff;
    block["player_minutes"] = minutes;
    block["player_seconds"] = seconds;
    const VCRTV* tv = TV.Get();
    block["vcr_tv"] = {{"tv_isOn", tv && tv->isOn}, {"tv_lastframe", tv ? tv->CurrentFrame() : 0}};
    return block;
}

namespace {
// Reads one saved table by type; a bad value is logged and replaced, so one damaged entry does not
// stop the load. It holds references only: the table and the name must outlive it.
struct Reader {
    const engine::Json& data;
    const std::string& who;
    bool Flag(const char* key, bool fallback) const {
        auto it = data.find(key);
        if (it != data.end() && it->is_boolean()) return it->get<bool>();
        engine::Log::Error(fmt::format("{}{}: the saved \"{}\" is missing or not a flag", kTag, who, key));
        return fallback;
    }
    // A value out of range is replaced, not clamped: 75 for player_seconds, allowed 0 to 59, gives
    // 0. A range that starts below 0 falls back to -1, which for vhs_tape means no tape.
    long long Whole(const char* key, long long lo, long long hi) const {
        auto it = data.find(key);
        if (it != data.end() && it->is_number_integer()) {
            long long v = it->get<long long>();
            if (v >= lo && v <= hi) return v;
        }
        engine::Log::Error(fmt::format("{}{}: the saved \"{}\" is missing or out of range", kTag, who, key));
        return lo < 0 ? -1 : lo;
    }
    std::string Text(const char* key) const {
        auto it = data.find(key);
        if (it != data.end() && it->is_string()) return it->get<std::string>();
        engine::Log::Error(fmt::format("{}{}: the saved \"{}\" is missing or not a text", kTag, who, key));
        return {};
    }
};
constexpr long long kMaxCount = 100000000;
} // namespace

void VCRPlayer::SetPower(bool on) {
    if (isOn == on) return;
    // Loading sets the mechanism's state itself; nothing is moving in a restored player.
    const bool wasEjecting = isEjecting, wasRewinding = isRewinding;
    // PowerOnOff refuses while one of these is set, so they are lifted for the call. inserting is
    // not put back because OnLoad has already stopped the routine it stood for.
    isEjecting = isRewinding = inserting = false;
    PowerOnOff();
    isEjecting = wasEjecting;
    isRewinding = wasRewinding;
}

void VCRPlayer::OnLoad(const engine::Json& data) {
    if (!data.is_object()) {
        engine::Log::Error(std::string(kTag) + gameObject().Name() + ": the saved block is not a table");
        return;
    }
    if (!Connect()) return;
    loaded = true;
    const std::string who = gameObject().Name();
    Reader in{data, who};
    // A rewind or insert still running would go on changing the flags and the counter after they
    // are restored.
    StopAllCoroutines();
    const long long id = in.Whole("vhs_tape", -1, 1000000000);
    tapeCID = in.Text("vhs_tape_itag");
    tapeDescription = in.Text("vhs_tape_desc");
    tapeTexPath = in.Text("vhs_tape_texpath");
    bool tvOn = false;
    std::int64_t tvFrame = 0;
    if (auto tv = data.find("vcr_tv"); tv != data.end() && tv->is_object()) {
        Reader tin{*tv, who};
        tvOn = tin.Flag("tv_isOn", false);
        tvFrame = tin.Whole("tv_lastframe", 0, 1000000000000LL);
    } else {
        engine::Log::Error(std::string(kTag) + who + ": the saved \"vcr_tv\" is missing or not a table");
    }
    // The power is set to what was saved, whatever the scene start did with it.
    SetPower(in.Flag("player_isOn", false));
    // By now the power is settled, which the two load helpers below rely on: their DisplayText
    // calls reach the meshes only if isOn is set. A missing flag counts as true and puts the tape
    // in the tray.
    const bool savedCanInsert = in.Flag("player_canInsert", true);
    if (id < 0) {
        tapeID.reset();
        tape = {};
        clipDuration = 0;
        if (InteractiveItem* item = VideoTapeObj.Get()) item->InventoryID = -1;
    } else {
        tapeID = static_cast<int>(id);
        // A tape whose tag has no entry keeps its id and data but gets an empty entry, so it lies
        // in the tray with the default picture and can be taken back.
        const VideoTape* found = FindTape(tapeCID);
        if (!found)
            engine::Log::Error(std::string(kTag) + who + ": no tape setting has the saved tag \"" + tapeCID +
                               "\"; the tape is put out in the tray");
        tape = found ? *found : VideoTape{};
        clipDuration = tape.Clip ? tape.Clip->length : 0;
        FillTrayTape(*tapeID);
        if (!savedCanInsert && found)
            LoadTapeInside(data, tvOn, tvFrame);
        else
            LoadTapeInTray();
    }
    if (TV) {
        TV->powerRestored = true;
        if (TV->isOn != tvOn) TV->PowerOnOff(false);
    }
}

void VCRPlayer::LoadTapeInside(const engine::Json& data, bool tvOn, std::int64_t tvFrame) {
    Reader in{data, gameObject().Name()};
    const bool savedCanEject = in.Flag("player_canEject", false);
    const bool savedEjecting = in.Flag("player_isEjecting", false);
    // A save made while the tape was going in, coming out, or lying ejected but not taken has
    // canInsert false too; in all three cases the tape goes to the tray.
    if (!savedCanEject || savedEjecting) {
        LoadTapeInTray();
        return;
    }
    if (engine::Collider* slot = InsertTrigger.Get()) slot->SetEnabled(false);
    if (in.Flag("player_isRewinding", false)) {
        // A rewind under way counts as finished.
        duration = seconds = minutes = secondsDiff = 0;
        min = sec = "00";
        DisplayText(TextOnDisplay::StandBy, true, false);
        TV->SetOsdScreen(VCRTV::OSD::Zero);
        TV->SetVideoSource(true, false);
    } else if (in.Flag("player_isStarted", false)) {
        // The four values fit together: 1 minute 5 seconds goes with duration 65 and secondsDiff
        // 60, so UpdateClipTime carries on from 65 - 60 = 5.
        minutes = static_cast<int>(in.Whole("player_minutes", 0, kMaxCount));
        seconds = static_cast<int>(in.Whole("player_seconds", 0, 59));
        duration = static_cast<int>(in.Whole("player_duration", 0, kMaxCount));
        secondsDiff = static_cast<int>(in.Whole("player_secdiff", 0, kMaxCount));
        ShowCounter();
        TV->SetVideoSource(true, false);
        isStarted = true;
        if (in.Flag("player_isTapeEnded", false)) {
            SetFalseTitle("Rewind");
            TV->SetOsdScreen(VCRTV::OSD::Stop);
            DisplayText(TextOnDisplay::Stop, false, false);
            isTapeEnded = true;
        } else {
            DisplayText(TextOnDisplay::Stop, false, false);
            TV->SetOsdScreen(VCRTV::OSD::Pause);
            // isPlaying is not saved, so a tape saved while running also comes back stopped at its
            // frame and waits for the button.
            TV->PauseVideoAT(tvFrame, tape.Clip.Get(), tvOn);
            isStopped = true;
        }
        isPlaying = false;
        canInsert = false;
        canEject = true;
        // Returns before the shared reset below, which would clear isStarted and isTapeEnded.
        return;
    } else {
        DisplayText(TextOnDisplay::StandBy, true, false);
        TV->SetVideoSource(true, true);
    }
    isPlaying = isEjecting = isRewinding = isTapeEnded = isStarted = false;
    canInsert = false;
    canEject = true;
}

// The tape lies out in the tray, ready to be taken.
void VCRPlayer::LoadTapeInTray() {
    // The slot stays closed while a tape lies in the tray; OnTapeTake opens it.
    if (engine::Collider* slot = InsertTrigger.Get()) slot->SetEnabled(false);
    if (InteractiveItem* item = VideoTapeObj.Get()) {
        item->gameObject().SetActive(true);
        if (auto* renderer = item->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(true);
        item->SetEnabled(true);
    }
    SetTrayCollider(true);
    DisplayText(TextOnDisplay::StandBy, true, false);
    TV->SetVideoSource(false, true);
    isPlaying = isEjecting = isRewinding = isTapeEnded = isStarted = false;
    canInsert = true;
    canEject = false;
}
