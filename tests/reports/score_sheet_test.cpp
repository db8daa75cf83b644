/*
 * Renders small invented games as SVG score sheets and checks the markup: which marks stand at
 * which coordinates, how large the canvas is and whether texts collide. Most tests take a record
 * from Game, change the few entries that matter to them and hand it to Sheet, which draws it once
 * and then answers by searching the markup. Expected places are plain numbers, so a change of
 * layout moves many of them together. The first cell lies at (330, 78), a column is 103.8 wide and
 * a slot is 94 high unless it lists too many players. Tests that need a file call
 * GenerateScoreSheet with a temporary folder.
 */
#include "reports/score_sheet.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <limits>

#include "core/line_score.h"
#include "reports/score_sheet_lineup.h"
#include "reports/svg_document.h"
#include "tests/support/at_bat_builder.h"
#include "tests/support/temporary_folder.h"

namespace tallyvane {
namespace {

using enum BATTER_ON_BASE;
using enum PLAYER_OUT;
using enum POSITION;
using testing::ElementsAre;
using testing::IsEmpty;

// The ampersand has to come out escaped, or the sheet would fail the check for well-formed XML.
// The footer shows only the host name of this address.
constexpr std::string_view kSite = "https://maker.example/apps?a=1&b=2";

// The slot doubles as the uniform number, so slot 21 also appears as #21. Inning and half say when
// the player came in; the defaults stand for somebody who was there from the start.
LineupEntry Entry(const std::string& name, int slot, POSITION position, int inning = 1, bool topHalf = true) {
    LineupEntry entry{{name, slot}};
    entry.BattingOrder = slot;
    entry.Position = position;
    entry.Active = true;
    entry.InningStarted = inning;
    entry.TopHalf = topHalf;
    return entry;
}

// In each half, one ground out by the lead-off batter. The visitors are V1, V2 and so on, the home team H1,
// H2.
GameRecord Game(int innings, int slots = 3) {
    InningRecord inning;
    for (const Side side : {Side::HOME, Side::VISITOR}) {
        HalfInningRecord& half = BattingHalf(inning, side);
        for (int slot = 1; slot <= slots; ++slot) {
            const std::string name = (side == Side::HOME ? "H" : "V") + std::to_string(slot);
            // Slots are cast straight to positions: slot 1 pitches, slot 2 catches and slot 3
            // plays first base.
            half.Batters.push_back(Entry(name, slot, static_cast<POSITION>(slot)));
        }
        // A side's batters are copied as its fielders for the half in which the other side bats. A
        // test that changes only one of the two lists makes the player's batting and fielding
        // positions differ.
        FieldingHalf(inning, side).Fielders = half.Batters;
        half.AtBats = {Batter(half.Batters[0]).IsOut(GroundOut)};
    }
    GameRecord game{.Home = {{"Owls"}}, .Visitor = {{"Foxes"}}};
    // Every inning starts as a copy of the same one. With a single at-bat in each half it needs
    // one column, which the canvas test counts on.
    game.Innings.assign(innings, inning);
    game.GameInfo = GameInfoRecord{GameDate{5, 4, 2024}, GameTime{7, 5, "PM"}};
    return game;
}

// Leaves out the link's tags.
std::string Unescaped(std::string_view markup) {
    // The markup is consumed from left to right and each piece is read once, so an ampersand that
    // came out of an escape cannot begin another. An ampersand that starts none of these four is
    // kept as it is. Each tag must be closed, because the skip runs to the next closing bracket.
    constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string text;
    while (!markup.empty()) {
        if (markup.front() == '<') {
            markup.remove_prefix(markup.find('>') + 1);
            continue;
        }
        const auto entity =
            std::ranges::find_if(kEntities, [&](const auto& e) { return markup.starts_with(e.first); });
        text += entity == std::end(kEntities) ? markup.front() : entity->second;
        markup.remove_prefix(entity == std::end(kEntities) ? 1 : entity->first.size());
    }
    return text;
}

// Holds the markup of one rendered sheet and looks things up in it by plain text search, without
// parsing XML. The searches therefore depend on the order of attributes and on the line breaks
// that the sheet writes.
class Sheet {
public:
    // The record is taken by value, so a test can go on changing its own game and draw it again,
    // as several do.
    Sheet(GameRecord game, Side side) : svg_(ScoreSheetSvg(game, side, {}, kSite)) {}

