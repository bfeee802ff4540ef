#pragma once
// The social page popup: the page in the social network's app when it is installed, else on
// its web site.

#include "engine/core/behaviour.h"

#include <string>

class facebook : public engine::Behaviour {
public:
    void btnYes();
    void btnNo();
    void FacebookClick();
    bool checkPackageAppIsPresent(const std::string& package);

    static constexpr const char* appPackage = "com.facebook.katana";
    static constexpr const char* pageInApp = "fb://page/100000000000001";
    static constexpr const char* pageOnWeb = "https://www.facebook.com/100000000000001";
};
