/*
 * Works out what is drawn for one at-bat from its record: the count boxes, the bases run, the out,
 * and the texts for runs. The steps fill one struct in turn, and the out comes after the bases
 * because both can write the large code, where the out prevails.
 */
#include "core/at_bat_marks.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/baseball.h"
#include "core/notation.h"
#include "core/statistics/charges.h"

namespace tallyvane {
namespace {

void MarkCount(AtBatMarks& marks, const AtBatRecord& atBat) {
    for (int n = 1; n <= Count(marks.strikes); ++n) Nth(marks.strikes, n).filled = n <= atBat.Strikes;
    for (int n = 1; n <= Count(marks.balls); ++n) Nth(marks.balls, n).filled = n <= atBat.Balls;

    // A pitch for which no box is left still counts in the numbers that follow.
    int strikes = 0;
    // For ball, strike, foul, foul, ball the boxes get 1 and 5 for the balls, 2 and 3 for the
    // strikes; the second foul has no box but makes the last ball the fifth pitch.
    int balls = 0;
    for (const ActionRecord& entry : atBat.Actions) {
        CountBox* box = nullptr;
        if (IsOneOf(entry.Action, ACTIONS::aStrike, ACTIONS::aFoul)) box = FindNth(marks.strikes, ++strikes);
        if (entry.Action == ACTIONS::aBall) box = FindNth(marks.balls, ++balls);
        if (box) box->pitchNumber = strikes + balls;
    }
}

void MarkBases(AtBatMarks& marks, const AtBatRecord& atBat) {
    // The clamp keeps the loop below within the three paths.
    const int safeBase = std::clamp(atBat.HighestSafeBase, 0, kHomePlate);
    if (atBat.OnBase) {
        marks.basesRun = safeBase;
        marks.largeCode = OnBaseID(atBat);
    }
    for (int base = 1; base < safeBase; ++base) {
        // An advance is filed under the base it starts from, an error under the base it leads to:
        // the path from second reads advance 2 and error 3.
        Nth(marks.pathCodes, base) =
            BasePathID(NthOrEmpty(atBat.BasePathsAdvance, base), NthOrEmpty(atBat.BasePathErrors, base + 1));
    }
}

void MarkOut(AtBatMarks& marks, const AtBatRecord& atBat) {
    marks.outNumber = atBat.OutNumber;
    if (IsStrikeOut(atBat.OutType)) {
        const bool swinging = atBat.OutType == PLAYER_OUT::StrikeOut;
        marks.strikeOut = swinging ? StrikeOutMark::Swinging : StrikeOutMark::Looking;
        return;
    }
    marks.fielders = FielderSequence(atBat);

    const int safeBase = atBat.HighestSafeBase;
    // Not clamped as in MarkBases: a base out of range leaves no path on which to mark the out.
    if (safeBase < 0 || safeBase >= kHomePlate) return;
    // A runner put out after reaching first gets the code on path 1, which MarkBases left empty
    // because it stops short of the safe base.
    marks.putOutAfter = safeBase;
    (safeBase == 0 ? marks.largeCode : Nth(marks.pathCodes, safeBase)) = OutID(atBat);
}

}  // namespace

AtBatMarks MarksOf(const HalfInningRecord& half, int n, const LeagueOptions& rules) {
    const AtBatRecord& atBat = Nth(half.AtBats, n);
    AtBatMarks marks;
    MarkCount(marks, atBat);
    MarkBases(marks, atBat);
    if (atBat.Out) MarkOut(marks, atBat);
    if (RunsBattedIn(atBat) > 0) marks.rbis = fmt::format("RBIs: {}", RunsBattedIn(atBat));
    if (atBat.Score) marks.earnedRun = CountsAsEarned(half, n, rules) ? "ER" : "UE";
    marks.hitTo = atBat.HitTo;
    return marks;
}

}  // namespace tallyvane