    // What follows each occurrence of `opening`, up to `closing`.
    std::vector<std::string> Between(std::string_view opening, std::string_view closing) const {
        std::vector<std::string> found;
        // The next search begins just behind the opening, so two matches never share characters.
        // If the closing text does not follow, the length passed to substr is larger than what is
        // left and the rest of the markup is returned.
        for (std::size_t at = 0; (at = svg_.find(opening, at)) != std::string::npos;) {
            at += opening.size();
            found.push_back(svg_.substr(at, svg_.find(closing, at) - at));
        }
        return found;
    }

    // The texts at the point, run together.
    std::string At(double x, double y) const {
        std::string texts;
        // The coordinates must print exactly as in the sheet: 382.0 is formatted as 382. The text
        // stays escaped and ends at the next tag, and a point without text gives an empty string.
        for (const auto& text : Between(fmt::format(R"(<tspan x="{}" y="{}">)", x, y), "<")) texts += text;
        return texts;
    }

    // The type size of the first text that ends so.
    int SizeOf(const std::string& ending) const {
        constexpr std::string_view kKey = "font-size:";
        // Finds the ending first and then searches backwards, since the size is set on the
        // enclosing element ahead of its spans. The ending must occur in the sheet for the answer
        // to mean anything.
        return std::stoi(svg_.substr(svg_.rfind(kKey, svg_.find(ending + "</tspan>")) + kKey.size()));
    }

    // Yields the attributes that follow the reference to a symbol, in the form that Point builds,
    // so the two can be compared as strings.
    std::vector<std::string> Uses(const std::string& id) const { return Between("\"#" + id + "\" ", "/>"); }
    std::string Canvas() const { return Between("\n  width=", ">").at(0); }
    bool Has(std::string_view text) const { return svg_.find(text) != std::string::npos; }

    // The end points are compared in the order in which they were drawn; the same line drawn from
    // its other end is not found.
    bool HasLine(double x1, double y1, double x2, double y2) const {
        return Has(fmt::format(R"(<line x1="{}" y1="{}" x2="{}" y2="{}")", x1, y1, x2, y2));
    }

