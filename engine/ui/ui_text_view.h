#pragma once
// What a player would see of the UI, as text: every visible canvas, in drawing order, with its
// texts, images and controls and their states, indented by hierarchy. The runner prints it for
// its UI trace and refreshes it each frame for a live terminal view.

#include <string>

namespace engine {

class UiTextView {
public:
    static std::string Render();
};

} // namespace engine
