/*
 * Tests how a game being scored reaches the disk and comes back: automatic saving, restoration
 * points, the dialog at the end of a game, and the mending or refusing of damaged records. Most
 * tests drive a Scorer with a script of steps split by semicolons, then compare its documents, its
 * alerts or a short text of the half inning with what is expected. Write failures are provoked by
 * a folder standing where a file should go. Several tests end a script with "reopen" or a
 * restoration, so that the text compared comes from what was stored and not from memory.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "core/record_json.h"
#include "scoring/book/invariants.h"
#include "scoring/input/end_game_dialog.h"
#include "tests/scoring/cases.h"

namespace tallyvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum EndGameDialog::Decision;
using enum EndGameDialog::Purpose;

// Both end in a separator so that further steps can be appended. kRestore needs one more, the row
// to pick, as in kRestore + "1".
const std::string kMakePoint = "hold undo; Create Restoration Point; ";
const std::string kRestore = "hold undo; Restore Game to Before ...; ";

class Saving : public testing::Test {
protected:
    // Nobody, not even root, can write a file where a folder is.
    void Block(const std::string& name) const {
        // A file of that name has to go first, since create_directory cannot put a folder over it.
        // Removing a name that does not exist is no error.
        Unblock(name);
        std::filesystem::create_directory(scorer.temporary.Path() / name);
    }
    // Works on a file as well as on an empty folder, so tests also use it to delete a saved game.
    void Unblock(const std::string& name) const { std::filesystem::remove(scorer.temporary.Path() / name); }

    bool Holds(const std::string& name) const { return scorer.documents.Holds(name); }
    // The file must exist, because the result of Read is dereferenced unchecked. An empty result
    // means that the text did not decode as a game.
    std::optional<GameRecord> Saved(const std::string& name) const {
        return DecodeGame(*scorer.documents.Read(name));
    }

    Scorer scorer;
    bool left = false;
    // Declared last because it is built from the scorer's state and its callback writes to left.
    // That callback is how a test sees that the dialog asked to leave the screen.
    EndGameDialog dialog{scorer.State(), [this] { left = true; }};
};

TEST_F(Saving, HappensWithEachNewBatterIfItIsWanted) {
    scorer.Play("start; K; up");
    EXPECT_EQ(Saved("Game.gam"), scorer.Game());
    // A pitch alone brings no new batter, so the file must stay behind the game in memory.
    EXPECT_NE(Saved("Game.gam"), scorer.Play("ball").Game());

    // The earlier save is deleted first; otherwise it would still be found below and hide whether
    // a new one was made.
    Unblock("Game.gam");
    scorer.rules.AutoSave = false;
    scorer.Play("K; up");
    EXPECT_FALSE(Holds("Game.gam"));
}

TEST(SavingFielders, FollowsEachOneWhoIsBroughtIn) {
    for (const std::string_view script : {"field; H1", "field; Auto Fill; Yes"}) {
        // A new Scorer for each script, so that a file saved by the first cannot satisfy the
        // second.
        Scorer scorer;
        scorer.Play(script);
        ASSERT_TRUE(scorer.documents.Holds("Game.gam")) << script;
        EXPECT_EQ(DecodeGame(*scorer.documents.Read("Game.gam")), scorer.Game()) << script;
    }
}

TEST_F(Saving, AFailureIsToldOnceUntilASaveSucceeds) {
    scorer.Play("start").alerts.shown.clear();
    Block("Game.gam");
    // Two new batters mean two failed saves, but only one alert may appear.
    scorer.Play("walk; up; walk; up");
    EXPECT_THAT(scorer.alerts.shown, ElementsAre(HasSubstr("Game.gam")));
    Unblock("Game.gam");
    // This save succeeds and so ends the silence: the next failure is told again, which makes two
    // alerts in all.
    scorer.Play("walk; up");
    Block("Game.gam");
    scorer.Play("walk; up");
    EXPECT_EQ(Count(scorer.alerts.shown), 2);
}

TEST_F(Saving, RemovedPositionsOutliveReopeningAndRestoring) {
    // The designated hitter is removed after the point was made, and going back to that point must
    // not bring the position back. No step removes the short field, yet its label has to be empty
    // as well.
    scorer.Play("start; reopen; " + kMakePoint + "DH; Remove Position; " + kRestore + "1");
    EXPECT_EQ(PositionLabelText(scorer.State(), POSITION::ShortField), "");
    EXPECT_EQ(PositionLabelText(scorer.State(), POSITION::DesignatedHitter), "");
}

TEST_F(Saving, ARestorationPointIsUsedUpWithAllLaterOnes) {
    // Four makings give three points, because the second and third both happen while V2 bats and
    // share a name. The later one counts, hence "V2 1-0" with the ball included. Restoring row 2
    // uses up that point and the one made after the second strikeout, so only the first remains
    // and the files of the other two are gone.
    scorer.Play("start; " + kMakePoint + "K; up; " + kMakePoint + "ball; " + kMakePoint + "K; up; " +
                kMakePoint + kRestore + "2");
    EXPECT_EQ(Half(scorer), "V1 0-2 StrikeOut#1 2n | V2 1-0");
    EXPECT_EQ(RestorationNames(scorer), "Top of the 1st Inning, 1st AtBat");
    EXPECT_FALSE(Holds("_restore_2.dat") || Holds("_restore_3.dat"));
}

TEST_F(Saving, TheTenLatestPointsAreKept) {
    scorer.rules.AutoRestorationPts = true;
    scorer.Play("start; " + kThreeInnings + kThreeInnings);
    EXPECT_EQ(Count(scorer.State().restorePoints.List()), MAX_RESTORES);
    // The list runs from the oldest point to the latest. With the top of the 2nd in front, the
    // points of the first inning have been dropped, and the second file has gone with them.
    EXPECT_EQ(scorer.State().restorePoints.List().front().Name, "Top of the 2nd Inning [auto]");
    EXPECT_FALSE(Holds("_restore_2.dat"));
}

TEST_F(Saving, APointThatCannotBeWrittenIsLeftOutAndTheNextTakesTheNextFile) {
    Block("_restore_1.dat");
    EXPECT_EQ(RestorationNames(scorer.Play("start; " + kMakePoint)), "");
    // The end of the message is the operating system's own wording for opening a folder as a file,
    // so this expectation depends on the platform.
    EXPECT_EQ(scorer.LastAlert(),
              "Unable to make the restoration point Top of the 1st Inning, 1st AtBat.  _restore_1.dat: Is a "
              "directory");
    // The folder still occupies the first file name, so the new point can only be stored under the
    // second.
    scorer.Play("K; up; " + kMakePoint);
    EXPECT_EQ(RestorationNames(scorer), "Top of the 1st Inning, 2nd AtBat");
    EXPECT_TRUE(Holds("_restore_2.dat"));
}

// A point made again under its name, as at the same batter, that cannot be written over would restore the
// moment of its first making.
TEST_F(Saving, APointThatCannotBeWrittenOverIsNoLongerOffered) {
    scorer.Play("start; " + kMakePoint + "K; up; " + kMakePoint + "ball");
    Block(kDraftName);  // every write fails, and what was written stays
    // V2 is still batting, so this making takes the name of the second point. When the write
    // fails, that point is dropped along with its file, while the first stays on offer.
    scorer.Play(kMakePoint);
    EXPECT_EQ(RestorationNames(scorer), "Top of the 1st Inning, 1st AtBat");
    EXPECT_FALSE(Holds("_restore_2.dat"));

    Unblock(kDraftName);
    // Row 1 is now the point from before the strikeout, so V1 is back at the plate with no count.
    EXPECT_EQ(Half(scorer.Play(kRestore + "1")), "V1");
}

// A point's file that was damaged behind the app's back is mended, or refused as a damaged game file is.
TEST(RestorationPoints, AreMendedOrRefusedAsGameFilesAre) {
    using Damage = std::function<void(GameRecord&)>;
    // Each expected text joins the half, the points still offered and the last alert. A mended
    // file restores V2 without a count, uses up the point and raises no alert. A refused one
    // leaves the strike (0-1) and the point in place and reports the damage. The null entry stands
    // for a file that is not even complete JSON.
    const std::pair<Damage, std::string> cases[] = {
        {[](GameRecord&) {}, "V1 0-2 StrikeOut#1 2n | V2 |  | "},
        {[](GameRecord& game) { game.Innings.front().Top.AtBats.back().Pitchers.front().Pitcher.reset(); },
         "V1 0-2 StrikeOut#1 2n | V2 |  | "},
        {[](GameRecord& game) { game.Innings.front().Top.Batters.at(1).BattingOrder = 1; },
         "V1 0-2 StrikeOut#1 2n | V2 0-1 | Top of the 1st Inning, 2nd AtBat | " +
             std::string(kDamagedGameFile)},
        {nullptr, "V1 0-2 StrikeOut#1 2n | V2 0-1 | Top of the 1st Inning, 2nd AtBat | " +
                      std::string(kDamagedGameFile)},
    };
    for (const auto& [damage, expected] : cases) {
        SCOPED_TRACE(expected);
        Scorer scorer;
        // The strike after the point tells the two outcomes apart: "V2" if restored, "V2 0-1" if
        // not. Alerts are cleared so that an empty last alert really means that none was raised.
        scorer.Play("start; K; up; " + kMakePoint + "strike").alerts.shown.clear();
        std::string file = *scorer.documents.Read("_restore_1.dat");
        if (damage) {
            GameRecord game = DecodeGame(file).value();
            damage(game);
            file = EncodeGame(game);
        } else {
            file = "{";
        }
        ASSERT_TRUE(scorer.documents.Write("_restore_1.dat", file));
        scorer.Play(kRestore + "1");
        EXPECT_EQ(Half(scorer) + " | " + RestorationNames(scorer) + " | " + scorer.LastAlert(), expected);
        EXPECT_EQ(scorer.Mode(), GAME_MODE::PlayBall);
    }
}

TEST_F(Saving, APointThatCannotBeReadChangesNothing) {
    scorer.Play("start; " + kMakePoint + "ball");
    ASSERT_TRUE(scorer.documents.Write("_restore_1.dat", "{"));
    // The ball thrown after the point is still counted, and the point is still offered.
    EXPECT_EQ(Half(scorer.Play(kRestore + "1")), "V1 1-0");
    EXPECT_EQ(RestorationNames(scorer), "Top of the 1st Inning, 1st AtBat");
}

TEST_F(Saving, TheDialogOffersTheWinnersAndTheLosersPitchers) {
    // H10 relieves H1, then the home side bats and homers against V1. The hosts therefore win 1-0
    // with two pitchers to choose from, and the visitors lose with one.
    scorer.Play("start; P; Sub Fielder; H10; side out; homer");
    dialog.EndGameStats(SAVE_AND_GO_ON);
    dialog.onDecisionButton(Loss);
    EXPECT_THAT(dialog.PitcherRows(), ElementsAre("V1", "None"));
    // With the losers' list showing, the first press on Win only empties the rows; the second
    // fills them with the winners.
    dialog.onDecisionButton(Win);
    EXPECT_THAT(dialog.PitcherRows(), ElementsAre());
    dialog.onDecisionButton(Win);
    EXPECT_THAT(dialog.PitcherRows(), ElementsAre("H1", "H10", "None"));
    // Rows count from 1 here, so 2 is H10 and not "None".
    dialog.onPitcherChosen(2);
    dialog.onSave({{"2", "5"}, "300", "Game"});

    const GameRecord saved = Saved("Game.gam").value();
    EXPECT_EQ(saved.WinningPitcher->Name, "H10");
    EXPECT_EQ(saved.HomeScore, 1);
    EXPECT_EQ(saved.GameInfo->Attendance, "300");
    // With SAVE_AND_GO_ON a successful save closes the dialog but does not leave the screen.
    EXPECT_FALSE(dialog.IsOpen() || left);
}

TEST_F(Saving, TheDurationCountsFromTheStartOfTheGame) {
    EXPECT_FALSE(dialog.Calculate());
    EXPECT_EQ(scorer.LastAlert(), "Can't do it -- start date/time has not been set");
    const auto since = [&](GameTime start) {  // until 1:05 PM
        // The start is written straight into the record, and opening the dialog again works out
        // the duration from it.
        scorer.Game().GameInfo = {.date = GameDate{6, 1, 2024}, .time = start};
        const EndGameDialog::Duration duration = dialog.EndGameStats(SAVE_AND_GO_ON).duration;
        return duration.hours + " " + duration.minutes;
    };
    EXPECT_EQ(since({12, 30, "PM"}), "0 35");
    // 12 AM is hour 0, so 13:05 is 13 hours and 5 minutes later.
    EXPECT_EQ(since({12, 0, "AM"}), "13 5");
    // A start later than now gives a negative span with the hours rounded down: 13:05 minus 13:55
    // is -50 minutes, shown as -1 hour plus 10 minutes.
    EXPECT_EQ(since({1, 55, "PM"}), "-1 10");
}

TEST_F(Saving, TheScreenIsLeftOnlyOnceTheGameHasBeenWritten) {
    scorer.Play("start; " + kMakePoint);
    ASSERT_TRUE(scorer.documents.Write("Other.gam", "another game"));
    Block("Blocked.gam");
    // The dialog proposes the name without its extension, which saving adds again.
    EXPECT_EQ(dialog.EndGameStats(EXIT_WHEN_DONE).fileName, "Game");

    dialog.onSave({.fileName = "Other"});
    EXPECT_EQ(scorer.LastAlert(), "Okay to overwrite existing game file name : Other ?");
    // Answering No has to leave the other file's content as it was.
    EXPECT_EQ(*scorer.Play("No").documents.Read("Other.gam"), "another game");
    dialog.onSave({.fileName = "../Other"});
    EXPECT_THAT(scorer.LastAlert(), HasSubstr("cannot be a file name"));
    // A folder of that name raises no question about overwriting; the save goes straight to the
    // write, which fails.
    dialog.onSave({.fileName = "Blocked"});
    EXPECT_THAT(scorer.LastAlert(), HasSubstr("Unable to save the game file.  Blocked.gam: "));
    // After a declined, a refused and a failed save nothing has moved on: the dialog is open, the
    // screen is not left, the restoration point is kept, and the game keeps its old file name.
    EXPECT_TRUE(dialog.IsOpen() && !left && Holds("_restore_1.dat"));
    EXPECT_EQ(scorer.State().gameFileName, "Game.gam");

    dialog.onSave({.fileName = "Other"});
    scorer.Play("Yes");
    EXPECT_EQ(Saved("Other.gam"), scorer.Game());
    // Only the completed write closes the dialog, leaves the screen and deletes the restoration
    // point's file.
    EXPECT_TRUE(!dialog.IsOpen() && left && !Holds("_restore_1.dat"));
    EXPECT_EQ(scorer.State().gameFileName, "Other.gam");
}

TEST_F(Saving, ANameThatNoFileCanHaveIsRefusedWithWhatIsWrongWithIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Please enter a file name."},
        {"   ", "Please enter a file name."},
        {"a/b", "\"a/b\" cannot be a file name.  Please type a name without slashes."},
        {"a\\b", "\"a\\b\" cannot be a file name.  Please type a name without slashes."},
        {"..", "\"..\" cannot be a file name.  Please type another name."},
    };
    dialog.EndGameStats(EXIT_WHEN_DONE);
    for (const auto& [name, message] : cases) {
        dialog.onSave({.fileName = name});
        EXPECT_EQ(scorer.LastAlert(), message) << "the game as \"" << name << '"';
        // The same names go through the prompt for a team file, which must refuse them in the same
        // words as the game's file name.
        dialog.onSaveTeamAs(Side::HOME);
        scorer.Do(ConfirmName{name, ""});
        EXPECT_EQ(scorer.LastAlert(), message) << "a team as \"" << name << '"';
    }
    EXPECT_TRUE(dialog.IsOpen() && !left);
    EXPECT_FALSE(Holds("   .gam") || Holds("   .tem"));
}

TEST(SavingAPlay, HoldsTheGameAsItWasBeforeThePlayUntilItsQuestionsAreAnswered) {
    // Makes a point in the middle of a play and restores it at once, so the half then shows what
    // the point had stored.
    const std::string point = "hold undo; Create Restoration Point; hold undo; Restore Game to Before ...; 1";
    // "reopen" shows what was last written. After "walk; up; single" the runner's advance is still
    // unanswered, so the file has V1 at first and V2 with no play. Once "second" answers it, the
    // file has V1 at @2 and V2's single. Likewise "first; Error" alone reopens as "V1", and the
    // error is there only after the fielder and the kind of error are given.
    ExpectCases(Half, {
                          {"walk; up; single; reopen", "V1 3-0 BaseOnBalls@1 | V2"},
                          {"walk; up; out; GroundOut; reopen", "V1 3-0 BaseOnBalls@1 | V2"},
                          {"walk; up; out; GroundOut; batter; Pinch Hitter; V10; reopen",
                           "V1 3-0 BaseOnBalls@1 | V2"},
                          {"first; Error; reopen", "V1"},
                          {"walk; up; first; Error; SS; Bobble; reopen", "V1 3-0 BaseOnBalls@1 | V2"},
                          {"walk; up; runner 1; CaughtStealing; reopen", "V1 3-0 BaseOnBalls@1 | V2"},
                          {"walk; up; single; " + point, "V1 3-0 BaseOnBalls@1 | V2"},
                          // The play goes on meanwhile, and is written once it is whole.
                          {"walk; up; single; hold undo; Create Restoration Point; second; reopen",
                           "V1 3-0 BaseOnBalls@2 >BattedForward | V2 Single@1 hit"},
                          {"walk; up; out; GroundOut; SS; 1B; done; reopen", "V1 3-0 BaseOnBalls@1 | V2"},
                          {"walk; up; out; GroundOut; SS; 1B; done; field; second; reopen",
                           "V1 3-0 BaseOnBalls@2 >BattedForward | V2 GroundOut#1 6a-3p hit"},
                          // Where the ball went is asked last, when no runner is left to ask about.
                          {"out; GroundOut; SS; 1B; done; reopen", "V1 GroundOut#1 6a-3p"},
                          {"first; Error; P; Bobble; reopen", "V1 Error@1 E1:Bobble"},
                      });
    // The display must agree with the file: V2 is up again, and the unfinished single is gone.
    ExpectCases(Display, {{"walk; up; single; reopen", "T1.2 slot 2 V2"}});
}

TEST_F(Saving, TheDialogLeavesThePromptForTheFieldersAsItWas) {
    scorer.Play("tweet; tweet");
    dialog.EndGameStats(SAVE_AND_GO_ON);
    EXPECT_EQ(scorer.Mode(), GAME_MODE::SetFielders);
    dialog.onSaveTeamAs(Side::HOME);
    // Asking for a team name changes what the screen waits for. Whether the name is confirmed,
    // cancelled, or the dialog is closed, the mode must return to SetFielders, as it was when the
    // dialog opened.
    EXPECT_EQ(scorer.Play("name Hosts; Yes").Mode(), GAME_MODE::SetFielders);
    dialog.onSaveTeamAs(Side::VISITOR);
    EXPECT_EQ(scorer.Play("cancel").Mode(), GAME_MODE::SetFielders);
    dialog.onDontSave();
    EXPECT_EQ(scorer.Mode(), GAME_MODE::SetFielders);
}

TEST_F(Saving, ATeamIsWrittenUnderTheNameThatWasAskedAbout) {
    const auto saveVisitorsAs = [&](const std::string& steps) {
        dialog.onSaveTeamAs(Side::VISITOR);
        return scorer.Play("name " + steps).LastAlert();
    };
    const auto teamInFile = [&] {
        // Dereferences both the read and the decoded team, so Hosts.tem has to exist and be
        // readable.
        return DecodeTeam(*scorer.documents.Read("Hosts.tem"))->TeamInfo.TeamName;
    };
    Block("Blocked.tem");
    dialog.EndGameStats(SAVE_AND_GO_ON);
    EXPECT_THAT(saveVisitorsAs("a/b"), HasSubstr("cannot be a file name"));
    EXPECT_THAT(saveVisitorsAs("Blocked"), HasSubstr("Unable to save the team file.  Blocked.tem: "));
    EXPECT_EQ(saveVisitorsAs("Hosts; No"), "Okay to overwrite existing team file name : Hosts ?");
    EXPECT_EQ(teamInFile(), "Hosts");
    // The visitors are saved under the hosts' file name on purpose: the team inside the file shows
    // whether the answer was carried out. No left "Hosts" in it, Yes puts "Visitors" there.
    saveVisitorsAs("Hosts; Yes");
    EXPECT_EQ(teamInFile(), "Visitors");
    EXPECT_TRUE(dialog.IsOpen());
}

// Damage that the app never writes: what can be told is mended, the rest is refused. The game holds
// V1 and V2, each struck out by H1, and V3 at the plate.
TEST(DamagedGames, AreMendedOrRefused) {
    using Damage = std::function<void(HalfInningRecord&)>;
    // Gives "pitcher for responsible pitcher" of an at-bat counted from 1; a missing pitcher
    // appears as a blank name.
    const auto pitcherOf = [](int atBat) {
        return [atBat](const GameRecord& game) {
            const AtBatRecord& record = Nth(game.Innings.front().Top.AtBats, atBat);
            return record.Pitchers.front().Pitcher.value_or(FielderRef{}).Name.Text() + " for " +
                   record.ResponsiblePitcher.Name.Text();
        };
    };
    const std::function<std::string(const GameRecord&)> firstStretch = [](const GameRecord& game) {
        return std::to_string(
            game.Innings.front().Top.AtBats.front().Pitchers.front().HighestEvent.value_or(-1));
    };
    // The first at-bat's batter, whom he came in for, and how many of its actions are outs before a later
    // play.
    const std::function<std::string(const GameRecord&)> marks = [](const GameRecord& game) {
        const AtBatRecord& atBat = game.Innings.front().Top.AtBats.front();
        std::string said = atBat.Batter->Name.Text();
        // The replaced batter is printed only if the record still has him, so "V1 0" means that
        // mending took him out and "V1 V10 0" that he was kept.
        if (atBat.ReplacedBatter) said += " " + atBat.ReplacedBatter->Name.Text();
        return said + " " +
               std::to_string(std::ranges::count(atBat.Actions, true, [](const ActionRecord& action) {
                   return action.BeforePlay == true;
               }));
    };
    // The first at-bat's pitchers, each with the end of his stretch.
    const std::function<std::string(const GameRecord&)> slots = [](const GameRecord& game) {
        // An open end prints as 0 and an empty slot as "-", so "H1:2 H2:0 -" is H1 up to event 2,
        // H2 to the end, and a third slot unused.
        std::string said;
        for (const PitcherSlot& slot : game.Innings.front().Top.AtBats.front().Pitchers) {
            if (!said.empty()) said += " ";
            said += slot.Pitcher
                        ? fmt::format("{}:{}", slot.Pitcher->Name.Text(), slot.HighestEvent.value_or(0))
                        : "-";
        }
        return said;
    };
    // Each row names the damage, applies it to the top half, and picks the reader that shows the
    // field concerned. "refused" stands for no game coming back at all.
    const std::tuple<const char*, Damage, std::function<std::string(const GameRecord&)>, std::string>
        cases[] = {
            {"an empty at-bat in the middle of the half",
             [](HalfInningRecord& half) { half.AtBats.insert(half.AtBats.begin() + 1, AtBatRecord{}); },
             pitcherOf(2), "refused"},
            {"an at-bat that has lost its pitcher",
             [](HalfInningRecord& half) { half.AtBats.front().Pitchers.front().Pitcher.reset(); },
             pitcherOf(1), "H1 for H1"},
            {"a pitcher whose stretch ends beyond the log",
             [](HalfInningRecord& half) { half.AtBats.front().Pitchers.front().HighestEvent = 30; },
             firstStretch, "4"},
            {"a count under longer rules", [](HalfInningRecord& half) { half.AtBats.back().Strikes = 5; },
             pitcherOf(3), "H1 for H1"},
            {"a batting slot with two holders",
             [](HalfInningRecord& half) { half.Batters.at(1).BattingOrder = 1; }, pitcherOf(1), "refused"},
            {"a run without home plate", [](HalfInningRecord& half) { half.AtBats.front().Score = true; },
             pitcherOf(1), "refused"},
            {"a batter who left with two strikes from another slot",
             [](HalfInningRecord& half) { half.AtBats.front().ReplacedBatter = half.Batters.at(1); }, marks,
             "V1 0"},
            {"a batter who left with two strikes from his own slot",
             [](HalfInningRecord& half) {
                 // A proper predecessor: he shares V1's batting order, is no longer active and is
                 // listed in the lineup, with the number of batters raised to match. This is the
                 // one replaced batter in the table who is kept.
                 LineupEntry replaced = half.Batters.at(0);
                 replaced.Name = "V10";
                 replaced.Active = false;
                 half.Batters.push_back(replaced);
                 ++half.NumberOfBatters;
                 half.AtBats.front().ReplacedBatter = replaced;
             },
             marks, "V1 V10 0"},
            {"a batter who left with two strikes and is in no lineup",
             [](HalfInningRecord& half) {
                 // He has the right batting order, but no lineup entry backs him up, so he is
                 // dropped.
                 half.AtBats.front().ReplacedBatter = half.Batters.at(0);
                 half.AtBats.front().ReplacedBatter->Name = "V10";
             },
             marks, "V1 0"},
            {"a batter who left with two strikes from another slot, said to be from this one",
             [](HalfInningRecord& half) {
                 // V2 claims batting order 1 here while the lineup has him elsewhere; the lineup
                 // decides, and he is dropped.
                 half.AtBats.front().ReplacedBatter = half.Batters.at(1);
                 half.AtBats.front().ReplacedBatter->BattingOrder = 1;
             },
             marks, "V1 0"},
            {"pitcher slots with a gap",
             [](HalfInningRecord& half) {
                 // The old first pitcher is read before the assignment replaces the slots. Mending
                 // moves H2 up into the gap and keeps H1's end at 2.
                 auto& pitchers = half.AtBats.front().Pitchers;
                 pitchers = {
                     PitcherSlot{pitchers[0].Pitcher, 2}, {}, PitcherSlot{RefTo(half.Fielders.at(1))}};
             },
             slots, "H1:2 H2:0 -"},
            {"pitchers' stretches that overlap",
             [](HalfInningRecord& half) {
                 // H2's stretch ends at 1, before H1's end at 3. It is raised to 3, which leaves
                 // H2 an empty stretch and keeps the ends from running backwards.
                 auto& pitchers = half.AtBats.front().Pitchers;
                 pitchers = {PitcherSlot{pitchers[0].Pitcher, 3}, PitcherSlot{RefTo(half.Fielders.at(1)), 1},
                             PitcherSlot{pitchers[0].Pitcher}};
             },
             slots, "H1:3 H2:3 H1:0"},
            {"the placeholder pitching while a pitcher is named",
             [](HalfInningRecord& half) {
                 half.AtBats.front().Pitchers.front().Pitcher = RefTo(PositionPlaceholder(POSITION::Pitcher));
             },
             slots, "H1:0 - -"},
            {"a pitcher in no lineup",
             [](HalfInningRecord& half) { half.AtBats.front().Pitchers.front().Pitcher->Name = "Z1"; }, slots,
             "refused"},
            {"a pitcher charged with the batter who is in no lineup",
             [](HalfInningRecord& half) { half.AtBats.front().ResponsiblePitcher.Name = "Z1"; }, slots,
             "refused"},
            {"a pitch that is marked as an out before another at-bat's play",
             [](HalfInningRecord& half) { half.AtBats.front().Actions.front().BeforePlay = true; }, marks,
             "V1 0"},
            {"a runner's out that is marked as one before another at-bat's play",
             [](HalfInningRecord& half) {
                 // Unlike the pitch in the row above, this out names another at-bat, so its mark
                 // survives and is counted once.
                 half.AtBats.front().Actions.back().BeforePlay = true;
                 half.AtBats.front().Actions.back().AtBatIndex = 2;
             },
             marks, "V1 1"},
        };
    for (const auto& [damage, apply, look, expected] : cases) {
        SCOPED_TRACE(damage);
        Scorer scorer;
        // A copy, so the damage does not touch the scorer's own game. Three batters come up, the
        // last without a result.
        GameRecord game = scorer.Play("start; K; up; K; up").Game();
        apply(game.Innings.front().Top);
        // The damaged game goes through its file form first, as it would when opened. value()
        // throws if decoding fails, so "refused" can only come from the mending.
        const std::optional<GameRecord> mended = MendedGame(DecodeGame(EncodeGame(game)).value(), {});
        EXPECT_EQ(mended ? look(*mended) : "refused", expected);
    }
}

}  // namespace
}  // namespace tallyvane
