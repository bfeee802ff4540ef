#pragma once
// `vrex types`: the component types a scene file can name, with their designer fields, so a
// designer can write data without reading the code.

#include <string>

namespace vrex {

// Every component type, or only `name`; 2 when there is no such type.
int ListTypes(const std::string& name);

} // namespace vrex
