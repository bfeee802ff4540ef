#pragma once
// One branch of the ending's story: its label and its lines.
#include <string>
#include <vector>

struct DialogeStory {
    std::string name;
    std::vector<std::string> story;
};
