/*
 * Turns one at-bat's play, interference and errors into fielding credits for the team in the
 * field. CountFielding makes three passes over the at-bat's fielder lists: put-outs and assists,
 * then interference, then errors. Plays and errors go through CreditFielder, which applies one
 * small function to two records, the player's general one and his fielding one, so that the two
 * stay in step. Everything is added to what stats already holds, so an at-bat must be passed in
 * once.
 */
#include <algorithm>

#include "core/statistics/counting.h"

namespace tallyvane {
namespace {

constexpr int kCountedErrors = 4;  // of each of an at-bat's two lists

// Applies a credit to both of the fielder's records.
template <class Credit>
void CreditFielder(TeamGameStats& stats, const FielderRef& fielder, Credit credit) {
    // A fielder recorded without a position is credited under Bench rather than dropped.
    const POSITION position = fielder.Position.value_or(POSITION::Bench);
    credit(stats.General(fielder, position));
    credit(stats.Fielder(fielder, position));
}

bool Assisted(const FielderRef& fielder) {
    return IsOneOf(fielder.PutOutAssist, PUT_OUT_ASSIST::Assist, PUT_OUT_ASSIST::PutOutAndAssist);
}

int PutOutsOf(PUT_OUT_ASSIST credit) {
    switch (credit) {
        case PUT_OUT_ASSIST::PutOut:
        case PUT_OUT_ASSIST::PutOutAndAssist: return 1;
        case PUT_OUT_ASSIST::TwoPutOuts: return 2;
        case PUT_OUT_ASSIST::ThreePutOuts: return 3;
        default: return 0;
    }
}

// An out that needs no play goes to the one fielder named with it, as a rule the catcher.
bool IsAutomaticPutOut(const AtBatRecord& atBat) {
    using enum PLAYER_OUT;
    return atBat.Out && Count(atBat.Fielders) == 1 &&
           (IsOutOnStrikes(atBat.OutType) ||
            IsOneOf(atBat.OutType, InterferenceOut, CalledOut, IllegallyBattedBall, BattedOutOfTurn,
                    HitByFairBall, TouchedByOwnBattedBall, ThrownBat));
}

void CountPlay(TeamGameStats& stats, const AtBatRecord& atBat) {
    bool afterAssist = false;
    for (const FielderRef& fielder : atBat.Fielders) {
        // A missing mark is read as no credit, and an automatic put-out fills in only there. An
        // explicit mark therefore wins, and one out is not credited twice to the same fielder.
        const PUT_OUT_ASSIST credit = fielder.PutOutAssist.value_or(PUT_OUT_ASSIST::NoPutOutAssist);
        const bool automatic = credit == PUT_OUT_ASSIST::NoPutOutAssist && IsAutomaticPutOut(atBat);
        const int putOuts = automatic ? 1 : PutOutsOf(credit);
        CreditFielder(stats, fielder, [&](FieldingCredits& credits) {
            if (Assisted(fielder)) ++credits.Assists;
            credits.PutOuts += putOuts;
            (automatic || afterAssist ? credits.AssistedPOs : credits.UnAssistedPOs) += putOuts;
        });
        // Set after the credit, as each fielder's put-out depends on the entry just before his.
        // With marks Assist, PutOutAndAssist, PutOut, the first fielder gets an assist, the second
        // an assisted put-out and an assist, the third an assisted put-out. A lone fielder marked
        // PutOut gets an unassisted one.
        afterAssist = Assisted(fielder);
    }
}

// An error whose kind is missing still counts.
void CountError(TeamGameStats& stats, const FielderRef& fielder, std::optional<ERROR_TYPE> kind) {
    using enum ERROR_TYPE;
    CreditFielder(stats, fielder, [&](FieldingCredits& credits) {
        if (kind == NoError) return;
        // A passed ball stays out of Errors. The counters below break Errors down further, so a
        // kind they do not list, or a missing one, raises Errors alone.
        ++(kind == PassedBallError ? credits.PassBalls : credits.Errors);
        if (IsOneOf(kind, FieldingError, PopFoulError)) ++credits.FieldingErrors;
        if (kind == ThrowingError) ++credits.ThrowingErrors;
        if (kind == Bobble) ++credits.Bobbles;
    });
}

void CountErrors(TeamGameStats& stats, const AtBatRecord& atBat) {
    for (int n = 1; n <= std::min(Count(atBat.BasePathErrors), kCountedErrors); ++n) {
        // Fielder and error kind are paired by index, so an entry without a name is skipped
        // without shifting the kinds of those after it.
        const FielderRef& fielder = Nth(atBat.BasePathErrors, n);
        if (!fielder.Name.IsAbsent()) CountError(stats, fielder, NthOrEmpty(atBat.ErrorType, n));
    }
    for (int n = 1; n <= std::min(Count(atBat.OtherErrors), kCountedErrors); ++n) {
        const FielderRef& fielder = Nth(atBat.OtherErrors, n);
        if (fielder.Name.Text().empty()) continue;
        // The whole list of kinds may be missing, so it is tested before it is read; each named
        // fielder then gets an error of unknown kind.
        CountError(stats, fielder,
                   atBat.OtherErrorType ? NthOrEmpty(*atBat.OtherErrorType, n) : std::nullopt);
    }
}

}  // namespace

void CountFielding(TeamGameStats& stats, const AtBatRecord& atBat) {
    CountPlay(stats, atBat);
    if (atBat.OnBaseType == BATTER_ON_BASE::Interference && !atBat.OnBaseFielders.empty()) {
        const FielderRef& fielder = atBat.OnBaseFielders.front();
        // Goes to the fielding record alone, unlike the credits above.
        ++stats.Fielder(fielder, fielder.Position.value_or(POSITION::Bench)).Interference;
    }
    CountErrors(stats, atBat);
}

}  // namespace tallyvane
