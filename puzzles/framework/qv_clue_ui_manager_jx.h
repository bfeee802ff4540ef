#pragma once
// The clue page "ClueManager": its widgets and the buttons that step and unlock clues.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

class Qv_Clue_Jx;

class Qv_ClueUIManager_Jx : public engine::Behaviour {
public:
    engine::Handle<engine::Text> obj_Txt_Clue;
    engine::Handle<engine::Text> obj_Faketxt;
    engine::Handle<engine::Image> obj_Sprite_Clue;
    engine::Handle<engine::Button> previousClue;
    engine::Handle<engine::Button> nextClue;
    engine::Handle<engine::Text> obj_Txt_HowManyClues;
    engine::Handle<engine::Image> obj_padLock;
    engine::Handle<engine::Sprite> spriteLock;
    engine::Handle<engine::Sprite> spriteNoneAvailable;
    engine::Handle<engine::AudioClip> a_Validate;
    engine::Handle<engine::AudioClip> a_Wrong;

    void Qv_Btn_PreviousClue();
    void Qv_Btn_NextClue();
    void Qv_Btn_ShowAds();
    engine::Routine unlockClue(engine::Handle<Qv_Clue_Jx> box);

    // The clue box of the puzzle aimed at, else of the one entered; null when a link is missing.
    static Qv_Clue_Jx* CurrentClueBox();
};
