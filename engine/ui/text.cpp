/*
 * Makes the text component known to reflection: its two enums by value name, and its fields under
 * the names by which scene data sets them, on top of those of Graphic.
 */
#include "engine/ui/text.h"

#include "engine/core/reflect.h"

namespace engine {

// Static initialisation runs both calls; the bool only gives them a place to run from. The &&
// means FontStyle is registered only after the TextAnchor call has returned true.
[[maybe_unused]] static const bool textEnums =
    RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                              {"UpperCenter", TextAnchor::UpperCenter},
                              {"UpperRight", TextAnchor::UpperRight},
                              {"MiddleLeft", TextAnchor::MiddleLeft},
                              {"MiddleCenter", TextAnchor::MiddleCenter},
                              {"MiddleRight", TextAnchor::MiddleRight},
                              {"LowerLeft", TextAnchor::LowerLeft},
                              {"LowerCenter", TextAnchor::LowerCenter},
                              {"LowerRight", TextAnchor::LowerRight}}) &&
    RegisterEnum<FontStyle>({{"Normal", FontStyle::Normal},
                             {"Bold", FontStyle::Bold},
                             {"Italic", FontStyle::Italic},
                             {"BoldAndItalic", FontStyle::BoldAndItalic}});

VREX_REFLECT(engine::Text) {
    t.Base<Graphic>();
    t.Field("text", &Text::text);
    t.Field("fontSize", &Text::fontSize);
    t.Field("fontStyle", &Text::fontStyle);
    t.Field("alignment", &Text::alignment);
    t.Field("supportRichText", &Text::supportRichText);
}

} // namespace engine
