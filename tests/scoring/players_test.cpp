/*
 * Plays scripted input into a Scorer and checks what happens to the players: naming fielders,
 * substitutions, the designated hitter, restoration points and renames. A script is a row of
 * button presses parted by semicolons, and what a button cannot say, such as a typed-in new
 * player, goes through Do. Small functions boil the resulting game down to one string, so that a
 * table of scripts and expected strings can cover many orders of play. Order matters throughout,
 * because a change made before a play, during it or after it, or back in an earlier inning,
 * reaches different records. Checks that need more than one string play and inspect their own
 * Scorer.
 */
#include <fmt/format.h>

#include "scoring/book/cursor.h"
#include "scoring/input/end_game_dialog.h"
#include "scoring/input/name_panel.h"
#include "scoring/input/roster.h"
#include "scoring/view/field_view.h"
#include "tests/scoring/cases.h"

namespace tallyvane {
namespace {

// ListedPlayers gives numbers into the team's Players, in the order of the list on show, and Nth
// looks each one up. A space follows every name, the last one too, so the expected strings end in
// a space.
std::string Listed(Scorer& scorer) {
    std::string names;
    for (const int n : ListedPlayers(scorer.State()))
        names += Nth(rosterTeam(scorer.State()).Players, n).Name.Text() + " ";
    return names;
}

// The visitors' man comes first, then the hosts'. DH is read only where UsingDH is true, so a team
// that doesn't use one yields "none" without DH being touched.
std::string DesignatedHitters(Scorer& scorer) {
    const auto of = [](const TeamRecord& team) {
        return team.UsingDH == true ? team.DH->Name.Text() : "none";
    };
    return of(scorer.Game().Visitor) + " " + of(scorer.Game().Home);
}

TEST(Fielders, AreSetInTurnAndOverwrittenInPlace) {
    Scorer scorer;
    // Each choice moves on to the next position, and the arrows move without choosing. H1 pitches
    // and H2 catches, first base is skipped, and H4 goes to second. Two steps back from third
    // reach first for H3, and three steps back from second reach the mound, where H10 replaces H1.
    // That leaves four fielders, not five.
    scorer.Play("field; H1; H2; >>; H4; <<; <<; H3; <<; <<; <<; H10");
    const HalfInningRecord& half = getCurrentHalfInning(scorer.Game());
    EXPECT_EQ(half.NumberOfFielders, 4);
    EXPECT_EQ(PositionLabelText(scorer.State(), POSITION::FirstBase), "#3 H3");
    EXPECT_EQ(PositionLabelText(scorer.State(), POSITION::ShortStop), "ShortStop");
    EXPECT_EQ(Pitchers(scorer), "H10");
}

// Each at-bat of the half with its pitchers and, in brackets, its fielders; then the pitcher's line.
std::string PlaysOfTheField(Scorer& scorer) {
    // Pitchers supplies one entry for each at-bat, and the brackets follow in the same order, so
    // the two parts can be matched up.
    std::string plays = Pitchers(scorer);
    for (const AtBatRecord& atBat : getCurrentHalfInning(scorer.Game()).AtBats) {
        std::vector<std::string> names;
        for (const FielderRef& fielder : atBat.Fielders) names.push_back(fielder.Name.Text());
        plays += fmt::format(" ({})", fmt::join(names, " "));
    }
    // The label is drawn from the state as it stands, so its counts must already include the plays
    // made before the pitcher had a name.
    const FieldView field = DrawCurrentAtBat(scorer.State());
    return fmt::format("{}; {}, {}", plays, field.pitcher, field.pitchCounts);
}

TEST(Fielders, WhoAreNamedLateTakeOverThePlaysOfTheirPosition) {
    // Both plays are entered while nobody is named in the field. Naming the shortstop and the
    // pitcher alone leaves the catcher as 2 and the first baseman as 3, whereas Auto Fill names
    // them as well. The late pitcher is credited with four pitches: three for the strikeout and
    // one for the grounder.
    const std::string unnamed = "field; fielders done; batter; V1; K; up; 6-3; up; ";
    for (const Case& row : std::vector<Case>{
             {unnamed + "SS; Assign Fielder to Position; H6; fielders done; P; Assign Fielder to Position; "
                        "H1; fielders done",
              "H1 | H1 | H1 (2) (H6 3) (); Pitcher: #1 H1, PC: 4, Ks: 1, BBs: 0, TS: 4, TB: 0"},
             {unnamed + "P; Assign Fielder to Position; Auto Fill; Yes; fielders done",
              "H1 | H1 | H1 (H2) (H6 H3) (); Pitcher: #1 H1, PC: 4, Ks: 1, BBs: 0, TS: 4, TB: 0"},
         }) {
        // A fresh Scorer for each row keeps the names given in one script out of the next.
        Scorer scorer;
        EXPECT_EQ(PlaysOfTheField(scorer.Play(row.script)), row.expected) << row.script;
    }
}

TEST(Fielders, AutoFillInventsWhomTheRosterLacks) {
    Scorer scorer;
    scorer.Open({});
    scorer.Play("field; 0");
    // Ann's place at catcher comes from the position given here, and the Auto Fill further down
    // has to leave her there.
    scorer.Do(NewPlayer{{{"Ann", 2}, POSITION::Catcher, "LH", "LH"}});
    scorer.Play("0").Do(NewPlayer{{{"Ann", "2"}}});
    // The same man again is refused, and the panel stays open with what was typed.
    EXPECT_EQ(scorer.LastAlert(),
              "Sorry, #2 Ann is already on this team.  Please give the player another name or number.");
    EXPECT_EQ(scorer.Mode(), GAME_MODE::AddNewPlayerToRoster);
    scorer.Play("cancel; Auto Fill; Yes");
    // Ann and eight invented players make nine, so the refused second Ann has left no row behind.
    EXPECT_EQ(Count(scorer.Game().Home.Players), 9);
    EXPECT_EQ(PositionLabelText(scorer.State(), POSITION::Catcher), "#2 Ann");
    // Player 2 wears 3 because Ann already has the 2: invented players pass over numbers that are
    // taken.
    EXPECT_EQ(PositionLabelText(scorer.State(), POSITION::FirstBase), "#3 Player 2");
    // Nine positions are filled and the tenth stays open, so its label is still the bare position.
    EXPECT_EQ(PositionLabelText(scorer.State(), POSITION::ShortField), "ShortField");
}

TEST(Roster, ListsThoseWhoMayComeIn) {
    // The list depends on what is being asked. Once H10 is in for H6, H6 is offered again and H10
    // is not. After V10 has hit for V1, neither of them is offered as a substitute batter. For the
    // DH position only V12 is listed, who was put in the order before Auto Fill set the field.
    ExpectCases(Listed, {
                            {"SS; Sub Fielder; H10; SS; Sub Fielder", "H6 H11 H12 H13 H14 "},
                            {kThreeInnings + "batter; Pinch Hitter; V10; batter; Substitute Batter",
                             "V11 V12 V13 V14 "},
                            {"K; next; V12; hold next; field; Auto Fill; Yes; fielders done; batter; H1; DH; "
                             "Assign Batter to DH Position",
                             "V12 "},
                        });
    Scorer scorer;
    // Rows count from one. The list begins H10, H11, so row 2 removes H11.
    scorer.Play("start; SS; Sub Fielder").Do(DeleteRosterRow{2});
    EXPECT_EQ(Listed(scorer), "H10 H12 H13 H14 ");
}

TEST(Roster, HintsAtTheTenthSlot) {
    Scorer scorer;
    // Five halves are ended with "side out" and the sixth by three strikeouts, which leads into
    // the fourth inning, where the hint is expected.
    scorer.Play(
        "start; side out; side out; side out; side out; side out; K; up; K; up; K; next; Yes; batter; field");
    EXPECT_TRUE(IsOnShow(scorer.State(), Control::Hint));
    // After the hint has been pressed, going to the field must leave no roster open.
    EXPECT_FALSE(scorer.Play("hint; field").State().roster);
}

TEST(DesignatedHitter, ComesAndGoes) {
    // V1 strikes out and V10 is named as the DH in the second slot of the order.
    const std::string named = "K; next; DH ?; V10; ";
    // Goes over to the bottom of the inning and sets the visitors' field, so that the DH button
    // can then be used for the visitors.
    const std::string inField = "hold next; field; Auto Fill; Yes; fielders done; batter; H1; ";
    const std::string ranFor = named + "single; runner 1; Pinch Runner; V11; ";
    // Whoever hits, runs or is substituted for the DH becomes the DH himself, in later innings
    // too: V11 runs for V10, then V12 replaces V11. Deleting the substitution brings V10 back.
    // Leaving by way of the field after "DH ?" drops the choice, so V10 then bats as an ordinary
    // batter and the result is "none".
    ExpectCases(DesignatedHitters,
                {
                    {named + "up", "V10 none"},
                    {"K; next; DH ?; field; next; V10", "none none"},
                    {"K; next; DH ?; field; batter; Substitute Batter; V10", "none none"},
                    {named + "batter; Pinch Hitter; V11", "V11 none"},
                    {ranFor + "up", "V11 none"},
                    {ranFor + "runner 1; Pinch Runner; V12", "V12 none"},
                    {ranFor + "up; K; up; K; up; side out; side out; side out; side out; side out; batter; "
                              "Substitute Batter; V12",
                     "V12 none"},
                    {named + inField + "DH; Sub Fielder; V11", "V11 none"},
                    {named + inField + "DH; Sub Fielder; V11; delete; Yes", "V10 none"},
                    {"K; next; V10; " + inField + "DH; Assign Batter to DH Position; V10", "V10 none"},
                });
}

TEST(Substitutions, ChangeTheLineupAndTheFieldAlsoInLaterInnings) {
    // Returns to the top of the third after later innings have been played, so a change made here
    // has to carry forward into them.
    const std::string backInThird = kThreeInnings + "hold top 3; Yes; ";
    // H1 and H2 trade pitcher and catcher, so the leadoff man H1 is now the catcher. That shows
    // whether a newcomer inherits the position held now or the one held at the start.
    const std::string swapped = kThreeInnings + "P; Swap Fielder; C; ";
    // V10 runs for V1 in the top of the 1st, takes the mound, and is due up again.
    const std::string ranInFirst =
        "single; runner 1; Pinch Runner; V10; up; K; up; K; up; K; next; Yes; field; V10; "
        "Auto Fill; Yes; fielders done; batter; H1; side out; side out; side out; K; up; K; up; ";
    // Only differences are listed, by batting slot and by position, so "bats fields" means that
    // nothing changed. A substitute batter or a pinch runner for H1 takes both slot 1 and catcher,
    // a pinch hitter takes the slot alone, and a courtesy runner takes neither. Two further swaps
    // on top of the first make three, which equals one.
    ExpectCases(
        Changes(Side::HOME),
        {
            {backInThird + "SS; Sub Fielder; H10", "bats 6:H10 fields SS:H10"},
            {backInThird + "SS; Swap Fielder; 2B", "bats fields 2B:H6 SS:H4"},
            {backInThird + "SS; Swap Fielder and Batting Order; 2B", "bats 4:H6 6:H4 fields 2B:H6 SS:H4"},
            {swapped + "P; Swap Fielder; C; P; Swap Fielder; C", "bats fields P:H2 C:H1"},
            {swapped + "side out; batter; Substitute Batter; H10", "bats 1:H10 fields P:H2 C:H10"},
            {swapped + "side out; batter; Pinch Hitter; H10", "bats 1:H10 fields P:H2 C:H1"},
            {swapped + "side out; single; runner 1; Pinch Runner; H10", "bats 1:H10 fields P:H2 C:H10"},
            {kThreeInnings + "side out; single; runner 1; Courtesy Runner; H10", "bats fields"},
        });
    // Back in the third the ninth batter is up. A substitute for him takes slot 9 and right field,
    // while a pinch hitter at that point shows no change at all. Where several men have followed
    // each other in one slot, the last substitute inherits the position that the one before him
    // had taken up, as V12 does from V11 on the mound.
    ExpectCases(
        Changes(Side::VISITOR),
        {
            {kThreeInnings + "single; runner 1; Pinch Runner; V10", "bats 1:V10 fields P:V10"},
            {ranInFirst + "batter; Substitute Batter; V11", "bats 1:V11 fields P:V11"},
            {kThreeInnings + "batter; Pinch Hitter; V10; single; runner 1; Pinch Runner; V11; up; side out; "
                             "P; Sub Fielder; V11; "
                             "side out; side out; side out; K; up; K; up; batter; Substitute Batter; V12",
             "bats 1:V12 fields P:V12"},
            {backInThird + "batter; Substitute Batter; V10", "bats 9:V10 fields RF:V10"},
            {backInThird + "batter; Pinch Hitter; V10", "bats fields"},
            {kThreeInnings + "walk; up; out; GroundOut; batter; Substitute Batter; V10; SS; 1B; done",
             "bats 2:V10 fields C:V10"},
        });
    // One who comes in while the play is being entered bats next time: the play and its runner stay.
    ExpectCases(Half, {
                          {"walk; up; out; GroundOut; batter; Substitute Batter; V10; SS; 1B; done",
                           "V1 3-0 BaseOnBalls@1 | V2 GroundOut#1 6a-3p"},
                          {"walk; up; single; batter; Pinch Hitter; V10; second",
                           "V1 3-0 BaseOnBalls@2 >BattedForward | V2 Single@1 hit"},
                      });
}

TEST(Substitutions, AFielderWhoDoesNotBatIsReplacedOnlyInTheField) {
    Scorer scorer;
    scorer.Play("start; SS; Sub Fielder; H10");
    // The hosts have not batted yet, and replacing their shortstop must not create a batting entry
    // for the newcomer.
    EXPECT_TRUE(getCurrentInning(scorer.Game()).Bottom.Batters.empty());
}

TEST(Substitutions, NameTheNewcomerInTheAtBats) {
    // A slash joins the batter who made the play to the man now in his place on the bases. A pinch
    // hitter after a single gives "V1/V10", but a substitute batter replaces V1 outright. Before
    // the play is over, the newcomer simply takes over the count, as in "V10 1-0". In the last row
    // H10 comes in for the pitcher in the earlier half, and is therefore the batter in the bottom
    // of the fourth.
    ExpectCases(Half,
                {
                    {"ball; batter; Pinch Hitter; V10", "V10 1-0"},
                    {"single; batter; Pinch Hitter; V10", "V1/V10 Single@1 hit"},
                    {"single; batter; Substitute Batter; V10", "V10 Single@1 hit"},
                    {"K; batter; Pinch Hitter; V10", "V10 0-2 StrikeOut#1 2n"},
                    {"single; up; runner 1; Pinch Runner; V10", "V1/V10 Single@1 hit | V2"},
                    {"single; up; runner 1; Courtesy Runner; V10", "V1/V10 Single@1 hit | V2"},
                    // Taking the courtesy runner back brings back whoever ran before him.
                    {"single; runner 1; Courtesy Runner; V10; undo", "V1 Single@1 hit"},
                    {"single; runner 1; Pinch Runner; V10; runner 1; Courtesy Runner; V11; undo",
                     "V1/V10 Single@1 hit"},
                    {"single; up; runner 1; Pinch Runner; V10; runner 1; Courtesy Runner; V11; prev; undo",
                     "V1/V10 Single@1 hit | V2"},
                    {"single; batter; Pinch Hitter; V10; runner 1; Courtesy Runner; V11; undo",
                     "V1/V10 Single@1 hit"},
                    {kThreeInnings + "side out; hold prev; P; Sub Fielder; H10; hold bottom 4; Yes", "H10"},
                });
}

TEST(Substitutions, LeaveEachPitchWithWhoeverThrewIt) {
    // Builds the steps that bring in a reliever, so sub(10) stands for "P; Sub Fielder; H10; ".
    const auto sub = [](int n) { return fmt::format("P; Sub Fielder; H{}; ", n); };
    // The bars part the at-bats, and "H1..2 H10" means that H1 threw up to the second pitch and
    // H10 those after it. Undo after two balls and a change takes back the second ball, not the
    // change, giving "H1..1 H10". With only one ball thrown, nothing of H1's is left and H10 has
    // the at-bat alone. A name without a count beside another is a pitcher who was on the mound
    // for a runner's event but threw no pitch to this batter.
    ExpectCases(
        Pitchers,
        {
            {"K; up; " + sub(10) + "K; up", "H1 | H10 | H10"},
            {"ball; ball; " + sub(10) + "K; up", "H1..2 H10 | H10"},
            {"ball; " + sub(10) + "ball; " + sub(11) + "ball; " + sub(12), "H1..1 H10..2 H12"},
            {"ball; ball; " + sub(10) + "undo", "H1..1 H10"},
            {"ball; " + sub(10) + "undo", "H10"},
            {"ball; " + sub(10) + "batter; Pinch Hitter; V10", "H1..1 H10"},
            {"K; up; P; Swap Fielder; SS; K; up", "H1 | H6 | H6"},
            {"ball; up; prev; SS; Swap Fielder; P", "H1..1 H6 | H6"},
            // The batter whose turn has ended stays wholly with the one who pitched to him.
            {"ball; single; " + sub(10), "H1"},
            {"ball; 6-3; " + sub(10) + "up; ball", "H1 | H10"},
            {"K; P; Swap Fielder; SS; up; K", "H1 | H6"},
            {"K; up; K; prev; " + sub(10) + "next", "H1 | H10"},
            // Until its play is taken back: then the newcomer pitches to him from there on.
            {"ball; single; " + sub(10) + "undo", "H1..1 H10"},
            {"single; " + sub(10) + "undo; K", "H10"},
            // The runners did something before the first pitch.
            {"single; up; runner 1; StolenBase; " + sub(10), "H1 | H1 H10"},
            {"single; up; runner 1; StolenBase; " + sub(10) + sub(11), "H1 | H1 H11"},
            {"single; up; runner 1; StolenBase; " + sub(10) + "batter; Pinch Hitter; V10", "H1 | H1 H10"},
            {"single; up; ball; runner 1; StolenBase; " + sub(10) + "undo", "H1 | H1 H10"},
            {"single; up; runner 1; StolenBase; " + sub(10) + "ball; undo", "H1 | H1 H10"},
            {"single; up; " + sub(10) + "runner 1; StolenBase; " + sub(11), "H1 | H10 H11"},
        });
}

TEST(Substitutions, LeaveThePlaysMadeBeforeWithWhoeverMadeThem) {
    // Reads the first at-bat by its index, wherever the script has ended up, and lists its
    // fielders in the order in which they handled the ball.
    const auto fieldersOfTheFirst = [](Scorer& scorer) {
        std::string names;
        for (const FielderRef& fielder : getAtBat(scorer.Game(), 1).Fielders)
            names += fielder.Name.Text() + " ";
        return names;
    };
    // A change applies from the end of the play on, so the grounder stays with H6 and H3 even when
    // the shortstop is replaced or swapped at once, without going to the next batter, or after
    // stepping back.
    ExpectCases(fieldersOfTheFirst,
                {
                    {"6-3; SS; Sub Fielder; H10", "H6 H3 "},
                    {"6-3; up; SS; Sub Fielder; H10", "H6 H3 "},
                    {"out; GroundOut; P; 1B; done; field; P; Sub Fielder; H10", "H1 H3 "},
                    {"6-3; SS; Swap Fielder; 2B", "H6 H3 "},
                    {"out; GroundOut; P; 1B; done; field; P; Swap Fielder and Batting Order; 1B", "H1 H3 "},
                    {"6-3; up; K; prev; prev; SS; Sub Fielder; H10", "H6 H3 "},
                });
}

TEST(Substitutions, LeaveEachRunnersEventWithWhoeverWasPitching) {
    const std::string sub = "P; Sub Fielder; H10; ";
    // Puts V1 on first with two out and a fourth batter up, so that a pickoff ends the half before
    // that batter has a pitch or play of his own.
    const std::string twoOut = "single; up; K; up; K; up; ";
    ExpectCases(
        RunnersEvents,
        {
            {"single; up; ball; runner 1; CaughtStealing; C; SS; done; " + sub, "1:anOut@2.1"},
            {"single; up; ball; " + sub + "runner 1; StolenBase", "1:anAdvance@2.2"},
            {"single; up; " + sub + "runner 1; Pick Off Att Pitcher", "1:aPickoffThrowFirst@2.1"},
            {"single; runner 1; StolenBase", ""},
            // The pitcher who is left with nothing of his own gives his slot to the next one.
            {"single; up; ball; " + sub + "runner 1; StolenBase; undo", "1:anAdvance@2.1"},
            // The half's last at-bat, which had nothing of its own, is gone.
            {twoOut + sub + "runner 1; PickedOff; P; 1B; done; next; Yes; hold prev", "1:anOut@4"},
            // Or names the one who pitched to the batter before, where he was relieved during it.
            {"walk; up; walk; up; K; up; runner 2; CaughtStealing; C; 3B; done; first; " + sub +
                 "runner 1; PickedOff; P; 1B; done; next; Yes; hold prev",
             "1:anAdvance@2.1 1:anOut@4.0 2:anOut@4"},
            // Or, for one who came in during it and was relieved, the order in which he came.
            {twoOut + sub + "runner 1; Pick Off Att Pitcher; P; Sub Fielder; H11; runner 1; PickedOff; P; " +
                 "1B; done; next; Yes; hold prev",
             "1:aPickoffThrowFirst@4.1 1:anOut@4"},
            // An at-bat made anew at that index gives those who were relieved back their slots.
            {"walk; up; walk; up; K; up; runner 2; CaughtStealing; C; 3B; done; first; " + sub +
                 "runner 1; PickedOff; P; 1B; done; next; Yes; delete; Yes; prev; undo; next; next",
             "1:anAdvance@2.1 1:anOut@4.1"},
        });
}

TEST(Substitutions, EachHaveARestorationPoint) {
    // A fielder's substitution is named after the man who leaves, a batter's or runner's after the
    // one who comes in. A courtesy runner makes no point, and neither does a swap that isn't
    // carried out, with the same position or with the DH.
    ExpectCases(RestorationNames,
                {
                    {"SS; Sub Fielder; H10", "SubFielder, H6 (SS) T 1st"},
                    {"side out; batter; Pinch Hitter; H10", "SubBatter, H10 Bottom of the 1st"},
                    {"single; runner 1; Pinch Runner; V10; runner 1; Courtesy Runner; V11",
                     "SubRunner, V10 Top of the 1st"},
                    {"LF; Swap Fielder; C", "SwapFielders, LF and C Top of the 1st"},
                    {"LF; Swap Fielder; LF; LF; Swap Fielder; DH", ""},
                    {"batter; Pinch Hitter; V10; side out; DH; Assign Batter to DH Position; V10",
                     "SubBatter, V10 Top of the 1st | SetDHBatter, V10Bottom of the 1st"},
                });
}

TEST(Substitutions, SwapsThatCannotBeAreExplained) {
    // In the second row H10 takes shortstop during the second at-bat. Back at the first, H6 still
    // stands there, but a swap would send him to left field although his later departure from
    // shortstop is already on record, so it is refused.
    ExpectCases(LastAlert,
                {
                    {"LF; Swap Fielder; DH",
                     "Sorry, you cannot swap with the DH.  Please use the 'Sub Fielder' function to "
                     "substitute these two players."},
                    {"K; up; SS; Sub Fielder; H10; prev; LF; Swap Fielder; SS",
                     "Sorry, you cannot swap with a fielder who leaves his position later in this inning."},
                });
}

TEST(Renames, ReachEveryRecordOfThePlayerOrTeam) {
    Scorer scorer;
    // After three innings the hosts are in the field again with H2 catching, and V1 is due up. The
    // three renames thus reach a host, a visitor and the hosts' team name.
    scorer.Play("start; " + kThreeInnings +
                "C; Rename Player; name Bo 17; batter; Rename Player; name Al 3; hold Hosts; name Owls");
    const GameRecord& game = scorer.Game();
    EXPECT_EQ(Changes(Side::HOME)(scorer), "bats 2:Bo fields C:Bo");
    EXPECT_EQ(Changes(Side::VISITOR)(scorer), "bats 1:Al fields P:Al");
    EXPECT_EQ(Nth(game.Home.Players, 2).UniformNumber, "17");
    // The records of the first inning are checked because they were written long before the rename
    // and hold their own copies of the name.
    EXPECT_EQ(game.Innings.front().Top.AtBats.front().Fielders.front().Name, "Bo");
    EXPECT_EQ(game.Innings.front().Bottom.AtBats.front().ResponsiblePitcher.Name, "Al");
    EXPECT_EQ(game.Home.TeamInfo.TeamName, "Owls");
}

TEST(Renames, RefuseTheNameAndNumberOfATeammate) {
    // The expected text is the teammate named in the refusal, and empty means that the rename goes
    // through. Leading zeros don't count: "010" clashes with H10's 10, while "02" is still H2's
    // own number and so no clash.
    const std::vector<Case> cases{
        {"C; Rename Player; name H3 3", "#3 H3"},
        {"C; Rename Player; name H10 010", "#10 H10"},  // on the bench
        {"batter; Rename Player; name V2 2", "#2 V2"},
        {"C; Rename Player; name V3 3", ""},  // of the other team
        {"C; Rename Player; name H2 02", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.script);
        Scorer scorer;
        const GameRecord before = scorer.Play("start").Game();
        scorer.Play(row.script);
        // A refusal leaves the name panel open, and that tells the two outcomes apart. The alert
        // is compared only in that case.
        const bool refused = IsNamePanel(scorer.Mode());
        EXPECT_EQ(refused ? scorer.LastAlert() : "",
                  row.expected.empty() ? ""
                                       : "Sorry, " + row.expected +
                                             " is already on this team.  Please give the player another "
                                             "name or number.");
        if (refused) {
            EXPECT_EQ(scorer.Game(), before);
        }
    }
}

// A courtesy runner taken off the roster afterwards is left only in the at-bat that he ran for.
TEST(Renames, RefuseTheNameAndNumberOfATeammateWhoIsLeftOnlyInTheAtBats) {
    Scorer scorer;
    // V10 runs for V1 and the next batter comes up. Opening the list of substitutes then shows
    // V10, since running as a courtesy has not put him in the lineup.
    scorer.Play("start; single; runner 1; Courtesy Runner; V10; up; batter; Substitute Batter");
    const std::vector<int> listed = ListedPlayers(scorer.State());
    const auto row = std::ranges::find_if(
        listed, [&](int player) { return Nth(rosterTeam(scorer.State()).Players, player).Name == "V10"; });
    // Stops the test if V10 isn't listed, as the row worked out next would then point past the
    // end.
    ASSERT_NE(row, listed.end());
    // The position in the list starts at zero and rows start at one, hence the added one.
    scorer.Do(DeleteRosterRow{static_cast<int>(row - listed.begin()) + 1});
    scorer.Play("field");
    // Taken after the deletion, so the comparison at the end covers the refused rename alone.
    const GameRecord before = scorer.Game();
    scorer.Play("batter; Rename Player; name V10 10");
    EXPECT_EQ(scorer.LastAlert(),
              "Sorry, #10 V10 is already on this team.  Please give the player another name or number.");
    EXPECT_EQ(scorer.Game(), before);
}

TEST(Renames, ReachOnlyTheTeamsOwnPitchersOfRecord) {
    // Both teams invent a "Player 1" with the number 1 to pitch, and the hosts win 1-0.
    const auto decided = [](const std::string& rename, const std::string& beforeDecisions = "field") {
        // With one out to an inning, Vic's strikeout ends the top and Hal's home run can decide
        // the game in the bottom of the first.
        Scorer scorer({.OutsPerInning = 1});
        scorer.Open({});
        const std::string fielders = "field; Auto Fill; Yes; fielders done; batter; 0";
        scorer.Play(fielders).Do(NewPlayer{{{"Vic", 5}}});
        scorer.Play("Vic; K; next; Yes; " + fielders).Do(NewPlayer{{{"Hal", 5}}});
        scorer.Play("Hal; homer; " + beforeDecisions);
        EndGameDialog dialog(scorer.State(), [] {});
        dialog.EndGameStats(EndGameDialog::Purpose::SAVE_AND_GO_ON);
        // Each decision is pressed and then given to the first pitcher offered. Both must be set,
        // because the result below reads WinningPitcher and LosingPitcher without checking.
        for (const auto decision : {EndGameDialog::Decision::Win, EndGameDialog::Decision::Loss}) {
            dialog.onDecisionButton(decision);
            dialog.onPitcherChosen(1);
        }
        dialog.onDontSave();
        // The rename comes after the decisions, so it has to find its way into pitchers of record
        // that are already stored.
        const GameRecord& game = scorer.Play(rename).Game();
        return game.WinningPitcher->Name.Text() + " " + game.LosingPitcher->Name.Text();
    };
    EXPECT_EQ(decided("field"), "Player 1 Player 1");
    // The bottom half is on show, so P is the visitors' pitcher, who lost. Going back a half with
    // "hold prev" reaches the hosts' pitcher, who won.
    EXPECT_EQ(decided("P; Rename Player; name Ace 1"), "Player 1 Ace");
    EXPECT_EQ(decided("hold prev; P; Rename Player; name Hank 1"), "Hank Player 1");
    // The home run is taken back after the decisions, so that the score no longer tells whose they are.
    const std::string visitorsPitcherNamed = "P; Rename Player; name Vance 1";
    // Here the visitors' pitcher is already Vance when the decisions are made, so the two names
    // differ and can be told apart without the score.
    EXPECT_EQ(decided("undo; hold prev; P; Rename Player; name Hank 1", visitorsPitcherNamed), "Hank Vance");
    EXPECT_EQ(decided("undo; P; Rename Player; name Ace 1", visitorsPitcherNamed), "Player 1 Ace");
    // Nor does it once both are still known by the same name and number.
    EXPECT_EQ(decided("undo; hold prev; P; Rename Player; name Hank 1"), "Hank Player 1");
    EXPECT_EQ(decided("undo; P; Rename Player; name Ace 1"), "Player 1 Ace");
}

TEST(Renames, ConcernThePitcherOnTheLabel) {
    Scorer scorer;
    // The two steps back lead from the third batter to the first, whom H1 faced. The panel must
    // therefore offer H1 and not H11, the latest to come in.
    scorer.Play(
        "start; K; up; P; Sub Fielder; H10; K; up; P; Sub Fielder; H11; prev; prev; P; Rename Player");
    EXPECT_EQ(InitialNameFields(scorer.State()).name, "H1");
}

}  // namespace
}  // namespace tallyvane
