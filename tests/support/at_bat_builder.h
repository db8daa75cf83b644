#pragma once

#include <initializer_list>
#include <string_view>

#include "core/baseball.h"

namespace tallyvane {

// Writes an at-bat's record by hand, with its log:
// Play().Pitches("bsf").Reaches(Single).Advances(StolenBase).
class Play {
public:
    explicit Play(const LineupEntry& batter = {{"Ann", 7}}) { atBat_.Batter = atBat_.Runner = batter; }

    operator AtBatRecord() const { return atBat_; }

    // Takes over from the pitcher before him, if there is one.
    Play& PitchedBy(const PlayerId& pitcher) {
        if (pitchers_ > 0) Nth(atBat_.Pitchers, pitchers_).HighestEvent = atBat_.ActionCount;
        Nth(atBat_.Pitchers, ++pitchers_).Pitcher = FielderRef{pitcher, POSITION::Pitcher};
        return *this;
    }

    // One letter for each ball, strike and foul, under the usual rules.
    Play& Pitches(std::string_view letters) {
        for (const char letter : letters) {
            Log(letter == 'b' ? ACTIONS::aBall : letter == 's' ? ACTIONS::aStrike : ACTIONS::aFoul);
            if (letter == 'b' && atBat_.Balls < 3) ++atBat_.Balls;
            if (letter != 'b' && atBat_.Strikes < 2) ++atBat_.Strikes;
        }
        return *this;
    }

    Play& Reaches(BATTER_ON_BASE kind, int base = 1) {
        atBat_.OnBase = true;
        atBat_.OnBaseType = kind;
        return SafeAt(base).Log(ACTIONS::anOnBase);
    }

    Play& Advances(RUNNER_ADVANCE kind) {
        GrowToNth(atBat_.BasePathsAdvance, atBat_.HighestSafeBase) = kind;
        return SafeAt(atBat_.HighestSafeBase + 1).Log(ACTIONS::anAdvance);
    }

    // The error on which he reached his present base.
    Play& OnErrorBy(int position, std::optional<ERROR_TYPE> kind = ERROR_TYPE::FieldingError) {
        GrowToNth(atBat_.BasePathErrors, atBat_.HighestSafeBase).Position = static_cast<POSITION>(position);
        GrowToNth(atBat_.ErrorType, atBat_.HighestSafeBase) = kind;
        return *this;
    }

    Play& IsOut(PLAYER_OUT kind, std::initializer_list<int> positions = {}, int outNumber = 1) {
        atBat_.Out = true;
        atBat_.OutType = kind;
        atBat_.OutNumber = outNumber;
        for (const int position : positions) atBat_.Fielders.push_back({{}, static_cast<POSITION>(position)});
        atBat_.NumberOfFielders = Count(atBat_.Fielders);
        return Log(ACTIONS::anOut);
    }

    template <class Field, class Value>
    Play& With(Field AtBatRecord::*field, const Value& value) {
        atBat_.*field = value;
        return *this;
    }

private:
    Play& SafeAt(int base) {
        atBat_.HighestSafeBase = base;
        atBat_.Score = atBat_.EarnedRun = base == kHomePlate;
        return *this;
    }

    Play& Log(ACTIONS action) {
        atBat_.Actions.push_back({action, {atBat_.Strikes, atBat_.Balls}});
        ++atBat_.ActionCount;
        return *this;
    }

    AtBatRecord atBat_;
    int pitchers_ = 0;
};

}  // namespace tallyvane
