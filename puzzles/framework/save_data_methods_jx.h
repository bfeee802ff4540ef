#pragma once
// Lists the entries of a stored scene record.

#include <string>
#include <vector>

class SaveDataMethods_Jx {
public:
    std::string s_SplitEntry = ":";
    std::string s_SplitValues = "_";

    std::vector<std::string> returnArray(const std::string& key) const;
    void parseString(const std::string& key) const;
};
