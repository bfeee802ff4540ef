/*
 * Registers the save list row's fields for reflection and fills the row in.
 */
#include "framework/saved_game.h"

#include "engine/core/reflect.h"
#include "engine/ui/text.h"

VREX_REFLECT(SavedGame) {
    using S = SavedGame;
    t.Base<engine::Behaviour>();
    t.Field("sceneName", &S::sceneName);
    t.Field("dateTime", &S::dateTime);
    t.Field("save", &S::save);
    t.Field("scene", &S::scene);
}

void SavedGame::SetSavedGame(const std::string& SaveName, const std::string& SceneName,
                             const std::string& DateTime) {
    if (auto* text = sceneName.Get()) text->SetText(SceneName);
    if (auto* text = dateTime.Get()) text->SetText(DateTime);
    // The file and scene are stored even when a text handle is empty, so the row still knows its
    // file.
    save = SaveName;
    scene = SceneName;
}
