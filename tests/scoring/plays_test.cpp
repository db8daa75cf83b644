/*
 * Scripts of touches are played on a scorer, and the resulting game is compared with a short text,
 * so a row reads as a scene and its outcome. ExpectCases takes a view, rows of script and expected
 * text, and sometimes changed rules; the view decides what is checked, such as the log of events,
 * the half inning, the open question or the last alert. The steps of a script build on one
 * another, so their order is part of the case. Where a test needs exact points, drags or a
 * hand-edited record, it drives a Scorer itself. The cases run from pitches through plays, earned
 * runs and refused plays to hit locations and undo.
 */
#include <fmt/format.h>

#include "core/notation.h"
#include "core/statistics/parse_game.h"
#include "scoring/book/cursor.h"
#include "tests/scoring/cases.h"

namespace tallyvane {
namespace {

using enum GAME_MODE;

// Boxes 1 and 2 count strikes and boxes 3 to 5 count balls. A box logs a pitch only when it is the
// next one to fill, or when it is the last of its kind and already full. So in the third row box 2
// and box 4 come too early and log nothing, the first taps on box 1 and box 3 count, their second
// taps do not, and box 5 is again too early.
TEST(Pitches, AreLoggedWithTheirCount) {
    // A strike or ball entered by itself is logged with the count before it, and a foul with the
    // count after it: three fouls give 0-1, 0-2, 0-2. A walk or strikeout entered directly adds
    // the missing pitches with the count that each brings. After one ball, a walk adds 2-0, 3-0
    // and 4-0, while strikes stop at 0-2. A foul bunt for an out fills up the strikes in the same
    // way, adding two after one strike and one after two.
    ExpectCases(
        Log,
        {
            {"box 1; box 2; box 2", "aStrike 0-0, aStrike 0-1, aStrike 0-2, anOut 0-2"},
            {"box 3; box 4; box 5; box 5", "aBall 0-0, aBall 1-0, aBall 2-0, aBall 3-0, anOnBase 3-0"},
            {"box 2; box 4; box 1; box 1; box 3; box 3; box 5", "aStrike 0-0, aBall 0-1"},
            {"foul; foul; foul", "aStrike 0-1, aStrike 0-2, aFoul 0-2"},
            {"ball; walk", "aBall 0-0, aBall 2-0, aBall 3-0, aBall 4-0, anOnBase 3-0"},
            {"strike; K", "aStrike 0-0, aStrike 0-2, aStrike 0-2, anOut 0-2"},
            {"strike; out; BuntFoul; C; done", "aStrike 0-0, aStrike 0-2, aStrike 0-2, anOut 0-2"},
            {"strike; strike; out; BuntFoul; C; done", "aStrike 0-0, aStrike 0-1, aStrike 0-2, anOut 0-2"},
        });
}

TEST(Pitches, NeedABatterAtThePlate) {
    // Once the batter is on base or out, further pitches leave the log as it was, so the first two
    // rows end with the single entry of the play. The last row expects an empty log.
    ExpectCases(Log, {
                         {"single; strike; ball; foul", "anOnBase 0-0"},
                         {"6-3; strike; ball; foul", "anOut 0-0"},
                         {"hold next; field; Auto Fill; Yes; fielders done; reopen; strike; ball; foul", ""},
                     });
}

// The count shown stops one short of the league's limit, whatever that limit is, because the
// deciding pitch becomes the play.
TEST(Pitches, DecideTheAtBatByTheLeaguesCount) {
    // With a limit of one, the first pitch decides the at-bat and no count is shown at all. Fields
    // of the rules that a row does not name keep their defaults.
    ExpectCases(Half, {{"box 1", "V1 StrikeOut#1 2n"}, {"box 3", "V1 BaseOnBalls@1"}},
                {.StrikesPerOut = 1, .BallsPerWalk = 1});
    // Two strikes make an out here, so the strikeout shows 0-1, and three balls make a walk, so it
    // shows 2-0.
    ExpectCases(Half,
                {{"box 1; box 2", "V1 0-1 StrikeOut#1 2n"}, {"box 3; box 4; box 5", "V1 2-0 BaseOnBalls@1"}},
                {.StrikesPerOut = 2, .BallsPerWalk = 3});
    // With four strikes to an out there are still only two strike boxes, so box 2 is tapped again
    // for each further strike. The third strike leaves the batter at the plate with 0-3, and the
    // fourth puts him out.
    ExpectCases(Half,
                {{"box 1; box 2; box 2", "V1 0-3"}, {"box 1; box 2; box 2; box 2", "V1 0-3 StrikeOut#1 2n"}},
                {.StrikesPerOut = 4});
}

// In the expected text @ gives the base reached, # the number of the out in the half, and each >
// the reason for one base gained by a runner. E6:Bobble is an error of the fielder at position 6
// with its kind, 6a his assist, and ER or UE tells whether a run was earned.
TEST(Plays, PutTheBatterOnBase) {
    // A touch on the field can pass over a question about fielders. After "first; Error; SS;
    // field" the error stays with the shortstop but has no kind, and after "AssistWithError;
    // field; 1B" there is no assist. For a batter's AssistWithError the assisting fielder is named
    // first and the one who erred second.
    ExpectCases(
        Half, {
                  {"homer", "V1 HomeRun@4 ER RBI1 hit"},
                  {"second; TieBreakerRule; field", "V1 TieBreakerRule@2"},
                  {"first; Error; field; SS; Bobble; field", "V1 Error@1 E6:Bobble hit"},
                  {"first; Error; SS; field", "V1 Error@1 E6"},
                  {"first; AssistWithError; SS; 1B; FieldingError; field",
                   "V1 AssistWithError@1 E3:FieldingError 6a hit"},
                  {"first; AssistWithError; field; 1B; Bobble; field", "V1 AssistWithError@1 E3:Bobble hit"},
                  {"single; second", "V1 Single@1 hit"},
                  {"C; Error Extended Life of AtBat; PopFoulError", "V1 X2:PopFoulError"},
                  {"first; SacrificeFieldersChoice; field", "V1 SacrificeFieldersChoice@1 hit"},
                  {"first; SacHitError; SS; Bobble; field", "V1 SacHitError@1 E6:Bobble hit"},
                  {"first; SacFlyError; CF; ThrowingError; field", "V1 SacFlyError@1 E8:ThrowingError hit"},
              });
}

// A runner's move is written in his own at-bat, while the run batted in goes to the batter who
// brought him home. A runner who takes two bases on one play gets two marks: V1 goes from second
// to home on a homer as >BattedForward >BattedForward.
TEST(Plays, MoveTheRunners) {
    // A run on a passed ball is unearned and charged to the catcher, but one on a wild pitch or a
    // stolen base is earned, and none of these gives the batter an RBI unless he reached on the
    // play. A runner may also be put back: after 6-3, V1 goes from third to second without a mark.
    // For a runner's AssistWithErrorRunner the order of the fielders is reversed: first the one
    // who erred with the kind of error, then the one who assisted.
    ExpectCases(
        Half, {
                  {"triple; up; single; third; up; first; HitByPitch",
                   "V1 Triple@3 hit | V2 Single@2 >BattedForward hit | V3 HitByPitch@1"},
                  {"triple; up; walk; up; walk; up; ball; ball; ball; ball",
                   "V1 Triple@4 >WalkedForward ER hit | V2 3-0 BaseOnBalls@3 >WalkedForward >WalkedForward | "
                   "V3 3-0 BaseOnBalls@2 >WalkedForward | V4 3-0 BaseOnBalls@1 RBI1"},
                  {"double; up; homer",
                   "V1 Double@4 >BattedForward >BattedForward ER hit | V2 HomeRun@4 ER RBI2 hit"},
                  {"triple; up; home; InsideParkHomeRun; field",
                   "V1 Triple@3 hit | V2 InsideParkHomeRun@4 ER RBI1 hit"},
                  {"triple; up; E6; home",
                   "V1 Triple@4 >PreviousError UE hit | V2 Error@1 E6:FieldingError RBI1 hit"},
                  {"triple; up; first; DroppedThirdStrikeWildPitch; home",
                   "V1 Triple@4 >PreviousWildPitch ER hit | V2 DroppedThirdStrikeWildPitch@1 D2 RBI1"},
                  {"triple; up; 6-3; second", "V1 Triple@2 hit | V2 GroundOut#1 6a-3p hit"},
                  {"triple; up; first; SacrificeFieldersChoice; field; home",
                   "V1 Triple@4 >BattedForward ER hit | V2 SacrificeFieldersChoice@1 RBI1 hit"},
                  {"single; up; first; SacHitError; 1B; Bobble; field; second",
                   "V1 Single@2 >PreviousError hit | V2 SacHitError@1 E3:Bobble hit"},
                  {"triple; up; first; SacFlyError; CF; FieldingError; field; home",
                   "V1 Triple@4 >PreviousError ER hit | V2 SacFlyError@1 E8:FieldingError RBI1 hit"},
                  {"triple; runner 3; StolenBase", "V1 Triple@4 >StolenBase ER hit"},
                  {"triple; runner 3; PassedBall", "V1 Triple@4 >PassedBall E2:PassedBallError UE hit"},
                  {"triple; up; single; third; up; runner 1; Other Advance; AssistWithErrorRunner; SS; "
                   "Bobble; C; home",
                   "V1 Triple@4 >PreviousError UE hit | V2 Single@2 >AssistWithErrorRunner E6:Bobble 2a hit "
                   "| V3 RBI1"},
              });
    // Without the prompt for the hit location, no field touch stands between the play and the
    // runner's base, and the word "hit" is missing from both at-bats. The run and the RBI are the
    // same as with it.
    ExpectCases(
        Half,
        {{"third; Triple; up; first; Single; home", "V1 Triple@4 >BattedForward ER | V2 Single@1 RBI1"}},
        {.PromptForHitTo = false});
    // Throws to hold a runner are logged as events of the at-bat on show and leave the count at
    // 0-0. The pitcher's and the catcher's throws have different names in the log.
    ExpectCases(Log, {{"double; runner 2; Pick Off Att Pitcher; runner 2; Pick Off Att Catcher",
                       "anOnBase 0-0, aPickoffThrowSecond 0-0, aCatcherPickoffAttemptSecond 0-0"}});
}

// The inning is replayed with each missed out counted as made, and a run that comes after the
// third such out is unearned. With two strikeouts and then E6, the error stands for the third out,
// so the homer that follows is UE. With one strikeout it is only the second, so the homer is ER,
// though the man who reached on the error still scores UE. Runs batted in are not affected by any
// of this.
TEST(Plays, DecideWhetherARunIsEarnedByTheInningWithoutItsErrors) {
    // Ends with "up", so the text that follows starts with the third batter at the plate. One
    // missed out is then enough to end the inning as it should have been.
    const std::string twoOut = "K; up; K; up; ";
    // Begins with "up" because it follows a play of the batter before. The center fielder makes
    // the catch, the field touch gives the location, and "home" answers for the runner.
    const std::string sacrificeFly = "up; out; SacrificeFly; CF; done; field; home";
    // A man who reaches on an error and is then put out counts as one out, not two: strikeout, E6
    // and caught stealing make two, so the homer after them is earned. In the last two rows the
    // misplayed sacrifice bunt moves the runner. From second he takes one base on it and later
    // scores ER on the fly, but from first he takes two and scores UE, since without the error he
    // would not have been on third.
    ExpectCases(
        Half,
        {
            {"second; TieBreakerRule; field; up; homer",
             "V1 TieBreakerRule@4 >BattedForward >BattedForward UE | V2 HomeRun@4 ER RBI2 hit"},
            {twoOut + "E6; up; homer",
             "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 Error@4 >BattedForward >BattedForward "
             ">BattedForward E6:FieldingError UE hit | V4 HomeRun@4 UE RBI2 hit"},
            {"K; up; E6; up; homer",
             "V1 0-2 StrikeOut#1 2n | V2 Error@4 >BattedForward >BattedForward >BattedForward "
             "E6:FieldingError UE hit | V3 HomeRun@4 ER RBI2 hit"},
            // The scorer's tap on the mark cannot make earned what the rule makes unearned, once or twice...
            {twoOut + "E6; up; homer; ER",
             "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 Error@4 >BattedForward >BattedForward "
             ">BattedForward E6:FieldingError UE hit | V4 HomeRun@4 UE RBI2 hit"},
            {twoOut + "E6; up; homer; ER; ER",
             "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 Error@4 >BattedForward >BattedForward "
             ">BattedForward E6:FieldingError UE hit | V4 HomeRun@4 UE RBI2 hit"},
            // ...but his judgement still makes unearned a run that the rule leaves earned.
            {"K; up; E6; up; homer; ER",
             "V1 0-2 StrikeOut#1 2n | V2 Error@4 >BattedForward >BattedForward >BattedForward "
             "E6:FieldingError UE hit | V3 HomeRun@4 UE RBI2 hit"},
            // A third strike that the catcher let by is an out missed; a wild pitch is not, nor is catcher's
            // interference, after which the batter might still have been safe.
            {twoOut + "first; DroppedThirdStrikePassedBall; up; homer",
             "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 DroppedThirdStrikePassedBall@4 "
             ">BattedForward >BattedForward >BattedForward D2 UE | V4 HomeRun@4 UE RBI2 hit"},
            {twoOut + "first; DroppedThirdStrikeWildPitch; up; homer",
             "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 DroppedThirdStrikeWildPitch@4 "
             ">BattedForward >BattedForward >BattedForward D2 ER | V4 HomeRun@4 ER RBI2 hit"},
            {twoOut + "first; Interference; up; homer",
             "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 Interference@4 >BattedForward "
             ">BattedForward >BattedForward UE | V4 HomeRun@4 ER RBI2 hit"},
            // Without the error the play on which he scores is the third out, and it comes before his run: a
            // caught fly, a force, a batter whom a dropped fly let reach first...
            {"K; up; E6; up; triple; home; " + sacrificeFly,
             "V1 0-2 StrikeOut#1 2n | V2 Error@4 >BattedForward >BattedForward >BattedForward "
             "E6:FieldingError UE hit | V3 Triple@4 >BattedForward UE RBI1 hit | V4 SacrificeFly#2 8p RBI1 "
             "hit"},
            {"K; up; E6; up; triple; home; up; walk; up; first; FieldersChoice; field; home; runner out; "
             "ForcedOut; SS; 2B; done",
             "V1 0-2 StrikeOut#1 2n | V2 Error@4 >BattedForward >BattedForward >BattedForward "
             "E6:FieldingError UE hit | V3 Triple@4 >BattedForward UE RBI1 hit | V4 3-0 BaseOnBalls@1 "
             "ForcedOut#2 6a-4p | V5 FieldersChoice@1 RBI1 hit"},
            {"K; up; E6; up; triple; home; up; first; SacFlyError; CF; Bobble; field; home",
             "V1 0-2 StrikeOut#1 2n | V2 Error@4 >BattedForward >BattedForward >BattedForward "
             "E6:FieldingError UE hit | V3 Triple@4 >PreviousError UE RBI1 hit | V4 SacFlyError@1 E8:Bobble "
             "RBI1 hit"},
            // ...but not a run in before the out: one scored between pitches, or before a tag on the bases.
            {"K; up; E6; up; triple; home; up; runner 3; WildPitch; K",
             "V1 0-2 StrikeOut#1 2n | V2 Error@4 >BattedForward >BattedForward >BattedForward "
             "E6:FieldingError UE hit | V3 Triple@4 >WildPitch ER RBI1 hit | V4 0-2 StrikeOut#2 2n"},
            {"K; up; E6; up; triple; home; up; double; home; runner 2; Other Out; TaggedOut; CF; SS; 3B; "
             "done",
             "V1 0-2 StrikeOut#1 2n | V2 Error@4 >BattedForward >BattedForward >BattedForward "
             "E6:FieldingError UE hit | V3 Triple@4 >BattedForward ER RBI1 hit | V4 Double@2 TaggedOut#2 "
             "8a-6a-5p RBI1 hit"},
            {"K; up; E6; up; runner 1; CaughtStealing; C; SS; done; homer",
             "V1 0-2 StrikeOut#1 2n | V2 Error@1 E6:FieldingError CaughtStealing#2 2a-6p hit | "
             "V3 HomeRun@4 ER RBI1 hit"},
            {"C; Error Extended Life of AtBat; PopFoulError; homer",
             "V1 HomeRun@4 X2:PopFoulError UE RBI1 hit"},
            {twoOut + "C; Error Extended Life of AtBat; PopFoulError; single; up; homer",
             "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 Single@4 >BattedForward >BattedForward "
             ">BattedForward X2:PopFoulError UE hit | V4 HomeRun@4 UE RBI2 hit"},
            // The catch of the foul fly would have ended the half before the home run.
            {twoOut + "single; up; C; Error Extended Life of AtBat; PopFoulError; homer",
             "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 Single@4 >BattedForward >BattedForward "
             ">BattedForward UE hit | V4 HomeRun@4 X2:PopFoulError UE RBI2 hit"},
            // A runner saved by an error when caught stealing, or when a throw beat him, was an out missed.
            {twoOut + "single; up; runner 1; Other Advance; CaughtStealingWithError; SS; Bobble; homer",
             "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 Single@4 >CaughtStealingWithError "
             ">BattedForward >BattedForward E6:Bobble UE hit | V4 HomeRun@4 UE RBI2 hit"},
            {twoOut +
                 "single; up; runner 1; Other Advance; AssistWithErrorRunner; SS; Bobble; C; single; home; "
                 "up; homer",
             "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | "
             "V3 Single@4 >AssistWithErrorRunner >BattedForward >BattedForward E6:Bobble 2a UE hit | "
             "V4 Single@4 >BattedForward >BattedForward >BattedForward UE RBI1 hit | V5 HomeRun@4 UE RBI2 "
             "hit"},
            {"double; up; first; SacHitError; 1B; Bobble; field; third; " + sacrificeFly,
             "V1 Double@4 >PreviousError >BattedForward ER hit | V2 SacHitError@1 E3:Bobble hit | "
             "V3 SacrificeFly#1 8p RBI1 hit"},
            {"single; up; first; SacHitError; 1B; Bobble; field; third; " + sacrificeFly,
             "V1 Single@4 >PreviousError >PreviousError >BattedForward UE hit | V2 SacHitError@1 E3:Bobble "
             "hit | V3 SacrificeFly#1 8p RBI1 hit"},
        });
}

// The run still counts and is earned, but the batter gets no RBI for it. This holds for
// GroundedIntoDoublePlay and NonForceGDP, while a plain DoublePlay in the last row keeps its RBI1.
TEST(Plays, BatInNoRunOnAGroundBallDoublePlay) {
    // V1 stands on third and V2 on first, with V3 at the plate. The word "third" keeps V1 where he
    // was when V2 singled.
    const std::string corners = "triple; up; single; third; up; ";
    // The answer "2" picks V2 as the runner who is out, so V1 stays free to score. V2 is then out
    // 1 and the batter out 2, which leaves the half open for the run.
    ExpectCases(Half,
                {
                    {corners + "out; GroundedIntoDoublePlay; 2; SS; 2B; 1B; done; field; home",
                     "V1 Triple@4 >BattedForward ER hit | V2 Single@1 ForcedOut#1 hit | "
                     "V3 GroundedIntoDoublePlay#2 6a-4pa-3p hit"},
                    {corners + "out; NonForceGDP; 2; SS; 2B; 1B; done; field; home",
                     "V1 Triple@4 >BattedForward ER hit | V2 Single@1 ForcedOut#1 hit | V3 "
                     "NonForceGDP#2 6a-4pa-3p hit"},
                    // The scorer may still count runs on it; they are neither shown nor counted.
                    {corners + "out; GroundedIntoDoublePlay; 2; SS; 2B; 1B; done; field; home; RBI; Yes",
                     "V1 Triple@4 >BattedForward ER hit | V2 Single@1 ForcedOut#1 hit | "
                     "V3 GroundedIntoDoublePlay#2 6a-4pa-3p hit"},
                    {corners + "out; GroundedIntoDoublePlay; 2; SS; 2B; 1B; done; field; home; " +
                         "RBI; Yes; RBI; Yes; RBI; Yes; RBI; Yes",
                     "V1 Triple@4 >BattedForward ER hit | V2 Single@1 ForcedOut#1 hit | "
                     "V3 GroundedIntoDoublePlay#2 6a-4pa-3p hit"},
                    {corners + "out; DoublePlay; 2; SS; 2B; 1B; done; field; home",
                     "V1 Triple@4 >BattedForward ER hit | V2 Single@1 ForcedOut#1 hit | "
                     "V3 DoublePlay#2 6a-4pa-3p RBI1 hit"},
                });
}

// Runners are numbered out before the batter who hit into the play, the lead runner first: in a
// triple play with men on the corners V1 is out 1, V2 out 2 and V3 out 3.
TEST(Plays, PutRunnersOut) {
    const std::string corners = "triple; up; single; third; up; ";
    // If only one runner can complete a double play he is taken without a question, otherwise "1"
    // means the lead runner and "2" the next. A runner with every base behind him occupied gets
    // ForcedOut, any other TaggedOut, so a man alone on second is tagged. With the bases loaded a
    // triple play takes the men on second and first and leaves the man on third. While fielders
    // are being named, undo takes back only the last of them, so "C; 3B; undo; SS" ends as 2a-6p.
    ExpectCases(Half,
                {
                    {"single; up; runner 1; CaughtStealing; C; 3B; undo; SS; done",
                     "V1 Single@1 CaughtStealing#1 2a-6p hit | V2"},
                    {"double; out; MissedBase", "V1 Double@2 MissedBase#1 hit"},
                    {corners + "single; runner out; TaggedOut; LF; C; done; second",
                     "V1 Triple@3 TaggedOut#1 7a-2p hit | V2 Single@2 >BattedForward hit | V3 Single@1 hit"},
                    {"single; up; out; DoublePlay", "V1 Single@1 ForcedOut#1 hit | V2 DoublePlay#2"},
                    {"double; up; out; NonForceGDP", "V1 Double@2 TaggedOut#1 hit | V2 NonForceGDP#2"},
                    {corners + "out; DoublePlay; 1",
                     "V1 Triple@3 TaggedOut#1 hit | V2 Single@1 hit | V3 DoublePlay#2"},
                    {corners + "out; DoublePlay; 2",
                     "V1 Triple@3 hit | V2 Single@1 ForcedOut#1 hit | V3 DoublePlay#2"},
                    {corners + "out; TriplePlay",
                     "V1 Triple@3 TaggedOut#1 hit | V2 Single@1 ForcedOut#2 hit | V3 TriplePlay#3"},
                    {corners + "walk; up; out; TriplePlay",
                     "V1 Triple@3 hit | V2 Single@2 >WalkedForward ForcedOut#1 hit | V3 3-0 BaseOnBalls@1 "
                     "ForcedOut#2 | V4 TriplePlay#3"},
                });
}

TEST(Plays, OfTwoRunnersOnOneBaseTheLeadRunnerIsTheOneWhoBattedFirst) {
    // Undo sent V1 back to first, where V2 stands; V3 is at the plate.
    const std::string twoOnFirst = "single; up; single; second; prev; undo; next; up; ";
    // The untouched at-bat of V2, put between those of V1 and V3. If the wrong man of the two on
    // first were moved or put out, this part would differ.
    const std::string waiting = " | V2 Single@1 hit | ";
    // V1 on second, V2 on first, V3 at the plate.
    const std::string secondAndFirst = "double; up; walk; up; ";
    // "runner 1" must find V1, although V2 stands on the same base. A walk moves only V1 and
    // leaves V2 on first beside the batter. When V1 and V2 both go to third, "runner 3" again
    // means V1, who scores from there on the error.
    ExpectCases(
        Half,
        {
            {twoOnFirst + "runner 1; StolenBase", "V1 Single@2 >StolenBase hit" + waiting + "V3"},
            {twoOnFirst + "runner 1; PickedOff; 1B; done", "V1 Single@1 PickedOff#1 3p hit" + waiting + "V3"},
            {twoOnFirst + "walk", "V1 Single@2 >WalkedForward hit" + waiting + "V3 3-0 BaseOnBalls@1"},
            {twoOnFirst + "single; second; second",
             "V1 Single@2 >BattedForward hit | V2 Single@2 >BattedForward hit | V3 Single@1 hit"},
            // Both runners are sent to third, and the lead runner takes the extra base on an error.
            {secondAndFirst + "single; third; third; runner 3; Other Advance; ErrorRunner; 1B; ThrowingError",
             "V1 Double@4 >BattedForward >ErrorRunner E3:ThrowingError UE hit | V2 3-0 BaseOnBalls@3 "
             ">BattedForward "
             ">BattedForward | V3 Single@1 hit"},
            // Catcher's interference: the batter is put on first before the runner whom he forces is moved.
            {"walk; up; first; Interference; runner 1; Other Advance; AdvanceOnInterference",
             "V1 3-0 BaseOnBalls@2 >AdvanceOnInterference | V2 Interference@1"},
        });
    // Only one of the two runners on first has been given his base here, so a question is still
    // open. The row above with "second; second" answers both.
    ExpectCases(Display, {{twoOnFirst + "single; second", "T1.3 slot 3 V3 ?7"}});
}

TEST(Plays, ASacrificeOnWhichTheBatterIsSafeIsNoAtBat) {
    // The at-bat on show in the notation and the play-by-play; then his at-bats, sacrifices (of any kind,
    // bunts, flies) and runs batted in, and the errors of the fielders.
    const Look counted = [](Scorer& scorer) {
        // The at-bat on show is that of the last batter in the script, so a row has to end with
        // the batter whose sacrifice is checked.
        const AtBatRecord& atBat = getCurrentAtBat(scorer.Game());
        const auto of = [&](Side side) { return ParseGame(scorer.Game(), side, scorer.rules); };
        // The iterator found below points into these statistics, so they need a name and must last
        // until the text is built.
        const TeamGameStats batting = of(Side::VISITOR);
        // Looks the batter up by name through a projection onto the key. The result is used at
        // once, so a row must leave him with an entry in the visitors' statistics.
        const auto batter =
            std::ranges::find(batting.GeneralStats, atBat.Batter->Name, &StatsKey::PlayerName);
        // The errors of all home fielders are added up, so the check does not depend on which
        // fielder was charged.
        int errors = 0;
        // Looping over a data member of the returned object keeps the whole object alive until the
        // loop ends.
        for (const FielderStatsRecord& fielder : of(Side::HOME).FielderStats) errors += fielder.Errors;
        return fmt::format("{} | {} | AB {} S {} BS {} SF {} of {} RBI {} | E {}", OnBaseID(atBat),
                           AtBat2String(atBat), batter->OfficialAtBats, batter->Sacrifice,
                           batter->SacrificeBunts, batter->SacrificeFlies, batter->TotalSacrifices,
                           batter->RBIs, errors);
    };
    // Each play counts as one sacrifice in the total and in exactly one of the three kinds: the
    // fielder's choice under S, the bunt under BS, the fly under SF. All three leave the official
    // at-bats at 0. An RBI comes only where the runner goes home, not where he stops at third.
    ExpectCases(
        counted,
        {
            {"triple; up; first; SacrificeFieldersChoice; field; home",
             "SAC-FC | V2 reached on sacrifice fielder's choice, 1 RBI. | AB 0 S 1 BS 0 SF 0 of 1 RBI 1 "
             "| E 0"},
            {"triple; up; first; SacHitError; P; Bobble; field; third",
             "SH-E | V2 reached on sac hit with error. | AB 0 S 0 BS 1 SF 0 of 1 RBI 0 | E 1"},
            {"triple; up; first; SacFlyError; CF; FieldingError; field; home",
             "SF-E | V2 reached on sac fly with error, 1 RBI. | AB 0 S 0 BS 0 SF 1 of 1 RBI 1 | E 1"},
        });
}

// In the expected text "a" is an assist and each "p" one putout, so the letters "p" of a play add
// up to its outs.
TEST(Plays, CreditTheFielders) {
    const std::string oneOn = "walk; up; ";
    const std::string twoOn = "walk; up; walk; up; ";
    // In a play with one out, the fielder who makes the putout gets no assist for his earlier
    // touch, hence 6-4a-6p. In the triple play 3a-5pa-4pa-3p the first baseman has both, because
    // they belong to different outs. If fewer fielders are named than there are outs, the last one
    // takes the rest: SS and 1B give 6pa-3pp.
    ExpectCases(Shown, {
                           {"out; GroundOut; SS; 2B; SS; done", "V1 GroundOut#1 6-4a-6p"},
                           {oneOn + "out; DoublePlay; SS; done", "V2 DoublePlay#2 6pp"},
                           {oneOn + "out; DoublePlay; SS; 2B; 1B; done", "V2 DoublePlay#2 6a-4pa-3p"},
                           {twoOn + "out; TriplePlay; SS; done", "V3 TriplePlay#3 6ppp"},
                           {twoOn + "out; TriplePlay; SS; 1B; done", "V3 TriplePlay#3 6pa-3pp"},
                           {twoOn + "out; TriplePlay; 1B; 3B; 2B; 1B; done", "V3 TriplePlay#3 3a-5pa-4pa-3p"},
                           {"first; AssistWithError; SS; 1B; Bobble; field; out; TaggedOut; done",
                            "V1 AssistWithError@1 E3:Bobble TaggedOut#1 6a hit"},
                       });
}

TEST(Plays, NameTheFielderOnTopOfOverlappingLabels) {
    // The long names of the left and the short fielder overlap around the point 266, 106 (fieldLeft + 96).
    const std::string longNames =
        "field; Auto Fill; Yes; fielders done; batter; V1; SF; Assign Fielder to Position; H10; "
        "fielders done; SF; Rename Player; name Longfellow 10; LF; Rename Player; name Bartholomew-Smythe "
        "7; ";
    // The same point is touched at each kind of question that a fielder can answer: putout, caught
    // stealing, assist, error, and a runner's error and assist. Position 7 must come out each
    // time.
    for (const Case& row : std::vector<Case>{
             {"out; GroundOut; tap 266 106; done", "V1 GroundOut#1 7p"},
             {"single; up; runner 1; CaughtStealing; tap 266 106; done",
              "V1 Single@1 CaughtStealing#1 7p hit | V2"},
             {"first; AssistWithError; tap 266 106; SS; Bobble", "V1 AssistWithError@1 E6:Bobble 7a"},
             {"first; Error; tap 266 106; Bobble", "V1 Error@1 E7:Bobble"},
             {"single; up; runner 1; Other Advance; ErrorRunner; tap 266 106; Bobble",
              "V1 Single@2 >ErrorRunner E7:Bobble hit | V2"},
             {"single; up; runner 1; Other Advance; AssistWithErrorRunner; SS; Bobble; tap 266 106",
              "V1 Single@2 >AssistWithErrorRunner E6:Bobble 7a hit | V2"},
         }) {
        // A new scorer for each row, so that neither the lineup nor the renamed players carry over
        // from the row before.
        Scorer scorer;
        EXPECT_EQ(Half(scorer.Play(longNames + row.script)), row.expected) << row.script;
    }
}

// Touches on a base or runner open the list for it, and touches a few points away, on the hidden
// part of the name, open nothing and leave the mode at PlayBall.
TEST(Plays, LeaveABaseOrARunnerToTheTouchOnItThoughALongNameLiesUnderIt) {
    // Each long name is shown shortened; the rest of it, unseen and untouchable, lies over first and third
    // base, the runner on second, or second base.
    const std::string fielded = "field; Auto Fill; Yes; fielders done; batter; V1; ";
    const std::string longPitcher = "P; Rename Player; name Throneberry-Christopherson 1; ";
    const std::string longShortFielder =
        "SF; Assign Fielder to Position; H10; fielders done; SF; Rename Player; "
        "name Bartholomew-Smythe-Jones 10; ";
    // Here the long name belongs to the batter, so it moves to first base with him after the
    // single and reaches toward second.
    const std::string longRunner = "batter; Rename Player; name Maximilian-Bartholomew-Throneberry 1; ";
    for (const Case& row : std::vector<Case>{
             {longPitcher + "tap 370 190", Asking(GAME_MODE::SmallListSingle)},
             {longPitcher + "tap 280 192", Asking(GAME_MODE::SmallListTriple)},
             {longPitcher + "tap 375 182", Asking(GAME_MODE::PlayBall)},
             {longShortFielder + "double; up; tap 332 118", Asking(GAME_MODE::SmallListUpdateRunner)},
             {longShortFielder + "tap 340 112", Asking(GAME_MODE::PlayBall)},
             {longRunner + "single; up; tap 330 160", Asking(GAME_MODE::SmallListDouble)},
             {longRunner + "single; up; tap 345 165", Asking(GAME_MODE::PlayBall)},
         }) {
        Scorer scorer;
        scorer.Play(fielded + row.script);
        // Only the question that the touch opens is compared, not the game, since no play is
        // completed by it.
        EXPECT_EQ(Asking(scorer.Mode()), row.expected) << row.script;
    }
}

// A touch that hits nothing must leave the question open, so that the next fielder named is the
// first to answer it.
TEST(Plays, TakeNoFielderFromTheUnseenRestOfALongName) {
    // The pitcher's name is shown up to x 362; the touches lie beyond it, on nothing else.
    const std::string longPitcher = "P; Rename Player; name Throneberry-Christopherson 1; ";
    // If the touch had counted for the pitcher, the ground out would read 1a-3p instead of 3p, and
    // the error would be E1 instead of E3.
    ExpectCases(Half, {
                          {longPitcher + "out; GroundOut; tap 375 182; 1B; done", "V1 GroundOut#1 3p"},
                          {longPitcher + "first; Error; tap 375 182; 1B; Bobble", "V1 Error@1 E3:Bobble"},
                      });
    // The home side has taken the field without a batting order, so each of its nine slots is
    // expected to be empty.
    const std::string nobodyBats =
        "bats 1:nobody 2:nobody 3:nobody 4:nobody 5:nobody 6:nobody 7:nobody 8:nobody 9:nobody";
    // The catcher waits for a partner to swap with, the touch beside the pitcher's name is passed
    // over, and the first baseman becomes the partner. So H3 catches, H2 plays first and the
    // pitcher keeps his place.
    ExpectCases(Changes(Side::HOME), {{longPitcher + "C; Swap Fielder; tap 375 182; 1B",
                                       nobodyBats + " fields P:Throneberry-Christopherson C:H3 1B:H2"}});
}

TEST(Plays, AreCorrectedByHand) {
    // Opens the batter's list and adds one RBI. The log shows this as an event of its own, before
    // the pitch that follows.
    const std::string rbi = "batter; Add RBI to this AtBat; ";
    // Each "Yes" adds one RBI and "No" leaves the number alone. After four the next "Yes" returns
    // it to none: the homer starts at 1, so four of them go 2, 3, 4, none. A tap on ER turns the
    // earned run of the homer into an unearned one.
    ExpectCases(Half, {
                          {"homer; ER", "V1 HomeRun@4 UE RBI1 hit"},
                          {"homer; RBI; Yes; RBI; No", "V1 HomeRun@4 ER RBI2 hit"},
                          {"homer; RBI; Yes; RBI; Yes; RBI; Yes; RBI; Yes", "V1 HomeRun@4 ER hit"},
                      });
    // The fifth addition brings the number back to zero, and then the anRBI entry is gone from the
    // log as well, so only the ball is left.
    ExpectCases(
        Log, {{rbi + "ball", "anRBI 0-0, aBall 0-0"}, {rbi + "ball; " + rbi + rbi + rbi + rbi, "aBall 0-0"}});
}

TEST(Plays, ThatCannotBeAreExplained) {
    // The batter cannot be his own second out: after a walk with nobody else on base, a double
    // play still lacks a runner. A batter who has scored cannot be put out until his run is
    // undone.
    ExpectCases(
        LastAlert,
        {
            {"single; up; out; TriplePlay", "Not enough players on base for a Triple Play."},
            {"out; DoublePlay", "Not enough players on base for a Double Play."},
            {"walk; out; CaughtStealingDoublePlay", "Not enough players on base for a Double Play."},
            {"homer; out", "Batter has already scored.  Undo events if you need to score him as 'Out'"},
        });
}

// A refused play must leave no trace, neither an out for the batter nor a change for a runner.
TEST(Plays, WithoutTheRunnersThatTheyPutOutRecordNothing) {
    // The last row is the contrast: chosen from the runner's own list, CaughtStealingDoublePlay is
    // recorded as his out alone, and V2 stays at the plate without one.
    ExpectCases(Half, {
                          {"out; DoublePlay", "V1"},
                          {"out; GroundedIntoDoublePlay", "V1"},
                          {"out; NonForceGDP", "V1"},
                          {"out; SacFlyDoublePlay", "V1"},
                          {"single; up; out; TriplePlay", "V1 Single@1 hit | V2"},
                          {"walk; out; NonForceGDP", "V1 3-0 BaseOnBalls@1"},
                          {"walk; out; CaughtStealingDoublePlay", "V1 3-0 BaseOnBalls@1"},
                          {"walk; up; runner 1; Other Out; CaughtStealingDoublePlay",
                           "V1 3-0 BaseOnBalls@1 CaughtStealingDoublePlay#1 | V2"},
                      });
}

// A play is refused as a whole if it needs more outs than are left. It is never cut down to the
// outs that would still fit.
TEST(Plays, WithMoreOutsThanTheHalfHasLeftRecordNothing) {
    const std::string twoOut = "K; up; K; up; ";
    const std::string twoOn = "walk; up; walk; up; ";
    // Checks the reason given. With two out a double play needs two where one is left, and with
    // one out a triple play needs three where two are left.
    ExpectCases(LastAlert, {
                               {twoOut + "single; up; out; GroundedIntoDoublePlay",
                                "Not enough outs left in the half inning for a Double Play."},
                               {"K; up; " + twoOn + "out; TriplePlay",
                                "Not enough outs left in the half inning for a Triple Play."},
                               {twoOut + "walk; up; runner 1; Other Out; CaughtStealingDoublePlay",
                                "Not enough outs left in the half inning for a Double Play."},
                           });
    // The next to last row has two out as well, but the second is the strikeout of the batter at
    // the plate. That one belongs to the double play, so the runner needs only the out that is
    // left and becomes out 3. In the last row one out and a double play make exactly three, so it
    // is allowed.
    ExpectCases(
        Half, {
                  {twoOut + "single; up; out; DoublePlay",
                   "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 Single@1 hit | V4"},
                  {twoOut + twoOn + "out; DoublePlay",
                   "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 3-0 BaseOnBalls@2 >WalkedForward | V4 "
                   "3-0 BaseOnBalls@1 | V5"},
                  {"K; up; " + twoOn + "out; TriplePlay",
                   "V1 0-2 StrikeOut#1 2n | V2 3-0 BaseOnBalls@2 >WalkedForward | V3 3-0 BaseOnBalls@1 | V4"},
                  {twoOut + "walk; up; runner 1; Other Out; NonForceGDP",
                   "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 3-0 BaseOnBalls@1 | V4"},
                  {twoOut + "walk; up; runner 1; Other Out; CaughtStealingDoublePlay",
                   "V1 0-2 StrikeOut#1 2n | V2 0-2 StrikeOut#2 2n | V3 3-0 BaseOnBalls@1 | V4"},
                  // The batter's strikeout is the other out of the throw that catches the runner.
                  {"K; up; walk; up; K; runner 1; Other Out; CaughtStealingDoublePlay",
                   "V1 0-2 StrikeOut#1 2n | V2 3-0 BaseOnBalls@1 CaughtStealingDoublePlay#3 | V3 0-2 "
                   "StrikeOut#2 2n"},
                  {"K; up; single; up; out; DoublePlay",
                   "V1 0-2 StrikeOut#1 2n | V2 Single@1 ForcedOut#2 hit | V3 DoublePlay#3"},
              });
}

// The text ends with the open question, if there is one, so a row without it says that nothing
// more is asked.
TEST(Plays, AskOnlyWhatIsStillOpen) {
    // A ground out asks where the runner went, but not when it is the third out, and a refused
    // triple play asks nothing. In the last row the choice of the runner who is out must survive
    // touches on the field, on next, undo, the batter and other buttons, with V4 still on show.
    ExpectCases(Display,
                {
                    {"single; up; 6-3", "T1.2 slot 2 V2" + Asking(UpdateRunner)},
                    {"single; up; out; TriplePlay", "T1.2 slot 2 V2"},
                    {"single; up; K; up; K; up; 6-3", "T1.4 slot 4 V4"},
                    {kBasesLoaded + "runner 1; Other Out; MissedBase; third; second", "T1.4 slot 4 V4"},
                    {kBasesLoaded + "out; DoublePlay; field; next; hold prev; undo; hold undo; batter; "
                                    "tweet; delete; hold Hosts",
                     "T1.4 slot 4 V4" + Asking(SelectMultiOutRunner)},
                });
}

TEST(HitLocation, FollowsTheFingerAndIsNoAnswerForARunner) {
    Scorer scorer;
    scorer.Play("start; single");
    // A whole gesture in three phases. The finger is lifted where it was last moved to.
    const auto drag = [&](Point from, Point to) {
        scorer.Do(ScreenTouch{TouchPhase::Began, from});
        scorer.Do(ScreenTouch{TouchPhase::Moved, to});
        scorer.Do(ScreenTouch{TouchPhase::Ended, to});
    };
    // Starts five points beside the mark of the single, which is too far to take hold of it, so
    // the location stays where it was.
    drag({Scorer::kOutfield.x + 5, Scorer::kOutfield.y}, {300, 70});
    EXPECT_EQ(getCurrentAtBat(scorer.Game()).HitTo->x, Scorer::kOutfield.x);
    // Four points away is near enough: the mark follows the finger and ends exactly at the point
    // where it is lifted.
    drag({Scorer::kOutfield.x + 4, Scorer::kOutfield.y}, {300, 70});
    EXPECT_EQ(getCurrentAtBat(scorer.Game()).HitTo, (HitLocation{300, 70}));

    // The bunt now waits for its own location while V1 still stands on first.
    scorer.Play("up; first; Bunt");
    // The finger starts on the field and is lifted on a base. A touch on a base could also be the
    // answer for a runner, which is what the checks below rule out.
    drag(Scorer::kOutfield, Scorer::In(baseTargets.back()));
    // The gesture gave the bunt its location, and V1 has not moved.
    EXPECT_EQ(Half(scorer), "V1 Single@1 hit | V2 Bunt@1 hit");
    // The question about V1 is still open, so lifting the finger on the base did not answer it.
    EXPECT_EQ(scorer.Mode(), UpdateRunner);
}

// Undo works on the at-bat on show. An event goes together with its fielders, errors and RBI, but
// what was entered for an earlier event stays.
TEST(Undo, TakesBackAnEventWithAllThatCameWithIt) {
    // One undo removes both the out of 6-3 and the RBI added to it, while the RBI of a single
    // survives the undo of a later tag. Undoing a strikeout or walk also takes the deciding pitch
    // and leaves 0-2 or 3-0. The runner whom the walk forced stays on second, as his move is in
    // his own at-bat; "prev; undo" reaches such a move, as the last row shows. With the passed
    // ball undone its error is gone too, so the run on the steal is earned.
    ExpectCases(
        Half,
        {
            {"strike; ball; foul; foul; undo; undo", "V1 1-1"},
            {"strike; strike; strike; undo", "V1 0-2"},
            {"K; undo; undo; undo; undo", "V1"},
            {"out; BuntFoul; C; done; undo", "V1 0-2"},
            {"single; up; walk; undo", "V1 Single@2 >WalkedForward hit | V2 3-0"},
            {"homer; undo", "V1"},
            {"6-3; RBI; Yes; undo", "V1"},
            {"first; AssistWithError; SS; 1B; Bobble; field; undo", "V1"},
            {"first; DroppedThirdStrikePassedBall; undo", "V1"},
            {"first; SacrificeFieldersChoice; field; undo", "V1"},
            {"first; SacHitError; SS; Bobble; field; undo", "V1"},
            {"first; SacFlyError; CF; Bobble; field; undo", "V1"},
            {"C; Error Extended Life of AtBat; Bobble; hold undo; Undo Last Event for this AtBat", "V1"},
            {"single; runner 1; Courtesy Runner; V10; undo", "V1 Single@1 hit"},
            {"single; runner 1; Other Advance; AssistWithErrorRunner; SS; Bobble; C; undo",
             "V1 Single@1 hit"},
            {"E6; runner 1; PassedBall; undo", "V1 Error@1 E6:FieldingError hit"},
            {"triple; runner 3; PassedBall; undo; runner 3; StolenBase", "V1 Triple@4 >StolenBase ER hit"},
            {"single; RBI; Yes; out; TaggedOut; RF; SS; done; undo", "V1 Single@1 RBI1 hit"},
            {"first; AssistWithError; SS; 1B; Bobble; field; out; TaggedOut; RF; 2B; done; undo",
             "V1 AssistWithError@1 E3:Bobble 6a hit"},
            {"single; runner 1; PassedBall; up; 6-3; first; prev; undo",
             "V1 Single@1 hit | V2 GroundOut#1 6a-3p hit"},
        });
}

// Undo of a foul bunt normally removes the out and the strike that was added with it. Here no such
// strike was logged, so the two real ones must not be taken instead.
TEST(Undo, LeavesTheStrikesOfAFoulBuntThatWasLoggedWithoutItsOwn) {
    Scorer scorer;
    scorer.Play("start; strike; strike; out; BuntFoul; C; done");
    // As older builds logged it: the out right after the strikes.
    AtBatRecord& atBat = getCurrentAtBat(scorer.Game());
    // Keeps the two strikes and the out and drops the strike between them. The braces copy the
    // entries before the old list is replaced, so reading from the same list is fine.
    atBat.Actions = {atBat.Actions.front(), atBat.Actions.at(1), atBat.Actions.back()};
    // The list was replaced directly, so its count has to be brought into line by hand.
    atBat.ActionCount = 3;
    scorer.Play("undo");
    // Only the out is gone. If undo had also removed the entry before it, one strike would be left
    // here and the count below would be 0-1.
    EXPECT_EQ(Log(scorer), "aStrike 0-0, aStrike 0-1");
    EXPECT_EQ(Half(scorer), "V1 0-2");
}

// A question left open after its event is gone would take the next touch as an answer to something
// that no longer exists.
TEST(Undo, EndsTheQuestionsAboutWhatItTakesBack) {
    // Each row stops halfway through a dialogue: a fielder to name, a runner's list, a runner's
    // error, or a partner for a swap. The expected text has no open question at its end, and the
    // same batter is still on show.
    ExpectCases(Display, {
                             {"first; Error; undo", "T1.1 slot 1 V1"},
                             {"single; runner 1; undo", "T1.1 slot 1 V1"},
                             {"single; runner 1; Other Advance; ErrorRunner; undo", "T1.1 slot 1 V1"},
                             {"SS; Swap Fielder; undo", "T1.1 slot 1 V1"},
                         });
}

}  // namespace
}  // namespace tallyvane
