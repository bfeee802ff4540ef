#pragma once
// A record type kept for data that names it; nothing reads it.

#include <string>

class ObjectsDatasInSceneTwo {
public:
    std::string s_ObjectsDatas;
};
