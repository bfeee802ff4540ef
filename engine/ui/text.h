/*
 * Holds the wording and style of a text as plain data; nothing here measures or draws it.
 */
#pragma once
// A line or block of text.

#include "engine/ui/graphic.h"

#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;

    const std::string& GetText() const { return text; }
    // Taken by value and moved in, so a caller handing over a temporary pays for no copy.
    void SetText(std::string t) { text = std::move(t); }
};

} // namespace engine