    struct PlacedText {
        std::string text;
        SvgBox box;
    };
    // Every text with its box as the sheet measures it: each tspan, its link's text included.
    std::vector<PlacedText> Texts() const {
        constexpr std::string_view kSpan = "<tspan x=\"";
        std::vector<PlacedText> texts;
        // Size, alignment and slant are read once for a text element and apply to each of its
        // spans. The box comes from BoxOf with those values, so the overlap checks rest on the
        // same measure as the layout.
        for (std::size_t at = 0; (at = svg_.find("<text ", at)) != std::string::npos; ++at) {
            const std::string element = svg_.substr(at, svg_.find("</text>", at) - at);
            const int size = std::stoi(element.substr(element.find("font-size:") + 10));
            const bool centred = element.find("text-anchor:middle") != std::string::npos;
            const Align align = centred ? Align::Centre : Align::Left;
            const bool italic = element.find("font-style:italic") != std::string::npos;
            for (std::size_t span = 0; (span = element.find(kSpan, span)) != std::string::npos; ++span) {
                const std::size_t y = element.find("y=\"", span) + 3;
                // std::stod stops at the closing quote, so the number need not be cut out first.
                const SvgPoint point{std::stod(element.substr(span + kSpan.size())),
                                     std::stod(element.substr(y))};
                const std::size_t begin = element.find('>', span) + 1;
                const std::string text =
                    Unescaped(element.substr(begin, element.find("</tspan>", begin) - begin));
                texts.push_back(
                    {text, BoxOf(text, point, size, align, italic ? Slant::Italic : Slant::Upright)});
            }
        }
        return texts;
    }

private:
    std::string svg_;
};

std::string Point(double x, double y) { return fmt::format(R"(x="{}" y="{}")", x, y); }

TEST(ScoreSheet, DrawsAnAtBatsMarksInItsCell) {
    GameRecord game = Game(1);
    HalfInningRecord& half = game.Innings[0].Top;
    // The three batters occupy slots 1 to 3 and so the cells at y 78, 172 and 266. The expected
    // places below are offsets from those corners: BB at 96.83 is 18.83 below the first.
    half.AtBats = {
        Batter(half.Batters[0]).Pitches("bs").Reaches(BaseOnBalls).IsOut(CaughtStealing, {2, 6}, 2),
        Batter(half.Batters[1])
            .Reaches(Triple, 3)
            .Advances(RUNNER_ADVANCE::WildPitch)
            .With(&AtBatRecord::HitTo, HitLocation{fieldLeft + 100, 30}),
        Batter(half.Batters[2]).IsOut(StrikeOutLooking, {2})};
    const Sheet sheet(game, Side::VISITOR);

    EXPECT_EQ(sheet.At(382, 96.83), "BB");
    EXPECT_EQ(sheet.At(382, 106.83), "2-6");
    EXPECT_EQ(sheet.At(396.6, 125.13), "CS");
    EXPECT_EQ(sheet.At(422, 161), "2");
    // The ball is pitch 1 and the strike pitch 2, each numbered in its own column of boxes: 100.25
    // and 93.5 from the left edge of the cell.
    EXPECT_EQ(sheet.At(430.25, 82) + sheet.At(423.5, 82), "12");
    EXPECT_TRUE(sheet.HasLine(384, 148.9, 396.04, 136.83));  // to first base
    EXPECT_TRUE(sheet.HasLine(396, 132.62, 389.8, 126.13));  // cut short on the way to second

    // Only the second batter scores, brought home from third by the wild pitch, so the symbol is
    // used once, in that cell.
    EXPECT_THAT(sheet.Uses("Run"), ElementsAre(Point(330, 172)));
    EXPECT_EQ(sheet.At(365.45, 242.08), "WP");
    EXPECT_EQ(sheet.At(331, 180), "ER");
    EXPECT_TRUE(sheet.HasLine(382, 244, 363.5483871, 172));

    EXPECT_THAT(sheet.Uses("BackwardsK"), ElementsAre(Point(330, 266)));
    // This is 28.83 below the top of the third cell, where the first cell has its "2-6". A called
    // third strike shows the backwards K alone, although the record names fielder 2.
    EXPECT_EQ(sheet.At(382, 294.83), "");
}

TEST(ScoreSheet, BeginsAColumnWhenTheOrderComesAround) {
    GameRecord game = Game(2);
    HalfInningRecord& half = game.Innings[1].Top;
    half.AtBats.clear();
    for (const int slot : {2, 3, 1, 2})
        half.AtBats.push_back(Batter(Nth(half.Batters, slot)).Reaches(Single));
    half.AtBats.push_back(Batter(half.Batters[2]));  // has not seen a pitch
    const Sheet sheet(game, Side::VISITOR);

    // Inning 1 fills (330, 78). In inning 2 slots 2, 3 and 1 fit into the column at 433.8, but
    // slot 2 is already taken when it bats again and opens the one at 537.6. The last at-bat,
    // without a pitch, gets no cell.
    EXPECT_THAT(sheet.Uses("AtBat"), ElementsAre(Point(330, 78), Point(433.8, 172), Point(433.8, 266),
                                                 Point(433.8, 78), Point(537.6, 172)));
    EXPECT_THAT(sheet.Between("stroke:#ff0000", ";"), testing::SizeIs(1));
    EXPECT_TRUE(sheet.HasLine(427.8, 176, 439.8, 164));
    // The title is centred over both columns of the inning: they run from 433.8 to 641.4, and the
    // middle is 537.6.
    EXPECT_EQ(sheet.At(537.6, 70), "Inning 2");
    EXPECT_EQ(sheet.At(435.8, 386), "Hits:  4");
}

TEST(ScoreSheet, StacksTheTeamsBetweenTitleAndNotes) {
    GameRecord game = Game(1, 1);
    game.Innings[0].Bottom.AtBats[0] = Batter(game.Innings[0].Bottom.Batters[0]).Reaches(HomeRun, 4);
    game.Innings[0].Top.Fielders.push_back(Entry("Rae", 21, Pitcher, 1, false));
    game.GameInfo->location = "Elm Park";
    game.GameInfo->note = "Windy\nRain delay\n";
    const Sheet sheet(game, Side::BOTH);

    // The title is centred between the left edge at 20 and the end of the only column at 433.8,
    // which gives 226.9.
    EXPECT_EQ(sheet.At(226.9, 20), "Foxes at Owls");
    EXPECT_EQ(sheet.At(226.9, 38), "May 4, 2024 7:05 PM at Elm Park");
    EXPECT_EQ(sheet.At(21, 44), "Owls");
    EXPECT_EQ(sheet.At(52, 204) + ", " + sheet.At(52, 224), "Owls : 1, Foxes : 0");
    // Rae is stored among the fielders of the top half, but the row says bottom, as the entry
    // itself does.
    EXPECT_EQ(sheet.At(21, 260), "#21   Rae,   P,  Bottom of the 1st");
    EXPECT_EQ(sheet.At(21, 300), "Foxes");
    EXPECT_THAT(sheet.Between("our website\">", "<"), ElementsAre("maker.example"));
    EXPECT_THAT(sheet.Between("<tspan x=\"70\" ", "<"),
                ElementsAre("y=\"543\">Windy\n", "y=\"561\">Rain delay\n"));

    // Without batters the home team's block is left out, and the visitors move up into its place.
    game.Innings[0].Bottom.Batters.clear();
    EXPECT_EQ(Sheet(game, Side::BOTH).At(21, 44), "Foxes");
    EXPECT_THAT(Sheet(game, Side::HOME).Uses("AtBat"), IsEmpty());
}

TEST(ScoreSheet, BeforeTheFirstBatterNothingLiesOverTheTitleOrLeftOfTheCanvas) {
    GameRecord game = Game(1, 1);
    game.Innings[0] = {};
    const Sheet home(game, Side::HOME);
    const double middle = std::stod(home.Between("<tspan x=\"", "\"").at(0));
    // The footer is centred on the same x as the title. Anything less than half its width would
    // push its beginning past the left edge of the canvas.
    EXPECT_GT(middle, 160) << "half the footer's width";
    EXPECT_EQ(home.At(middle, 20), "Foxes at Owls");
    EXPECT_THAT(home.At(middle, 63), testing::StartsWith("This page"));

    const Sheet visitor(game, Side::VISITOR);
    EXPECT_EQ(visitor.At(22, 88), "Final Score:");
    EXPECT_TRUE(visitor.HasLine(20, 76, 330, 76));
}

TEST(ScoreSheet, MakesRoomForAFifthPlayerInASlot) {
    GameRecord game = Game(1, 2);
    HalfInningRecord& half = game.Innings[0].Top;
    half.AtBats.push_back(Batter(half.Batters[1]).IsOut(GroundOut));
    for (const char* name : {"Second", "Third", "Fourth"}) half.Batters.push_back(Entry(name, 1, Pitcher));
    // Rows are 22 high, so four players need 88 and still fit into the usual 94. Slot 2 stays at
    // 78 + 94 = 172.
    EXPECT_THAT(Sheet(game, Side::VISITOR).Uses("AtBat"), ElementsAre(Point(330, 78), Point(330, 172)));

    half.Batters.push_back(Entry("Fifth", 1, Pitcher));
    const Sheet sheet(game, Side::VISITOR);
    // Five rows need 110, and the slot grows by one row to 116, which moves slot 2 to 78 + 116 =
    // 194. The fifth name stands at 93 + 4 * 22 = 181.
    EXPECT_THAT(sheet.Uses("AtBat"), ElementsAre(Point(330, 78), Point(330, 194)));
    EXPECT_EQ(sheet.At(55, 181) + sheet.At(55, 209), "FifthV2");
}

TEST(ScoreSheet, SetsOnlyOverlongNamesInSmallerType) {
    struct Case {
        std::string name;
        int asPlayer, asTeam;
    };
    // Length has to be judged by characters and not by bytes: the Cyrillic name takes 31 bytes in
    // UTF-8 and keeps its full size, while the last name, with 29, is set smaller.
    for (const Case& c : std::vector<Case>{
             {"Christopher Vandenberg", 16, 18},
             {"Александр Петров", 16, 18},
             {"Maximiliano Montgomery-Wexler", 14, 17},
         }) {
        GameRecord game = Game(1);
        game.Home.TeamInfo.TeamName = c.name;
        game.Innings[0].Top.Batters[1].Name = c.name;
        const Sheet sheet(game, Side::VISITOR);
        EXPECT_EQ(sheet.SizeOf(c.name), c.asPlayer) << c.name;
        EXPECT_EQ(sheet.SizeOf(c.name + " : 0"), c.asTeam) << c.name;
    }
}

TEST(ScoreSheet, ListsEveryoneWhoStoodInASlot) {
    GameRecord game = Game(3);
    game.Innings[0].Top.Batters[0].Position = LeftField;
    // The substitutes are entered again in inning 3, as a lineup that carries on, yet each is
    // expected only once per position.
    for (const int inning : {2, 3}) {
        InningRecord& record = Nth(game.Innings, inning);
        record.Top.Batters[0].Position = LeftField;
        record.Top.Batters.push_back(Entry("Hitter", 2, Bench, 2));
        record.Top.Batters.push_back(Entry("Runner", 3, PinchRunner, 2));
        record.Bottom.Fielders.push_back(Entry("Runner", 3, RightField, 2, false));
    }
    game.Innings[2].Top.Batters.push_back(Entry("Glove", 2, Bench, 3));
    game.Innings[2].Bottom.Fielders.push_back(Entry("Glove", 2, ShortStop, 3, false));

    std::vector<std::string> rows;
    for (const SlotList& slot : SlotLists(game, Side::VISITOR)) {
        for (const LineupEntry& row : slot) {
            rows.push_back(fmt::format("{} {} {} {}", row.Name.Text(), Abbreviation(row.Position),
                                       row.TopHalf.value() ? "top" : "bottom", row.InningStarted));
        }
    }
    // V1 bats as left fielder but fields as pitcher and so gets a row for each. Hitter never takes
    // the field and stays on the bench row; Glove does, and only the shortstop row remains.
    EXPECT_THAT(rows,
                ElementsAre("V1 P top 1", "V1 LF top 1", "V2 C top 1", "Hitter B top 2", "Glove SS bottom 3",
                            "V3 1B top 1", "Runner PR bottom 2", "Runner RF bottom 2"));

    const Sheet sheet(game, Side::VISITOR);
    EXPECT_EQ(sheet.At(55, 231) + sheet.At(285, 231) + sheet.At(315, 231), "GloveSS3");
    // The corner marks lie at the right edge of the 22 high rows. Hitter came in during a top half
    // and has the upper half of the row, 192 to 203; Glove came in during a bottom half and has
    // the lower, 225 to 236.
    EXPECT_TRUE(sheet.Has("330,192 322,192 330,203"));
    EXPECT_TRUE(sheet.Has("330,236 330,225 322,236"));
    EXPECT_EQ(Sheet(game, Side::HOME).At(315, 93), "");
}

TEST(ScoreSheet, GrowsItsCanvasOnlyWhenSomethingWouldBeCutOff) {
    const auto withNote = [](const std::string& note) {
        GameRecord game = Game(1);
        game.GameInfo->note = note;
        return Sheet(game, Side::BOTH);
    };
    EXPECT_EQ(Sheet(Game(16, 9), Side::BOTH).Canvas(), R"("2000" height="3000")");
    // Sixteen columns end at 330 + 16 * 103.8 = 1990.8 and fit into 2000. The seventeenth ends at
    // 2094.6, and the canvas becomes 2115 wide, which leaves a margin of about 20.
    EXPECT_EQ(Sheet(Game(17, 9), Side::BOTH).Canvas(), R"("2115" height="3000")");
    EXPECT_EQ(Sheet(Game(1, 14), Side::BOTH).Canvas(), R"("2000" height="3000")");
    EXPECT_EQ(Sheet(Game(1, 16), Side::BOTH).Canvas(), R"("2000" height="3219")");
    EXPECT_EQ(withNote(std::string(200, 'n')).Canvas(), R"("2000" height="3000")");
    // The canvas text begins with a quotation mark, which has to be skipped before the number can
    // be read.
    EXPECT_GT(std::stoi(withNote(std::string(300, 'n')).Canvas().substr(1)), 2700);
}

// Each row crowds the sheet in its own way: a narrow one, long names, a location.
TEST(ScoreSheet, LaysNoTextOverAnother) {
    const std::string team = "Springfield Riverside Owls";
    const std::string player = "Maximiliano Montgomery-Wexler";
    const auto nameAll = [&](GameRecord& game, const std::string& name) {
        for (InningRecord& inning : game.Innings) {
            for (HalfInningRecord* half : {&inning.Top, &inning.Bottom}) {
                // Batters and fielders are renamed alike, so that a player is not taken for two
                // people. The old name stays at the end and keeps the players apart.
                for (LineupEntry& entry : half->Batters) entry.Name = name + " " + entry.Name.Text();
                for (LineupEntry& entry : half->Fielders) entry.Name = name + " " + entry.Name.Text();
            }
        }
    };
    struct Case {
        std::string what;
        int innings;
        Side side;
        std::function<void(GameRecord&)> crowd;
    };
    for (const Case& c : std::vector<Case>{
             {"the first inning and a location", 1, Side::BOTH,
              [](GameRecord& game) { game.GameInfo->location = "Riverside Memorial Park"; }},
             {"a long home team after two innings", 2, Side::BOTH,
              [&](GameRecord& game) { game.Home.TeamInfo.TeamName = team; }},
             {"the visitors alone", 1, Side::VISITOR,
              [](GameRecord& game) { game.Visitor.TeamInfo.TeamName = "Northfield Foxes"; }},
             {"no team yet, long names and a location", 1, Side::HOME,
              [&](GameRecord& game) {
                  game.Innings[0].Bottom.Batters.clear();
                  game.Home.TeamInfo.TeamName = game.Visitor.TeamInfo.TeamName = team;
                  game.GameInfo->location = "Riverside Memorial Park, Field 3";
              }},
             {"nine innings, a long location and team", 9, Side::BOTH,
              [&](GameRecord& game) {
                  game.Home.TeamInfo.TeamName = team + " Baseball Club";
                  game.GameInfo->location = "Greater Springfield Regional Youth Sports Complex, Diamond 4";
              }},
             {"twelve innings and long names on both sides", 12, Side::BOTH,
              [&](GameRecord& game) {
                  game.Home.TeamInfo.TeamName = team;
                  game.Visitor.TeamInfo.TeamName = "Northfield Foxes of the Valley League";
                  nameAll(game, player);
                  game.GameInfo->note = "First line of the note\nSecond line\n";
              }},
             {"a long uniform number", 1, Side::VISITOR,
              [](GameRecord& game) { game.Innings[0].Top.Batters[0].UniformNumber = "12345"; }},
             {"an extra fielder whose name just fits", 1, Side::VISITOR,
              [](GameRecord& game) {
                  LineupEntry& batter = game.Innings[0].Top.Batters[0];
                  batter.Name = "Christopher Hollingsworth";
                  batter.Position = ExtraFielder1;
              }},
             {"a lineup below the cells", 1, Side::VISITOR,
              [](GameRecord& game) { game.Innings[0].Top.Batters[2].Name = "Gregory Quigley"; }},
             {"fielders who did not bat", 1, Side::BOTH,
              [&](GameRecord& game) {
                  game.Innings[0].Top.Fielders.push_back(Entry(player + " Junior", 21, Pitcher, 1, false));
                  game.Innings[0].Bottom.Fielders.push_back(Entry(player + " Senior", 4, Catcher));
              }},
             {"long relays in neighbouring cells", 2, Side::VISITOR,
              [](GameRecord& game) {
                  for (InningRecord& inning : game.Innings) {
                      // The same slot bats in both innings, so the two long relays stand side by
                      // side in one row of cells.
                      inning.Top.AtBats = {
                          Batter(inning.Top.Batters[0]).IsOut(TaggedOut, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2})};
                  }
              }},
         }) {
        GameRecord game = Game(c.innings, c.innings < 9 ? 3 : 9);
        c.crowd(game);
        const std::vector<Sheet::PlacedText> texts = Sheet(game, c.side).Texts();
        for (auto a = texts.begin(); a != texts.end(); ++a) {
            // Starting behind the first text compares each pair once and no text with itself.
            for (auto b = a + 1; b != texts.end(); ++b) {
                EXPECT_FALSE(a->box.Overlaps(b->box))
                    << c.what << ": \"" << a->text << "\" and \"" << b->text << '"';
            }
        }
    }
}

// A left-aligned text keeps as far from the line after it as it begins after the line before it, a centred
// one clear of either line, and a pitch number inside the outline of its box.
TEST(ScoreSheet, KeepsEachTextInsideItsBox) {
    struct Case {
        std::string what;
        std::function<void(HalfInningRecord&)> crowd;
        std::string text;
        double left, right;
    };
    const std::string name = "Christopher Vandenberg-Ruiz";
    for (const Case& c : std::vector<Case>{
             {"a long name in its column", [&](HalfInningRecord& half) { half.Batters[1].Name = name; }, name,
              55, 265},
             {"a long uniform number",
              [](HalfInningRecord& half) { half.Batters[1].UniformNumber = "12345"; }, "12345", 22, 48},
             {"the title of the position column", [](HalfInningRecord&) {}, "Pos", 272, 298},
             {"the final score of a long team", [](HalfInningRecord&) {}, "Riverside Memorial Park Foxes : 0",
              52, 325},
             {"pitch 10 in the third ball box",
              [](HalfInningRecord& half) {
                  // The last three pitches are balls, so pitch 10 lands in the third ball box. The
                  // limits come to 427 and 433.5, just inside the outline on either side.
                  half.AtBats[0] = Batter(half.Batters[0]).Pitches("ssfffffbbb").IsOut(GroundOut);
              },
              "10", 330 + 96.75 + 0.25, 330 + 103.75 - 0.25},
         }) {
        GameRecord game = Game(1);
        game.Visitor.TeamInfo.TeamName = "Riverside Memorial Park Foxes";
        c.crowd(game.Innings[0].Top);
        const std::vector<Sheet::PlacedText> texts = Sheet(game, Side::VISITOR).Texts();
        const auto placed = std::ranges::find(texts, c.text, &Sheet::PlacedText::text);
        // Stops here if the text is not on the sheet, since the iterator is dereferenced next.
        ASSERT_NE(placed, texts.end()) << c.what;
        EXPECT_GE(placed->box.left, c.left) << c.what;
        EXPECT_LE(placed->box.right, c.right) << c.what;
    }
}

// Everything that a file may leave out or overdo.
GameRecord OddGame() {
    // Combines markup characters, a quote, the end of a CDATA section, a control character that
    // XML forbids and a byte that is never valid in UTF-8.
    const std::string nasty = "<b>&\"]]>\x01\xFF";
    GameRecord game = Game(4);
    game.Home.TeamInfo.TeamName = nasty;
    game.GameInfo = GameInfoRecord{GameDate{0}, GameTime{.ampm = nasty}, nasty, nasty + "\n" + nasty};
    HalfInningRecord& half = game.Innings[0].Top;
    half.Batters[0].Name = half.Batters[0].UniformNumber = nasty;
    // One batter has no place in the order and the next has the largest possible one, so a slot
    // number cannot be used unchecked as an index or a count.
    half.Batters[1].BattingOrder.reset();
    half.Batters[2].BattingOrder = std::numeric_limits<int>::max();
    half.AtBats = {AtBatRecord{.Out = true}, Batter(half.Batters[1]),
                   Batter(half.Batters[2]).Reaches(Error, 4).IsOut(TaggedOut)};
    game.Innings[1].Top.AtBats = {AtBatRecord{}};
    game.Innings[2].Bottom.AtBats.clear();
    game.Innings[3].Top.Fielders.push_back(Entry(nasty, 1, Pitcher));
    return game;
}

TEST(ScoreSheet, IsWellFormedWhateverTheGameHolds) {
    const TemporaryFolder documents;
    const std::string check = "xmllint --noout " + (documents.Path() / "sheet.svg").string();
    // Each record is copied out of the list, whose elements are const, because GenerateScoreSheet
    // writes totals into the game it is given.
    for (GameRecord game : {OddGame(), GameRecord{.Innings = {{}}}}) {
        ASSERT_TRUE(GenerateScoreSheet(game, Side::BOTH, "sheet.svg", Folder(documents.Path()), {}, kSite));
        EXPECT_EQ(std::system(check.c_str()), 0);
    }
}

TEST(ScoreSheet, KeepsAColumnForAnInningThatHasNoBatterYet) {
    GameRecord game = Game(2);
    game.Innings[1].Top.AtBats = {AtBatRecord{}};
    const Sheet sheet(game, Side::VISITOR);
    EXPECT_THAT(sheet.Uses("AtBat"), ElementsAre(Point(330, 78)));
    // No cell is drawn, but the title is centred over the column kept for the inning, halfway
    // between 433.8 and 537.6.
    EXPECT_EQ(sheet.At(485.7, 70), "Inning 2");
}

TEST(ScoreSheet, ChangesOnlyTheHalvesTotalsAndReportsAFailedWrite) {
    const TemporaryFolder documents;
    GameRecord game = OddGame();
    GameRecord expected = game;
    ComputeRHELOB(expected, {});
    // A folder that already bears the name of the file makes the write fail. The totals must be in
    // the record all the same, and nothing else may differ from the copy.
    std::filesystem::create_directory(documents.Path() / "sheet.svg");
    EXPECT_FALSE(GenerateScoreSheet(game, Side::BOTH, "sheet.svg", Folder(documents.Path()), {}, kSite));
    EXPECT_TRUE(game == expected);
}

}  // namespace
}  // namespace tallyvane
