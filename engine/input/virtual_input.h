#pragma once
// The on-screen touch controls' registry: buttons and axes by name that stand in for keys and
// axes. On-screen widgets and the input timeline set them; Input's GetButton and GetAxis read
// them, and a button mapped to a key code makes GetKey read it as that key. Like every input,
// a change takes effect at the start of the next frame.

#include "engine/input/key_code.h"

#include <string>

namespace engine {

class VirtualInput {
public:
    static void SetButton(const std::string& name, bool down);
    static void SetAxis(const std::string& name, float value);
    static void MapButtonToKey(const std::string& name, KeyCode key);
    static bool HasButton(const std::string& name);
    static bool HasAxis(const std::string& name);
    static void Clear();
};

using TouchControls = VirtualInput;

} // namespace engine
