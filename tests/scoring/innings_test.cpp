/*
 * Checks how a game moves between at-bats and half innings, and what happens to prompts, open
 * lists, batting orders and substitutions on the way. Nearly all tests are tables for ExpectCases:
 * a script is played on a new game and one look, mostly Display, is compared with the expected
 * text. In that text a missing "?" or "roster" matters as much as a present one, since it shows
 * that no prompt or roster is left standing. The deletion tests compare the lineups instead, and
 * the few tests that need more than a script drive a Scorer directly.
 */
#include "tests/scoring/cases.h"

namespace tallyvane {
namespace {

using enum GAME_MODE;

// The bottom of the 1st, at "Select Batter Button".
const std::string kNoBatterYet = "hold next; field; Auto Fill; Yes; fielders done; ";

// The bottom of the 1st, at "Tap Screen to Set Fielders".
const std::string kNoFieldersYet = "K; up; K; up; K; next; Yes; ";

// Going forward lands on the first at-bat of a half, going back on its last: from the top of the
// 2nd, hold prev gives B1.3. Answering No at three outs opens a fourth at-bat in the same half. In
// the row with the pickoff, V3 is the third out while V4 has one ball, so V4 leads off the 2nd.
// After three innings of three batters each, the order of nine comes round to V1.
TEST(Innings, NextAndPrevMoveThroughTheGame) {
    ExpectCases(Display, {
                             {"K; next", "T1.2 slot 2 nobody" + Asking(SetBatter) + " roster"},
                             {"K; next; field", "T1.1 slot 1 V1"},
                             {"K; up; prev; prev; next", "T1.2 slot 2 V2"},
                             {"K; up; K; up; K; next; Yes; next", "B1.1 slot 1 nobody" + Asking(SetFielders)},
                             {"K; up; K; up; K; hold next; No; V4", "T1.4 slot 4 V4"},
                             {"side out; side out", "T2.1 slot 4 V4"},
                             {kThreeInnings, "T4.1 slot 1 V1"},
                             {"K; up; K; up; single; up; ball; runner 1; PickedOff; done; up; side out",
                              "T2.1 slot 4 V4"},
                             {"side out; side out; hold prev", "B1.3 slot 3 H3"},
                             {"K; up; hold prev", "T1.1 slot 1 V1"},
                             {"side out; side out; hold top 1; Yes", "T1.3 slot 3 V3"},
                             {"side out; side out; hold top 1; Yes; next; Yes", "B1.1 slot 1 H1"},
                             {"side out; side out; hold bottom 2; hold top 3; next; field", "T2.1 slot 4 V4"},
                         });
    // Leaving a half drops the at-bats at its end in which nothing was entered, so only the single
    // is left of the first row. The second row shows that one at-bat stays even when it is empty.
    ExpectCases(
        Half, {{"single; up; up; hold next; hold prev", "V1 Single@1 hit"}, {"hold next; hold prev", "V1"}});
}

TEST(Innings, ASecondOnTheClockIsNotYetAHoldOfNext) {
    Scorer scorer;
    // Press is called directly because the length of the press is what is tested. Had it counted
    // as a hold, the game would have gone on to the bottom half, as "hold next" does in the
    // scripts.
    scorer.Play("start; K").Press(Control::Next, 1);
    EXPECT_TRUE(scorer.Game().TopHalf);
}

// LastAlert gives the latest message, so each script stops right after the one it is about. In the
// second row that is the reply to No: the top of the 2nd already exists, so the answer brings an
// explanation and not a fourth at-bat.
TEST(Innings, QuestionsNameWhatTheyAreAbout) {
    ExpectCases(LastAlert, {
                               {"K; up; K; up; K; next", "3 Outs, Advance to Next Half Inning ?"},
                               {"side out; side out; hold prev; next; No",
                                "AtBats have already been scored in the next inning.  You'll have to delete "
                                "this inning via the Menu Bar to "
                                "add additional AtBats to the current inning."},
                               {kThreeInnings + "hold bottom 3", "Move to bottom of the 3rd ?"},
                               {"side out; delete", "Delete the Bottom of the 1st Inning ?"},
                               {"side out; side out; delete", "Delete the Top of the 2nd Inning ?"},
                               {kNoBatterYet + "batter; End Of Lineup",
                                "You must have at least 1 batter before you can end the lineup."},
                           });
}

// The slot asked for belongs to the team at bat, however far the other order has come. In the
// third row the visitors have named three batters by the top of the 2nd, yet the bottom of the 2nd
// still asks the hosts for slot 1. Rows that come back to such a half by hold prev, by a hold on
// the inning or by a deletion expect nobody at the plate but no prompt.
TEST(Innings, AnAtBatWithoutABatterAsksForItsOwnTeamsNext) {
    const std::string asked = " nobody" + Asking(SetBatter);
    ExpectCases(
        Display,
        {
            {kNoBatterYet + "batter; field", "B1.1 slot 1" + asked},
            {kNoBatterYet + "reopen; next", "B1.1 slot 1" + asked + " roster"},
            {"K; up; K; " + kNoBatterYet + "reopen; hold next; batter; V3; hold next", "B2.1 slot 1" + asked},
            {"K; up; K; " + kNoBatterYet + "reopen; hold next; hold prev", "B1.1 slot 1 nobody"},
            {"K; up; K; " + kNoBatterYet + "hold top 1; Yes; hold bottom 1; Yes", "B1.1 slot 1 nobody"},
            {"K; up; K; " + kNoBatterYet + "reopen; hold next; delete; Yes", "B1.1 slot 1 nobody"},
            {"K; next; reopen", "T1.1 slot 1 V1"},
            {kNoBatterYet + "reopen; C; Error Extended Life of AtBat", "B1.1 slot 1" + asked},
            // The order is closed in an inning that was begun before its first batter was named.
            {kNoBatterYet + "reopen; hold next; hold next; hold bottom 1; Yes; batter; H1; K; hold bottom 2; "
                            "Yes; batter; End Of Lineup",
             "B2.1 slot 1" + asked},
        });
}

// Each script leaves a list, a play or a prompt unfinished and then moves. Most rows expect plain
// text with neither "?" nor "roster", which means the unfinished entry was given up and did not
// follow to the new at-bat. The prompt for fielders is the exception, because it belongs to the
// half and not to the entry.
TEST(Innings, AMoveEndsTheOpenListOrPrompt) {
    ExpectCases(
        Display,
        {
            {"K; up; prev; SS; next", "T1.2 slot 2 V2"},
            {"single; up; first; prev", "T1.1 slot 1 V1"},
            {"single; up; single; prev", "T1.1 slot 1 V1"},
            {"side out; out; GroundOut; hold top 1; Yes", "T1.3 slot 3 V3"},
            {"side out; single; runner 1; delete; Yes", "T1.3 slot 3 V3"},
            {"SS; Sub Fielder; hold undo; tweet; batter; hold Hosts; next; field", "T1.1 slot 1 V1"},
            // A half in which nobody has been named to pitch asks for the fielders again.
            {kNoFieldersYet + "hold prev; hold bottom 1; Yes", "B1.1 slot 1 nobody" + Asking(SetFielders)},
            {kNoFieldersYet + "field; fielders done; batter; H1; hold prev; hold bottom 1; Yes",
             "B1.1 slot 1 H1" + Asking(SetFielders)},
        });
}

// A list laid over a prompt takes the next command for itself. Thus next, prev, undo or batter,
// given while a list is open, is expected to leave both the at-bat and the prompt as they were,
// where the same command without a list could have moved the game. Of the changes made over an
// unfinished play, only the new name shows at once: V1 reads Vin while the prompt for the hit
// stands.
TEST(Innings, APromptStandsUnderTheListsAndPanelsThatLieOverIt) {
    const std::string fielders = "B1.1 slot 1 nobody" + Asking(SetFielders);
    const std::string batter = "B1.1 slot 1 nobody" + Asking(SetBatter);
    ExpectCases(
        Display,
        {
            {kNoFieldersYet + "tweet; tweet; field", fielders},
            {kNoFieldersYet + "tweet; tweet; Turn Tweets Off", fielders},
            {kNoFieldersYet + "tweet; tweet; Tweet Current Screen Now", fielders},
            {kNoFieldersYet + "hold undo; field", fielders},
            {kNoFieldersYet + "hold undo; Undo Last Event for this AtBat", fielders},
            {kNoFieldersYet + "hold undo; Create Restoration Point", fielders},
            {kNoFieldersYet + "hold undo; Restore Game to Before ...; field", fielders},
            {kNoFieldersYet + "hold Visitors; name Guests", fielders},
            {kNoFieldersYet + "hold undo; hold Hosts; cancel", fielders},
            {kNoFieldersYet + "tweet; tweet; next", fielders},
            {kNoFieldersYet + "tweet; tweet; batter", fielders},
            {kNoFieldersYet + "hold undo; prev", fielders},
            {kNoFieldersYet + "hold undo; undo", fielders},
            {kNoBatterYet + "tweet; tweet; field", batter},
            {kNoBatterYet + "hold undo; Create Restoration Point", batter},
            {kNoBatterYet + "hold Hosts; name Owls", batter},
            {kNoBatterYet + "hold undo; next", batter},
            {kNoBatterYet + "tweet; tweet; batter; field", batter},
            // The lists and panels over a play that is being entered give it back as well.
            {"first; Single; batter; Add RBI to this AtBat", "T1.1 slot 1 V1" + Asking(GetHitTo)},
            {"first; Single; batter; Rename Player; name Vin 1", "T1.1 slot 1 Vin" + Asking(GetHitTo)},
            {"walk; up; single; hold undo; Create Restoration Point",
             "T1.2 slot 2 V2" + Asking(UpdateRunner)},
            {"walk; up; out; GroundOut; tweet; tweet; Turn Tweets Off",
             "T1.2 slot 2 V2" + Asking(GetOutFielders)},
            // So does the roster of the batter button, chosen from or not, and the newcomer waits for the
            // next at-bat.
            {"walk; up; out; GroundOut; batter; Pinch Hitter; V10",
             "T1.2 slot 2 V2" + Asking(GetOutFielders)},
            {"walk; up; out; GroundOut; batter; Substitute Batter; field",
             "T1.2 slot 2 V2" + Asking(GetOutFielders)},
            {"walk; up; single; batter; Substitute Batter; V10", "T1.2 slot 2 V2" + Asking(UpdateRunner)},
            {"first; Single; batter; Pinch Hitter; 0; cancel; field", "T1.1 slot 1 V1" + Asking(GetHitTo)},
            {"first; Error; batter; Pinch Hitter; V10", "T1.1 slot 1 V1" + Asking(GetOnBaseErrorFielder)},
        });
}

// The pitches go in while the prompt stands, and to the pitcher as soon as he is named.
TEST(Innings, PitchesAreTakenWhileTheFieldersAreBeingSet) {
    // Finishing the fielders without choosing any leaves the half without a pitcher, while H1 is
    // already at bat.
    const std::string unnamed = kNoFieldersYet + "field; fielders done; batter; H1; ";
    ExpectCases(Display,
                {
                    {unnamed + "reopen", "B1.1 slot 1 H1" + Asking(SetFielders)},
                    {unnamed + "K; reopen; undo", "B1.1 slot 1 H1" + Asking(SetFielders)},
                    {unnamed + "K; reopen; hold undo; Undo Last Event for this AtBat",
                     "B1.1 slot 1 H1" + Asking(SetFielders)},
                    // A half whose pitcher was named is taken up as it was left.
                    {kNoBatterYet + "batter; H1; reopen", "B1.1 slot 1 H1"},
                    // So is one whose pitcher's place the scorer has taken off the field.
                    {unnamed + "P; Remove Position; reopen", "B1.1 slot 1 H1"},
                    {unnamed + "P; Remove Position; hold prev; hold bottom 1; Yes", "B1.1 slot 1 H1"},
                    {unnamed + "hold undo; Create Restoration Point; hold undo; Restore Game to "
                               "Before ...; 1",
                     "B1.1 slot 1 H1" + Asking(SetFielders)},
                });
    // Joins the count and the pitcher, to show that pitches entered before he is named become his.
    // The strike of the second row comes before V1 is set, yet the result is "by V1" with no
    // earlier slot before him. The first row never names anyone and expects 1 in that place.
    const Look pitchesAndPitchers = [](Scorer& scorer) { return Half(scorer) + " by " + Pitchers(scorer); };
    ExpectCases(pitchesAndPitchers,
                {
                    {unnamed + "reopen; strike; ball; foul", "H1 1-2 by 1"},
                    {unnamed + "reopen; strike; field; V1; fielders done", "H1 0-1 by V1"},
                    {unnamed + "reopen; field; V1; fielders done; strike", "H1 0-1 by V1"},
                    {unnamed + "strike; reopen; foul; field; Auto Fill; Yes; fielders done", "H1 0-2 by V1"},
                });
}

TEST(Innings, TheEndOfALineupIsUndoneOnlyWhileNothingFollowsIt) {
    // Two batters are named and the order is closed behind them, so the third at-bat is V1's again
    // and the fourth is V2's. Once undo is confirmed, the third at-bat asks for a new batter in
    // slot 3. With No, or with a ball already thrown in the at-bat that follows, the order stays
    // at two.
    const std::string closed = "K; up; K; next; End Of Lineup; ";
    // V2 is on first when the order closes, so there is a runner whose play can be under way in
    // V1's new at-bat. The commands after undo must still finish that play.
    const std::string onFirst = "K; up; walk; next; End Of Lineup; ";
    // In the row of three innings nine batters are named, so reopening the order puts an empty
    // slot 10 at the plate in place of V1.
    ExpectCases(
        Display,
        {
            {closed + "undo; Yes; next", "T1.3 slot 3 nobody" + Asking(SetBatter) + " roster"},
            {closed + "undo; No; next", "T1.4 slot 2 V2"},
            {closed + "next; ball; prev; undo; next", "T1.4 slot 2 V2"},
            {kThreeInnings + "undo; Yes", "T4.1 slot 10 nobody" + Asking(SetBatter)},
            // The prompt for the fielders stands.
            {kNoFieldersYet + "field; fielders done; batter; H1; K; next; End Of Lineup; reopen; undo; Yes",
             "B1.1 slot 1 H1" + Asking(SetFielders)},
            {kNoFieldersYet + "field; fielders done; batter; H1; K; next; End Of Lineup; reopen; hold undo; "
                              "Undo Last Event for this AtBat; Yes; field; V1; fielders done; next",
             "B1.2 slot 2 nobody" + Asking(SetBatter) + " roster"},
            // So does a runner's play in the new at-bat, while it is being entered: no question comes.
            {onFirst + "runner 1; Other Advance; ErrorRunner; undo; SS; Bobble", "T1.3 slot 1 V1"},
            {onFirst + "runner 1; CaughtStealing; hold undo; Undo Last Event for this AtBat; C; SS; done",
             "T1.3 slot 1 V1"},
        });
}

// The runner on second is the one who bats before the leadoff man, who then comes to the plate.
TEST(Innings, TheTieBreakerRulePlacesTheBatterBeforeTheLeadoffMan) {
    const std::string placed = "second; TieBreakerRule; field; ";
    // The runner takes the at-bat on show and the leadoff man gets the one after it. V1 leads off
    // the 4th, so V9 is placed; V4 leads off the 5th, so V3 is. With no slot before the first, V1
    // himself is placed and V2 bats. Undo gives the at-bat back to V1. Once a ball has been thrown
    // to V1 the at-bat stays his, and he is the one shown on second.
    ExpectCases(Half,
                {
                    {kThreeInnings + placed + "up", "V9 TieBreakerRule@2 | V1"},
                    {kThreeInnings + "side out; side out; " + placed + "up", "V3 TieBreakerRule@2 | V4"},
                    // The order is still being built; before its first slot there is nobody.
                    {"side out; side out; " + placed + "up", "V3 TieBreakerRule@2 | V4"},
                    {placed + "up", "V1 TieBreakerRule@2 | V2"},
                    {kThreeInnings + "hold prev; next; Yes; " + placed + "up", "V9 TieBreakerRule@2 | V1"},
                    {kThreeInnings + "hold bottom 3; Yes; hold top 4; Yes; " + placed + "up",
                     "V9 TieBreakerRule@2 | V1"},
                    {kThreeInnings + placed + "undo", "V1"},
                    {kThreeInnings + placed + "reopen; undo", "V1"},
                    {kThreeInnings + placed + "up; prev; undo; single; up", "V1 Single@1 hit | V2"},
                    {kThreeInnings + "ball; " + placed, "V1 1-0 TieBreakerRule@2"},
                });
    // Being placed does not use up a turn. V9 stands on second in the 4th, V1 to V3 are put out,
    // and V4 leads off the 5th as he would have without the rule.
    ExpectCases(Display,
                {
                    {kThreeInnings + placed + "up; side out; side out", "T5.1 slot 4 V4"},
                    {kThreeInnings + placed + "up; side out; delete; Yes; up; side out", "T5.1 slot 4 V4"},
                    {kThreeInnings + placed + "undo", "T4.1 slot 1 V1"},
                    {kThreeInnings + placed + "up; prev; undo", "T4.1 slot 1 V1"},
                });
    // With one strike to an out, a substitute who comes in before the first pitch already replaces a batter
    // who left with two strikes; the placed runner bats in neither's turn.
    ExpectCases(Half,
                {{"side out; side out; batter; Substitute Batter; V10; " + placed + "up",
                  "V3 TieBreakerRule@2 | V10"}},
                {.StrikesPerOut = 1});
}

TEST(Deletion, TakesBackTheChangesMadeDuringTheHalfAndNoOthers) {
    // The hosts are in the field here. H10 replaces H6 at shortstop and in slot 6, then H7 and H9
    // trade both their positions and their slots. V10 bats for V1, the leadoff man of the 4th.
    const std::string top = kThreeInnings +
                            "SS; Sub Fielder; H10; LF; Swap Fielder and Batting Order; RF; "
                            "batter; Substitute Batter; V10; side out; ";
    // The sides change places: V11 comes in for V2, and V3 and V4 trade places. H11 bats for H1,
    // and H12 then runs for him.
    const std::string bottom =
        "C; Sub Fielder; V11; 1B; Swap Fielder and Batting Order; 2B; batter; Substitute Batter; H11; "
        "single; runner 1; Pinch Runner; H12; ";
    // Both halves change both teams, so a deletion has to sort the changes by half and not by
    // side. The first one takes back H11 and H12 but keeps what the hosts did in the field during
    // the top. The second takes that back as well.
    ExpectCases(Changes(Side::HOME),
                {
                    {top + bottom + "delete; Yes", "bats 6:H10 7:H9 9:H7 fields SS:H10 LF:H9 RF:H7"},
                    {top + bottom + "delete; Yes; delete; Yes", "bats fields"},
                });
    // V10 came in during the top and outlasts the first deletion, in slot 1 and at pitcher, V1's
    // position. V11 and the trade at first and second base go with the bottom half.
    ExpectCases(Changes(Side::VISITOR), {
                                            {top + bottom + "delete; Yes", "bats 1:V10 fields P:V10"},
                                            {top + bottom + "delete; Yes; delete; Yes", "bats fields"},
                                        });
}

// Works on one Scorer throughout, since the state is altered between two scripts, which a row of a
// table cannot do.
TEST(Deletion, BringsBackAFielderWhoWasOverwritten) {
    Scorer scorer;
    scorer.Play("start; " + kThreeInnings + "side out").State().removedPositions = {};
    scorer.Play("SF; Assign Fielder to Position; >>; V10; fielders done");
    // Shows that V10 really took the pitcher's position before the deletion; without this check
    // the next one would pass even if nothing had been overwritten. V1 keeps his slot, so nothing
    // follows "bats".
    EXPECT_EQ(Changes(Side::VISITOR)(scorer), "bats fields P:V10");
    EXPECT_EQ(Changes(Side::VISITOR)(scorer.Play("delete; Yes")), "bats fields");
}

TEST(Deletion, LeavesAGameThatCanGoOn) {
    // Deleting the only half leaves a new first at-bat for V1. The second row deletes while the
    // top of the 1st is on show: it is the last half that goes, so T1.3 stays and there is no 2nd
    // left to move to. Deletion also undoes what the half did to the order. In the third row the
    // hosts' order, closed after H1, is open again and asks for slot 2; in the last row H4 and H5
    // are forgotten, so slot 4 is empty.
    ExpectCases(Display,
                {
                    {"K; delete; Yes", "T1.1 slot 1 V1"},
                    {"side out; side out; hold top 1; Yes; delete; Yes; hold top 2", "T1.3 slot 3 V3"},
                    {"side out; K; next; End Of Lineup; delete; Yes; up; K; next",
                     "B1.2 slot 2 nobody" + Asking(SetBatter) + " roster"},
                    {"side out; side out; side out; K; up; delete; Yes; next; Yes",
                     "B2.1 slot 4 nobody" + Asking(SetBatter)},
                });
}

}  // namespace
}  // namespace tallyvane
