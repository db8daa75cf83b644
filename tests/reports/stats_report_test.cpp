/*
 * Plays short games through GameBuilder and compares the files that ShowStats writes for them: a
 * comma-separated export, two exports separated by bars, one for each team, and an HTML page. The
 * fixture is itself a builder, so calls such as Up and Reaches add to its own game, and File then
 * reports that game and reads one of the results back. Split and Filled reduce the wide export
 * lines to the few figures that are not zero, which keeps the expectations readable. The last
 * tests feed in hostile text, broken records and a folder that blocks a file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>

#include "reports/report_files.h"
#include "reports/show_stats.h"
#include "tests/support/game_builder.h"
#include "tests/support/temporary_folder.h"

namespace tallyvane {
namespace {

using enum BATTER_ON_BASE;
using enum PLAYER_OUT;
using enum RUNNER_ADVANCE;
using namespace testing;

// As the two services expect them.
constexpr std::string_view kStatFameHeader =
    "Name,Team,GP,IP,PA,OAB,H,1B,2B,3B,HR,R,RBI,Avg,Slug,OBA,BNT,BNT%,BB,HBP,RE,FC,DTSWP,DTSPB,DTSE,"
    "CATI,OFI,S,BS,SF,SOS,SOL,SO,GO,FO,FFO,PO,IFFLY,INTF,TBAT,LD,HIDB,HITP,TBBB,BOTRN,BF2S,DTSO,ILBB,"
    "HBFB,FRCO,TAGO,CO,BNTO,NFGDP,SFDB,R,SB2,SB3,SBH,SB,SBA,SB%,CS2,CS3,CSH,CSDB,PKO1,PKO2,PKO3,PKO,MB,"
    "LBE,DNTU,LBP,CV,LOV,BLV,HFS,OVRB,APO,UAPO,PO,A,E,FE,TE,BE,PKO1,PKO2,PKO3,PKO,PKOA1,PKOA2,PKOA3,"
    "PKOA,PCHR,PB,DTSOB,DTSOUT,CS2,CS3,CSH,CSPOH,SBA,INTF,F%,CPE,GS,GC,SHO,SA,BF,H,1B,2B,3B,HR,R,BB,HB,"
    "BK,WP,SO,PKO1,PKO2,PKO3,PKO,PKOA1,PKOA2,PKOA3,PKOA,W,L,PCT,PC,TS,TB,FPS,FPB,FPS%,IP,ER,ERA,OBA,"
    "Name";
// The first column identifies the line: the tests find a player by the jersey number followed by
// the bar.
constexpr std::string_view kMaxPrepsHeader =
    "Jersey|AtBats|Runs|Hits|RunsBattedIn|Doubles|Triples|HomeRuns|SacrificeFly|SacrificeBunt|"
    "BaseOnBalls|StruckOut|HitByPitch|ReachedOnError|FieldersChoice|StolenBase|StolenBaseAttempts|"
    "LeftOnBase|PutOuts|Assists|Errors|DoublePlays|StolenBaseAttemptsCatcher|CaughtStealing|PassedBalls|"
    "Start|Win|Loss|Save|Appearances|CompleteGame|ShutOut|InningsPitched|PartialInningPitched|"
    "BattersFaced|RunsAgainst|EarnedRuns|HitsAgainst|DoublesAgainst|TriplesAgainst|HomeRunsAgainst|"
    "SacrificeFlyPitcher|SacrificeBuntPitcher|BaseOnBallsAgainst|BattersStruckOut|HitBatter|Balks|"
    "WildPitches|NumberOfPitches|PickOffs|StolenBasesPitcher";

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream{std::string(text)};
    // A separator at the very end adds no empty part, so a file that ends with a line break has no
    // extra line. Empty parts elsewhere are kept, which the line numbers in the tests depend on.
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

// "H=2 R=1": the fields of a line that are not 0, under their headers.
std::string Filled(std::string_view header, std::string_view line, char separator) {
    const std::vector<std::string> names = Split(header, separator);
    const std::vector<std::string> fields = Split(line, separator);
    // Names are paired with fields by position, because the first header uses some names more than
    // once, R and PKO among them. A wrong count is reported but does not end the test, so the loop
    // stops at the shorter list.
    EXPECT_EQ(fields.size(), names.size()) << line;
    std::string filled;
    for (std::size_t i = 0; i < std::min(names.size(), fields.size()); ++i) {
        // Only a bare 0 is left out. A rate such as 0.000 and an empty field stay in the result.
        if (fields[i] != "0") filled += (filled.empty() ? "" : " ") + names[i] + "=" + fields[i];
    }
    return filled;
}

class StatsReport : public Test, protected GameBuilder {
protected:
    // The Owls win 2 to 0.
    void PlayAnInning() {
        game.GameInfo = {
            GameDate{4, 2, 2019}, GameTime{7, 5, "PM"}, "Elm & Oak", "", GameDuration{"2", "5"}, "310"};
        // V1 is hit after one ball and stands on first. The pitch that hits the batter counts too,
        // which makes two pitches so far.
        Up("b").Reaches(HitByPitch);
        // V1 goes from first to home by a steal, a wild pitch and another steal before V2 hits the
        // home run.
        Up("b").Advances(1, StolenBase).Advances(1, WildPitch).Advances(1, StolenBase).Reaches(HomeRun, 4);
        // V1 had already scored by stealing home, so the home run drives in only V2.
        AtBat().RBIs = 1;
        Up().Reaches(Error).ErrorBy(1, ERROR_TYPE::Bobble);
        // The runner from at-bat 3 is forced and V4 is thrown out at first: two outs, both charged
        // to H1. Relief then comes in and gets the third by a strikeout.
        Up().Out(ForcedOut, {}, 3).Out(GroundedIntoDoublePlay, {1, 3});
        Up().Substitute(Side::HOME, 1, {"Relief", "00"}).Pitches("sss").Out(StrikeOut).NextHalf();
        Up().Reaches(Double, 2).Up("s");
        // The visitors are in the field by now, so the holder of position 1 is V1. H1 has left the
        // game and has to be named directly.
        game.WinningPitcher = Holder(1);
        game.LosingPitcher = FielderRef{{"H1", 1}};
    }

    std::string File(std::string_view suffix) {
        // Each call writes all the reports anew from the present state of the game, so a test may
        // change the game between two calls. The blank in the file name turns into a plus sign.
        EXPECT_TRUE(ShowStats(game, {}, documents, "A game.gam"));
        return *documents.Read("A+game" + std::string(suffix));
    }

    // Must stay ahead of the folder below, which is built from its path; members are initialised
    // in the order of their declaration.
    TemporaryFolder temporary;
    Folder documents{temporary.Path()};
};

TEST(ReportFiles, AreNamedAfterTheGameFile) {
    EXPECT_THAT(StatsFileNames("Owls at B/2.gam"), ElementsAre("Owls+at+B_2.html", "Owls+at+B_2_SF.csv",
                                                               "Owls+at+B_2_mpH.txt", "Owls+at+B_2_mpV.txt"));
    EXPECT_THAT(ScoreSheetFileNames("a.txt"), ElementsAre("a.svg", "a_H.svg", "a_V.svg"));
    // Taking off the ending leaves nothing of so short a name.
    EXPECT_EQ(ExportBaseName("ab"), "");
}

TEST_F(StatsReport, StatFameHasItsLayout) {
    PlayAnInning();
    const std::string file = File("_SF.csv");
    const std::vector<std::string> lines = Split(file, '\n');
    ASSERT_EQ(lines.size(), 43);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 6),
                ElementsAre("Owls at Bears, 04/02/2019", "Score By Innings,1,R,H,E",
                            "Owls                     ,2,2,1,0", "Bears                    ,0,0,1,1", "",
                            kStatFameHeader));

    // The losers come first, and on each team those whom the notes name last.
    std::string order;
    for (int n = 6; n < 26; ++n) order += lines[n].substr(0, lines[n].find(',')) + " ";
    EXPECT_EQ(order, "Relief H1 H2 H3 H4 H5 H6 H7 H8 H9  V1 V2 V3 V4 V5 V6 V7 V8 V9 ");
    // H1 gets two outs, so 2 earned runs make an ERA of 2 * 9 / (2/3) = 27. One hit in three
    // at-bats gives 0.333, as the hit batter has no at-bat. One assist and one error give a
    // fielding percentage of 0.5.
    EXPECT_EQ(Filled(kStatFameHeader, lines[7], ','),
              "Name=H1 Team=Bears GP=1 IP=1 Avg=0.000 Slug=0.000 OBA=0.000 BNT%=0.000 SB%=0.000 A=1 E=1 BE=1 "
              "SBA=2 F%=0.500 CPE=2.000 GS=1 BF=4 H=1 HR=1 R=2 HB=1 WP=1 L=1 PCT=0.000 PC=6 TS=3 TB=3 FPS=2 "
              "FPB=2 FPS%=50.000 IP=0.667 ER=2 ERA=27 OBA=0.33333333333333 Name=H1");
    // The run appears twice because batting and running each have a column R. CPE is n/a for a
    // player without an error.
    EXPECT_EQ(Filled(kStatFameHeader, lines[18], ','),
              "Name=V2 Team=Owls GP=1 IP=1 PA=1 OAB=1 H=1 HR=1 R=1 RBI=1 Avg=1.000 Slug=4.000 OBA=1.000 "
              "BNT%=0.000 R=1 SB%=0.000 PCHR=1 F%=0.000 CPE=n/a Name=V2");

    EXPECT_THAT(std::vector(lines.begin() + 26, lines.begin() + 31),
                ElementsAre(R"("")", R"("HBP: H1 (V1). WP: H1. T: 2:5.  A: 310")", R"("")",
                            R"("Owls - Top of the 1st:" )", StartsWith(R"("V1 )")));
    EXPECT_THAT(file, HasSubstr("\"2 run, 1 hit, 1 error, 0 lob.\"\n\"\"\n\"Bears - Bottom of the 1st:\"\n"));
    EXPECT_THAT(file, EndsWith("\" \"\n\"0 run, 1 hit, 0 error, 1 lob.\"\n\"\"\n"
                               "This file was created with Velloran Tallyvane"));
}

TEST_F(StatsReport, StatFameAddsUpAPlayersPositionsAndSortsByTheNotes) {
    // H7 catches one fly in left, moves to centre field, commits an error there and catches
    // another. The line must add up both positions.
    Up().Out(FlyOut, {7}).Up().Substitute(Side::HOME, 8, {"H7", 7}).Reaches(Error);
    ErrorBy(8, ERROR_TYPE::FieldingError).Up().Out(FlyOut, {8});
    Up().Advances(2, PassedBall).ErrorBy(2, ERROR_TYPE::PassedBallError, 2);

    // In a tie the visitors are listed first.
    const std::vector<std::string> lines = Split(File("_SF.csv"), '\n');
    EXPECT_THAT(lines.at(16), StartsWith("H2,"));
    // Two putouts and one error make 2 / 3 = 0.667 and three chances for the one error.
    EXPECT_THAT(Filled(kStatFameHeader, lines.at(17), ','),
                EndsWith("UAPO=2 PO=2 E=1 FE=1 F%=0.667 CPE=3.000 Name=H7"));
    EXPECT_THAT(lines, Contains(R"(" PB: H2. T: 0:0.  A: 0")"));
}

TEST_F(StatsReport, MaxPrepsHasALineForEachNumber) {
    Half().Fielders.erase(Half().Fielders.begin() + 2);  // nobody at first base
    PlayAnInning();
    const std::string file = File("_mpH.txt");
    const std::vector<std::string> lines = Split(file, '\n');
    // The identifier, the header and eleven lines: nine for the starters, one for Relief and one
    // for the putout at the empty first base.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "9220aa4d-0721-4322-94fa-ab372c96ce56");
    EXPECT_EQ(lines[1], kMaxPrepsHeader);
    // The double play went from 1 to 3, and with nobody at 3 the putout lands on a line of its own
    // under 00.
    EXPECT_EQ(Filled(kMaxPrepsHeader, lines[2], '|'), "Jersey=00 PutOuts=1");
    // This is Relief, who doubled and struck out one batter. The number 00 is written here as 0,
    // and Filled therefore leaves out the jersey.
    EXPECT_EQ(Filled(kMaxPrepsHeader, lines[3], '|'),
              "AtBats=1 Hits=1 Doubles=1 LeftOnBase=1 Appearances=1 PartialInningPitched=0.33333333333333 "
              "BattersFaced=1 BattersStruckOut=1 NumberOfPitches=3");
    EXPECT_THAT(Filled(kMaxPrepsHeader, lines[4], '|'), HasSubstr(" Start=1 Loss=1 Appearances=1 "));
    EXPECT_EQ(Filled(kMaxPrepsHeader, lines[5], '|'), "Jersey=2 PutOuts=1 StolenBaseAttemptsCatcher=2");
    EXPECT_THAT(file, EndsWith("|0\n"));
    EXPECT_THAT(File("_mpV.txt"), HasSubstr("\n2|1|1|1|1|0|0|1|0|"));
}

TEST_F(StatsReport, ASacrificeOnWhichTheBatterIsSafeIsExportedAsOne) {
    Up().Reaches(SacrificeFieldersChoice).Up().Reaches(SacHitError).ErrorBy(1, ERROR_TYPE::Bobble);
    Up().Reaches(SacFlyError).ErrorBy(8, ERROR_TYPE::FieldingError);
    // The at-bats, sacrifices and errors of the player whose line begins so.
    const auto figures = [](const std::string& file, std::string_view header, char separator,
                            const std::string& start) {
        const std::vector<std::string> lines = Split(file, '\n');
        const auto line =
            std::ranges::find_if(lines, [&](const std::string& l) { return l.starts_with(start); });
        if (line == lines.end()) return std::string("no line");
        std::string kept;
        for (const std::string& field : Split(Filled(header, *line, separator), ' ')) {
            const std::string name = field.substr(0, field.find('='));
            if (IsOneOf(name, "OAB", "S", "BS", "SF", "E", "AtBats", "SacrificeBunt", "SacrificeFly",
                        "Errors", "SacrificeFlyPitcher", "SacrificeBuntPitcher"))
                kept += (kept.empty() ? "" : " ") + field;
        }
        return kept;
    };
    const std::string statFame = File("_SF.csv");
    // None of the three batters is charged with an at-bat: OAB is among the names kept and would
    // show up here if it were not 0.
    EXPECT_EQ(figures(statFame, kStatFameHeader, ',', "V1,"), "S=1");
    EXPECT_EQ(figures(statFame, kStatFameHeader, ',', "V2,"), "BS=1");
    EXPECT_EQ(figures(statFame, kStatFameHeader, ',', "V3,"), "SF=1");
    EXPECT_EQ(figures(statFame, kStatFameHeader, ',', "H1,"), "E=1");
    const std::string maxPreps = File("_mpV.txt");
    EXPECT_EQ(figures(maxPreps, kMaxPrepsHeader, '|', "1|"), "SacrificeBunt=1");
    EXPECT_EQ(figures(maxPreps, kMaxPrepsHeader, '|', "2|"), "SacrificeBunt=1");
    EXPECT_EQ(figures(maxPreps, kMaxPrepsHeader, '|', "3|"), "SacrificeFly=1");
    // Three sacrifices count against H1, two bunts and a fly, but only one error: the last was
    // made by the centre fielder.
    EXPECT_EQ(figures(File("_mpH.txt"), kMaxPrepsHeader, '|', "1|"),
              "Errors=1 SacrificeFlyPitcher=1 SacrificeBuntPitcher=2");
}

TEST_F(StatsReport, MaxPrepsHasEverySacrificeInTheBattersColumnAsInThePitchers) {
    struct Case {
        std::function<void(GameBuilder&)> play;
        const char* batters;
        const char* pitchers;
    };
    // The blanks on both sides make the whole figure match, so that a value of 10 or a longer name
    // ending alike is not taken for it.
    const char* const bunt = " SacrificeBunt=1 ";
    const char* const buntAgainst = " SacrificeBuntPitcher=1 ";
    const char* const fly = " SacrificeFly=1 ";
    const char* const flyAgainst = " SacrificeFlyPitcher=1 ";
    for (const Case& c : std::vector<Case>{
             {[](GameBuilder& b) { b.Up().Reaches(SacrificeWithError); }, bunt, buntAgainst},
             {[](GameBuilder& b) { b.Up().Reaches(SacrificeFieldersChoice); }, bunt, buntAgainst},
             {[](GameBuilder& b) { b.Up().Reaches(SacHitError); }, bunt, buntAgainst},
             {[](GameBuilder& b) {
                  b.Up().Out(Sacrifice, {1, 3});
              },
              bunt, buntAgainst},
             {[](GameBuilder& b) {
                  b.Up().Out(SacrificeBunt, {1, 3});
              },
              bunt, buntAgainst},
             {[](GameBuilder& b) { b.Up().Reaches(SacFlyError); }, fly, flyAgainst},
             {[](GameBuilder& b) { b.Up().Out(SacrificeFly, {8}); }, fly, flyAgainst},
         }) {
        GameBuilder built;
        c.play(built);
        // File reports the fixture's own game, so the one built separately for this case has to be
        // copied into it first. Starting from a new builder keeps the cases from adding up.
        game = built.game;
        // Blanks around, so that a figure is found also at either end.
        const auto line = [&](std::string_view suffix) {
            return " " + Filled(kMaxPrepsHeader, Split(File(suffix), '\n').at(2), '|') + " ";
        };
        const std::string batter = line("_mpV.txt");
        EXPECT_THAT(batter, HasSubstr(c.batters));
        EXPECT_THAT(line("_mpH.txt"), HasSubstr(c.pitchers)) << batter;
    }
}

TEST_F(StatsReport, ThePageHasItsSectionsAndTheBoxScore) {
    PlayAnInning();
    const std::string page = File(".html");
    EXPECT_THAT(page, Not(HasSubstr("!!")));
    std::size_t at = 0;
    for (const std::string_view part : {
             "<!DOCTYPE html>",
             "<title>Stats for Owls at Bears</title>",
             ">Apr 2, 2019 7:05 PM at Elm &amp; Oak</span></h1>",
             "<div id=\"batter-stats\">\n<h2>Bears</h2>\n<table class=\"HomeStatsTable\">",
             "<td>BNT</td><td>BB</td>",
             "<td>POPO</td>",
             "<td>BNTO</td></tr>",
             "<h2>Owls</h2>\n<table class=\"VisitorStatsTable\">",
             "<div id=\"runner-stats\">",
             "<td>V1</td><td>1</td><td>1</td><td>0</td><td>1</td><td>2</td><td>2</td><td>100</td>",
             "<div id=\"pitcher-stats\">",
             "<td>L</td><td>PC</td>",
             "<td>50.000</td><td>0.667</td><td>2</td><td>27.000</td><td>0.333</td></tr>",
             "<div id=\"fielder-stats\">",
             "<td>H2</td><td>C</td><td>1.000</td>",
             "<td>n/a</td></tr>",
             "<td>0.500</td><td>2</td></tr>",
             "<div id=\"boxscore\">",
             "<td colspan=5>Owls at Bears</td>",
             "<tr><td>Bears</td><td>0</td><td>0</td><td>1</td><td>1</td></tr>",
             "<td colspan=10>Owls 2, Bears 0</td>",
             ">V2 C</td><td>1</td><td>1</td><td>1</td><td>1</td><td width=200 class=\"LeftAlign\">Relief "
             "P</td>",
             "<tr><td width=200></td><td></td><td></td><td></td><td></td><td width=200 "
             "class=\"LeftAlign\">H9 RF<",
             ">Team Totals</td><td style=\"font-weight:bold;\">4</td>",
             "><b>E:</b> H1.   <b>DP:</b> Owls 0, Bears 1.  <b>LOB:</b> Owls 0, Bears 1.  <b>2B:</b> "
             "Relief. ",
             " <b>HR:</b> V2.  <b>SB:</b> V1(2). </span></p>",
             "<td>V1&nbsp;&nbsp;&nbsp;W</td>",
             "<td>H1&nbsp;&nbsp;&nbsp;L</td><td>0.67</td><td>1</td><td>2</td><td>2</td><td>0</td><td>0</td>",
             "><b>HBP:</b> H1 (V1). <b>WP: </b>H1. T: 2:5.  A: 310</span></p>",
             "#ffffff;\">Owls - Top of the 1st : <br>V1 ",
             "<br> <br>0 run, 1 hit, 0 error, 1 lob. </span>",
             "<ul class=\"tabs group\">\n<li><a href=\"#boxscore\">Boxscore</a></li>",
         }) {
        // Each search starts where the last part was found, which checks the order as well. The
        // assertion has to end the test on a miss, because the next search would start from npos.
        at = page.find(part, at);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << part;
    }
}

TEST_F(StatsReport, NoTextFromTheRecordBreaksAFile) {
    // The name holds a comma, a quote and markup at once. The page has to escape the quote and the
    // brackets, while the export has to enclose the field and double the quote inside it.
    Substitute(Side::VISITOR, 1, {"<b>O\"Neil, <x>", 1}).Up().Reaches(HitByPitch);
    Up().Substitute(Side::HOME, 1, {"<x>", 40}).Advances(1, StolenBase);
    game.Visitor.TeamInfo.TeamName = "<x>,";
    // A line break in a quoted field stays as it is in the export, so this file cannot be taken
    // apart with Split as in the other tests.
    game.Home.TeamInfo.TeamName = "Two\nlines";
    game.GameInfo = {GameDate{}, GameTime{1, 1, "<x>"}, "<x>", "", GameDuration{"<x>", "<x>"}, "<x>"};

    EXPECT_THAT(File(".html"),
                AllOf(Not(HasSubstr("<x>")), HasSubstr("<b>SB:</b> &lt;b&gt;O&quot;Neil, &lt;x&gt;.")));
    EXPECT_THAT(File("_SF.csv"),
                AllOf(StartsWith("\"<x>, at Two\nlines\", 01/01/2001\n"),
                      HasSubstr("\n\"<x>,                     \",0,"),
                      HasSubstr("\n\"<b>O\"\"Neil, <x>\",\"<x>,\",1,"), HasSubstr("\nH2,\"Two\nlines\",1,"),
                      HasSubstr("\"HBP: H1 (<b>O\"\"Neil, <x>).")));
}

TEST_F(StatsReport, ARecordFullOfHolesIsStillReported) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    Half().Fielders.clear();
    Up().Reaches(Single).Up().Advances(1, StolenBase).Reaches(HitByPitch).Up().Out(PickedOff, {}, 1);
    // Both actions now refer to at-bats that do not exist, one far beyond the end and one far
    // below zero, so the reports cannot use the index without checking it.
    AtBat(1).Actions[1].AtBatIndex = kHuge;
    AtBat(1).Actions[2].AtBatIndex = -kHuge;
    AtBat(1).HighestSafeBase = AtBat(1).RBIs = AtBat(1).ActionCount = kHuge;
    AtBat(1).Fielders = AtBat(1).OtherErrors = AtBat(1).BasePathErrors = {{}, {{"Lost", {}}}};
    AtBat(1).Pitchers[0].HighestEvent = kHuge;
    AtBat(1).Pitchers[1].Pitcher = FielderRef{};
    AtBat(2).Batter = AtBat(2).Runner = std::nullopt;
    AtBat(3) = {};
    game.Innings.emplace_back();
    game.GameInfo = {GameDate{13, 0, 0}};

    // The hit batter is still counted, but there is no name for the pitcher or for the batter,
    // hence the empty brackets.
    EXPECT_THAT(File("_SF.csv"), HasSubstr("\"HBP: 1 (). T: 0:0.  A: 0\""));
    game = {};
    // For an empty record the file ends with the header, without a single player line.
    EXPECT_THAT(File("_mpV.txt"), EndsWith("|StolenBasesPitcher\n"));
}

TEST_F(StatsReport, AFileThatCannotBeWrittenIsReportedAndStopsNothingElse) {
    Up().Reaches(HomeRun, 4);
    // The folder bears the name of the page and is not empty, so it can be neither opened as a
    // file nor simply removed.
    std::filesystem::create_directories(temporary.Path() / "g.html" / "in the way");

    EXPECT_FALSE(ShowStats(game, {}, documents, "g.gam"));
    EXPECT_TRUE(FileExists("g_mpV.txt", documents));
    // The totals are in the game even though ShowStats returned false, and the duration and
    // attendance read as zero.
    EXPECT_EQ(game.VisitorScore, 1);
    EXPECT_EQ(game.Innings[0].Top.Hits, 1);
    EXPECT_EQ(game.GameInfo->Duration, (GameDuration{0, 0}));
    EXPECT_EQ(game.GameInfo->Attendance, 0);
}

}  // namespace
}  // namespace tallyvane
