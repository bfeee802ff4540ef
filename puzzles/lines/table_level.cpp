/*
 * Settles a level entry's number and writes it into the entry's title when the scene starts. The
 * chosen entry is held in a static handle, so it doesn't belong to any one instance.
 */
#include "puzzles/lines/table_level.h"

#include "engine/core/reflect.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "puzzles/lines/mission.h"

namespace Weftpath {

VREX_REFLECT(TableLevel) {
    t.Base<engine::Behaviour>();
    t.Field("ID", &TableLevel::ID);
    t.Field("starsNumber", &TableLevel::starsNumber);
}

// The variable exists so that its initializer registers the enum names during static
// initialization.
[[maybe_unused]] static const bool registeredStarsNumber =
    engine::RegisterEnum<TableLevel::StarsNumber>({{"ZERO", TableLevel::StarsNumber::ZERO},
                                                   {"ONE", TableLevel::StarsNumber::ONE},
                                                   {"TWO", TableLevel::StarsNumber::TWO},
                                                   {"THREE", TableLevel::StarsNumber::THREE}});

engine::Handle<TableLevel> TableLevel::wantedLevel;

void TableLevel::Start() {
    // An ID other than -1 wins over the object's name. This must come before the titles below,
    // which print the ID.
    if (ID == -1)
        if (auto id = NumberAfterFirstDash(gameObject().Name())) ID = *id;
    engine::Transform* title = transform().Find("LevelTitle");
    if (!title) return;
    // A title that already has text is kept.
    if (auto* text = title->gameObject().GetComponent<engine::TextMesh>(); text && text->text.empty())
        text->text = std::to_string(ID);
    // The level table is a menu screen: its entries' titles are UI texts.
    if (auto* text = title->gameObject().GetComponent<engine::Text>(); text && text->text.empty())
        text->text = std::to_string(ID);
}

} // namespace Weftpath
