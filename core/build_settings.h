#pragma once

#include <string>

namespace tallyvane {

// What is decided when the app is built. The values are CMake options; see cmake/BuildSettings.cmake.
struct BuildSettings {
    bool android = false;  // the platform flag: the Android look rather than the Apple one
    std::string creditsText;
    std::string makerWebAddress;  // as it is shown
    std::string makerSiteURL;
    std::string helpVideosURL;
    std::string cloudSiteURL;
    std::string cloudTeamsURL;  // ends in "/"
    std::string cloudGamesURL;  // ends in "/"
    std::string twitterConsumerKey;
    std::string twitterConsumerSecret;
    std::string twitterCallBackURL;
    std::string twitterBaseURL;
    int scramblerShift = 0;
};

}  // namespace tallyvane
