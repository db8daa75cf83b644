#pragma once

#include <initializer_list>
#include <string_view>

#include "core/baseball.h"

namespace tallyvane {

// The marks that this builder and the GameBuilder both make. They leave the log to their caller.
namespace by_hand {

// Ball, strike or foul.
constexpr ACTIONS PitchFor(char letter) {
    return letter == 'b' ? ACTIONS::aBall : letter == 's' ? ACTIONS::aStrike : ACTIONS::aFoul;
}

inline void SafeAt(AtBatRecord& atBat, int base) {
    atBat.HighestSafeBase = base;
    atBat.Score = atBat.EarnedRun = base == kHomePlate;
}

inline void Reach(AtBatRecord& atBat, BATTER_ON_BASE kind, int base) {
    atBat.OnBase = true;
    atBat.OnBaseType = kind;
    SafeAt(atBat, base);
}

inline void Advance(AtBatRecord& atBat, RUNNER_ADVANCE kind) {
    GrowToNth(atBat.BasePathsAdvance, atBat.HighestSafeBase) = kind;
    SafeAt(atBat, atBat.HighestSafeBase + 1);
}

// The error on which the runner reached his present base.
inline void Charge(AtBatRecord& atBat, const FielderRef& fielder, std::optional<ERROR_TYPE> kind) {
    GrowToNth(atBat.BasePathErrors, atBat.HighestSafeBase) = fielder;
    GrowToNth(atBat.ErrorType, atBat.HighestSafeBase) = kind;
}

}  // namespace by_hand

// Writes an at-bat's record by hand, with its log:
// Batter().Pitches("bsf").Reaches(Single).Advances(StolenBase).
class Batter {
public:
    explicit Batter(const LineupEntry& batter = {{"Ann", 7}}) { atBat_.Batter = atBat_.Runner = batter; }

    operator AtBatRecord() const { return atBat_; }

    // Takes over from the pitcher before him, if there is one.
    Batter& PitchedBy(const PlayerId& pitcher) {
        if (pitchers_ > 0) Nth(atBat_.Pitchers, pitchers_).HighestEvent = atBat_.ActionCount;
        Nth(atBat_.Pitchers, ++pitchers_).Pitcher = FielderRef{pitcher, POSITION::Pitcher};
        return *this;
    }

    // One letter for each ball, strike and foul, under the usual rules.
    Batter& Pitches(std::string_view letters) {
        for (const char letter : letters) {
            Log(by_hand::PitchFor(letter));
            if (letter == 'b' && atBat_.Balls < 3) ++atBat_.Balls;
            if (letter != 'b' && atBat_.Strikes < 2) ++atBat_.Strikes;
        }
        return *this;
    }

    Batter& Reaches(BATTER_ON_BASE kind, int base = 1) {
        by_hand::Reach(atBat_, kind, base);
        return Log(ACTIONS::anOnBase);
    }

    Batter& Advances(RUNNER_ADVANCE kind) {
        by_hand::Advance(atBat_, kind);
        return Log(ACTIONS::anAdvance);
    }

    Batter& OnErrorBy(int position, std::optional<ERROR_TYPE> kind = ERROR_TYPE::FieldingError) {
        by_hand::Charge(atBat_, {{}, static_cast<POSITION>(position)}, kind);
        return *this;
    }

    Batter& IsOut(PLAYER_OUT kind, std::initializer_list<int> positions = {}, int outNumber = 1) {
        atBat_.Out = true;
        atBat_.OutType = kind;
        atBat_.OutNumber = outNumber;
        for (const int position : positions) atBat_.Fielders.push_back({{}, static_cast<POSITION>(position)});
        atBat_.NumberOfFielders = Count(atBat_.Fielders);
        return Log(ACTIONS::anOut);
    }

    template <class Field, class Value>
    Batter& With(Field AtBatRecord::*field, const Value& value) {
        atBat_.*field = value;
        return *this;
    }

private:
    Batter& Log(ACTIONS action) {
        atBat_.Actions.push_back({action, {atBat_.Strikes, atBat_.Balls}});
        ++atBat_.ActionCount;
        return *this;
    }

    AtBatRecord atBat_;
    int pitchers_ = 0;
};

}  // namespace tallyvane
