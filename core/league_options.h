#pragma once

#include <string>

namespace tallyvane {

// The league's rules and the scorer's preferences, named as in the settings file.
struct LeagueOptions {
    int StrikesPerOut = 3;
    int BallsPerWalk = 4;
    int OutsPerInning = 3;
    int InningsPerGame = 9;
    int RunLimitPerInning = 0;  // 0: no limit
    bool UseLLPitchingRules = false;
    bool AutoSave = true;
    bool AutoRestorationPts = false;
    bool PromptForHitTo = true;
    std::string DefaultRecipient;
    std::string DefaultHashTag = "#TallyvaneApp";

    bool operator==(const LeagueOptions&) const = default;
};

}  // namespace tallyvane
