/*
 * Declares the deck as a set of public state flags that several callers move on. Power, play and
 * eject arrive as plain calls and a chosen tape through OnItemSelect, while the television calls
 * UpdateClipTime as its video plays and OnTapeEnd just before the clip runs out. Moves that take
 * time are routines, so EjectTape returns with isEjecting still set, and the flags tell how far
 * the mechanism has come.
 */
#pragma once
// The video tape player under the television: a tape chosen from the inventory goes in, plays,
// stops, rewinds and comes out again into the tray, from where the player takes it back as the
// same item. Its small display shows its state and a minutes:seconds counter. The player and
// its television save together in one block.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/i_pause_event.h"
#include "framework/i_saveable.h"
#include "player/i_item_select.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class Collider;
class Light;
class MeshRenderer;
class TextMesh;
class Texture;
class VideoClip;
} // namespace engine
class InteractiveItem;
class UIObjectInfo;
class VCRTV;

class VCRPlayer : public engine::Behaviour, public IItemSelect, public IPauseEvent, public ISaveable {
public:
    struct VideoTape {
        // Matched against the itemTag of the tape chosen in the inventory; a tag with no entry
        // sends the tape back.
        std::string ItemTag;
        engine::Handle<engine::Texture> VideoTapeTex;
        engine::Handle<engine::VideoClip> Clip;
    };
    enum class TextOnDisplay { StandBy = 0, Play = 1, Wait = 2, Stop = 3, Eject = 4, Rewind = 5 };
    static const char* DisplayName(TextOnDisplay text);

    engine::Handle<engine::Animation> Anim;
    std::vector<VideoTape> VideoTapes;
    int InvVideoTapeID = -1;
    engine::Handle<VCRTV> TV;
    engine::Handle<engine::Collider> InsertTrigger;
    engine::Handle<UIObjectInfo> PlayStopRewindTrigger;
    engine::Handle<engine::AudioSource> VCRAudio;
    engine::Handle<InteractiveItem> VideoTapeObj;
    engine::Handle<engine::Texture> DefaultTapeTex;
    engine::Handle<engine::TextMesh> StateText;
    engine::Handle<engine::TextMesh> TimeText;
    engine::Handle<engine::Light> PowerDiodeLight;
    engine::Handle<engine::Light> DisplayLight;
    engine::Handle<engine::MeshRenderer> PowerDiode;
    engine::Color PowerOffColor{1, 0, 0, 1};
    engine::Color PowerOnColor{0, 1, 0, 1};
    // Seconds waited per counted second, so a rewind from 01:14 takes about 74 * 0.06 = 4.4
    // seconds.
    float RewindTimeWait = 0.06f;
    float RewindAfterTime = 1;
    std::string InsertAnim;
    std::string EjectAnim;
    std::string TakeAnim;
    engine::Handle<engine::AudioClip> LoadTapeSound;
    engine::Handle<engine::AudioClip> StartPlaySound;
    engine::Handle<engine::AudioClip> RewindTapeSound;
    engine::Handle<engine::AudioClip> StopSound;
    engine::Handle<engine::AudioClip> EjectSound;
    bool TurnOn = false;
    bool isOn = false;
    bool isPlaying = false;
    VideoTape tape;
    // Stays without a value when a chosen tape is refused; in the save block -1 stands for no
    // tape.
    std::optional<int> tapeID;
    std::string tapeCID;
    std::string tapeDescription;
    std::string tapeTexPath;
    double clipDuration = 0;
    int secondsDiff = 0;
    int duration = 0;
    int seconds = 0;
    int minutes = 0;
    std::string min = "00";
    std::string sec = "00";
    std::string txt_state;
    std::string txt_time = "00:00";
    bool isEjecting = false;
    bool isRewinding = false;
    bool isStopped = false;
    bool isTapeEnded = false;
    bool isStarted = false;
    // False, like canEject, while an ejected tape lies in the tray: the slot stays blocked until
    // OnTapeTake.
    bool canInsert = false;
    bool canEject = false;

    void Start() override;
    void PowerOnOff();
    // One control for three actions: it starts a loaded or stopped tape, stops a playing one and
    // rewinds one that has ended.
    void PlayStopRewind();
    void InsertTape();
    // A tape that has been played is wound back to 00:00 before it comes out.
    void EjectTape();
    void OnTapeTake();
    void ResetPlayer();
    void OnItemSelect(int ID, CustomItemData data) override;
    void OnPauseEvent(bool isPaused) override;
    // Takes the clip's position in seconds; the counter drops the fraction, so 74.85 shows as
    // 01:14.
    void UpdateClipTime(double time);
    void OnTapeEnd();

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

private:
    void DisplayText(TextOnDisplay text, bool resetTimer, bool forceOn);
    void ShowDisplay(bool shown);
    void SetDiodeColor(bool on);
    void SetFalseTitle(const std::string& title);
    void PlaySound(const engine::Handle<engine::AudioClip>& clip);
    void ShowCounter();
    void SetTrayCollider(bool on);
    void FillTrayTape(int id);
    const VideoTape* FindTape(const std::string& tag) const;
    // The unit has already left the inventory when the tape proves unplayable, so without this
    // step the item would be lost.
    void GiveTapeBack(int ID, const CustomItemData& data, const std::string& why);
    bool Connect();
    bool MechanismFree() const;
    void SetPower(bool on);
    void LoadTapeInside(const engine::Json& data, bool tvOn, std::int64_t tvFrame);
    void LoadTapeInTray();
    engine::Routine OnInsert();
    engine::Routine OnRewind();
    engine::Routine OnEject();
    bool connected = false;
    bool loaded = false;
    bool inserting = false;
};
