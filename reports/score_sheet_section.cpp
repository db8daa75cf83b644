/*
 * Draws one team's section of the sheet: the lineup at the left, a column of cells for each
 * inning, and the totals and final score beneath. Lineup rows and cells are written first, and
 * each widens the running edges. The grid and the boxes that hang from its bottom can only follow
 * once those edges are settled. WriteSection takes the edges of what stands above and returns them
 * enlarged, which is how sections are stacked.
 */
#include "reports/score_sheet_section.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

#include "core/baseball.h"
#include "core/line_score.h"
#include "core/notation.h"
#include "reports/score_sheet_cell.h"
#include "reports/score_sheet_lineup.h"

namespace tallyvane {
namespace {

// Leaves room above the grid for the team name, whose baseline is 34 above the top, and for the
// header boxes, which begin 26 above it.
constexpr double kSectionGap = 78;
constexpr double kLineupRight = 330;
constexpr double kLineupWidth = kLineupRight - kSheetMargin;
constexpr double kHeaderHeight = 24;
constexpr double kRowHeight = 22;
constexpr double kRowBaseline = 17;
constexpr int kRowTypeSize = 16;
// Four rows take 88 of a cell's height of 94; a fifth would need 110.
constexpr int kRowsBesideACell = 4;
constexpr double kTotalsHeight = 62;

constexpr std::string_view kBoxStyle = "fill:#ffffff;fill-opacity:0;stroke:#000000;stroke-width:1;";
constexpr std::string_view kStarterStyle = "fill:#cccccc;fill-opacity:1;stroke:#000000;stroke-width:0.5;";
constexpr std::string_view kSubstituteStyle = "fill:#ffffff;fill-opacity:1;stroke:#000000;stroke-width:0.5;";
constexpr std::string_view kHalfMarkStyle = "fill:#0000;fill-opacity:1;stroke:#000000;stroke-width:0.5;";
constexpr std::string_view kSlashStyle = "stroke:#ff0000;stroke-opacity:0.8;stroke-width:3;";

struct LineupColumn {
    std::string_view title;
    double left;
    double width;
    double textX;
    Align align;
};
constexpr double kTextInset = 5;     // of a left-aligned text from the line before it
constexpr double kCentredInset = 2;  // of a centred text from either line, at the least
constexpr LineupColumn kNumberColumn{"#", kSheetMargin, 30, 35, Align::Centre};
// Each column has to begin where the one before it ends, because the grid draws its lines at the
// left edges: 50 + 220 = 270, 270 + 30 = 300, and 300 + 30 reaches kLineupRight.
constexpr LineupColumn kNameColumn{"Name", 50, 220, 50 + kTextInset, Align::Left};
constexpr LineupColumn kPositionColumn{"Pos", 270, 30, 285, Align::Centre};
constexpr LineupColumn kStartedColumn{"S", 300, 30, 315, Align::Centre};
constexpr std::array kLineupColumns{kNumberColumn, kNameColumn, kPositionColumn, kStartedColumn};

// An inning has a further column for each time that the order comes around.
struct InningHeader {
    double left = 0;
    int columns = 0;
};

// In smaller type when it would come nearer to the column's lines than its inset.
int SizeInColumn(const LineupColumn& column, std::string_view text) {
    const double inset = column.align == Align::Left ? kTextInset : kCentredInset;
    // A name may take 220 - 10 = 210 and a number 30 - 4 = 26 before its type shrinks.
    return SizeToFit(text, kRowTypeSize, column.width - 2 * inset);
}

// 0 while the at-bat waits for its batter.
int SlotOf(const AtBatRecord& atBat) { return atBat.Batter ? atBat.Batter->BattingOrder.value_or(0) : 0; }

// A slot with more players than fit beside its cells grows by a row for each.
double ExtraHeightOf(const SlotList& rows) {
    return kRowHeight * std::max(Count(rows) - kRowsBesideACell, 0);
}

class Section {
public:
    Section(SvgDocument& svg, const GameRecord& game, Side side, const LeagueOptions& rules, SheetEdges edges)
        : svg_(svg),
          game_(game),
          side_(side),
          rules_(rules),
          slots_(SlotLists(game, side)),
          top_(edges.bottom + kSectionGap),
          edges_(edges) {}

    SheetEdges Write() {
        svg_.Text(TeamOf(game_, side_).TeamInfo.TeamName, {21, top_ - 34}, 18, Align::Left);
        // A team that has no batter yet still gets the frame of its lineup.
        edges_ = {std::max(edges_.right, kLineupRight), GridTop()};
        for (int slot = 1; slot <= Count(slots_); ++slot) WriteSlot(Nth(slots_, slot), slot);

        std::vector<std::optional<InningHeader>> headers;
        for (int inning = 1; inning <= Count(game_.Innings); ++inning) headers.push_back(WriteInning(inning));

        // From here on the grid is fixed. A row or cell written later could reach past lines that
        // are already drawn.
        WriteGrid();
        // Stops at the first inning without a header, which is either one that has no at-bats or
        // the end of the list.
        for (int inning = 1; const auto header = NthOrEmpty(headers, inning); ++inning) {
            WriteInningHeader(inning, *header);
        }
        WriteFinalScore();
        WriteFieldersWhoDidNotBat();
        edges_.bottom += kTotalsHeight;
        return edges_;
    }

private:
    double GridTop() const { return top_ - kCellRise; }

    double CellY(int slot) const {
        double y = top_ + kCellHeight * (slot - 1);
        // Extra rows in the slots above push this one down: if slot 1 lists six players, it grows
        // by 2 * 22 = 44 and slot 2 begins at 94 + 44 = 138 below the top. The second bound lets a
        // caller ask for the slot after the last, as WriteSlot does.
        for (int above = 1; above < slot && above <= Count(slots_); ++above)
            y += ExtraHeightOf(Nth(slots_, above));
        return y;
    }

    void WriteSlot(const SlotList& rows, int slot) {
        for (int row = 1; row <= Count(rows); ++row) {
            const LineupEntry& player = Nth(rows, row);
            const double y = CellY(slot) - kCellRise + kRowHeight * (row - 1);
            svg_.Rectangle({kSheetMargin, y}, kLineupWidth, kRowHeight,
                           row == 1 ? kStarterStyle : kSubstituteStyle);
            // A slot held by one player throughout shows neither the inning nor the half. In a
            // longer list the first row is marked as the top half whatever its entry says.
            if (Count(rows) > 1) {
                WriteInColumn(kStartedColumn, std::to_string(player.InningStarted), y);
                WriteHalfMark(y, row == 1 || player.TopHalf.value_or(false));
            }
            WriteInColumn(kNumberColumn, player.UniformNumber.Text(), y);
            WriteInColumn(kNameColumn, player.Name.Text(), y);
            WriteInColumn(kPositionColumn, Abbreviation(player.Position), y);
            // The grid closes under the row, clear of the lower letters of the last name.
            edges_.bottom = std::max(edges_.bottom, y + kRowHeight);
        }
        // Such a slot ends where the next would begin, a little below its last row. With five rows
        // that is 114 below the slot's origin, while the rows themselves end at 108.
        if (Count(rows) > kRowsBesideACell) edges_.bottom = CellY(slot + 1) - kCellRise;
    }

    void WriteInColumn(const LineupColumn& column, std::string_view text, double rowTop) {
        svg_.Text(text, {column.textX, rowTop + kRowBaseline}, SizeInColumn(column, text), column.align);
    }

    // The row's upper or lower right corner tells in which half the player came in.
    void WriteHalfMark(double rowTop, bool topHalf) {
        const SvgPoint corner{kLineupRight, topHalf ? rowTop : rowTop + kRowHeight};
        const SvgPoint beside = corner + SvgPoint{-8, 0};
        const SvgPoint middle{kLineupRight, rowTop + kRowHeight / 2};
        // The two last points change places with the half, so the triangle runs round its corners
        // in the same direction either way.
        svg_.Triangle(corner, topHalf ? beside : middle, topHalf ? middle : beside, kHalfMarkStyle);
    }

    std::optional<InningHeader> WriteInning(int inning) {
        const HalfInningRecord& half = BattingHalf(Nth(game_.Innings, inning), side_);
        if (half.Batters.empty() || half.AtBats.empty()) return std::nullopt;
        // The mark is drawn only when a later inning has at-bats, so the latest inning stays open.
        // It crosses the lower right corner of the last cell, at 103.8 and 92 from its origin.
        if (lastCell_) {  // the slash that ends the inning before
            svg_.Line({*lastCell_ + SvgPoint{97.8, 98}, *lastCell_ + SvgPoint{109.8, 86}}, kSlashStyle);
        }

        // The column itself is opened later, by BeginColumn, so the inning's left edge is worked
        // out ahead. For the first inning it equals kLineupRight.
        InningHeader header{.left = columnX_ + kCellWidth};
        std::optional<int> leadOffSlot;
        for (int n = 1; n <= Count(half.AtBats); ++n) {
            const AtBatRecord& atBat = Nth(half.AtBats, n);
            const int slot = SlotOf(atBat);
            // In the last inning an at-bat without actions is not drawn yet, except the first one,
            // which shows who leads off.
            const bool yetToBegin =
                inning == Count(game_.Innings) && atBat.Actions.empty() && &atBat != &half.AtBats.front();
            if (slot <= 0 || yetToBegin) continue;
            if (!leadOffSlot) leadOffSlot = slot;
            // The first batter drawn opens the first column, and each return to his slot opens
            // another. If slot 4 leads off and ten men bat, the tenth is slot 4 again, so the
            // inning is two columns or 207.6 wide.
            if (slot == leadOffSlot) BeginColumn(header);
            lastCell_ = {columnX_, CellY(slot)};
            WriteSVGAtBat(svg_, half, n, rules_, *lastCell_);
            edges_.bottom = std::max(edges_.bottom, CellY(slot) + kCellHeight - kCellRise);
        }
        // Even without a batter the inning needs room for its title and totals.
        if (header.columns == 0) BeginColumn(header);
        return header;
    }

    void BeginColumn(InningHeader& header) {
        ++header.columns;
        // Moves on across innings and is never reset, so each inning continues to the right of the
        // one before.
        columnX_ += kCellWidth;
        edges_.right = std::max(edges_.right, columnX_ + kCellWidth);
    }

    void WriteGrid() {
        // Both lines run to the final edges, so even the lineup's lines reach the bottom of the
        // lowest row or cell.
        const auto vertical = [&](double x) { svg_.Line({{x, GridTop()}, {x, edges_.bottom}}, 1); };
        const auto horizontal = [&](double y) { svg_.Line({{kSheetMargin, y}, {edges_.right, y}}, 1); };
        for (const LineupColumn& column : kLineupColumns) vertical(column.left);
        vertical(kLineupRight);
        horizontal(GridTop());
        horizontal(edges_.bottom);
        vertical(edges_.right);
        svg_.Cover({edges_.right, edges_.bottom});

        const double y = GridTop() - kHeaderHeight;
        for (const LineupColumn& column : kLineupColumns) {
            svg_.Rectangle({column.left, y}, column.width, kHeaderHeight, kBoxStyle);
            svg_.Text(column.title, {column.textX, y + kRowBaseline}, SizeInColumn(column, column.title),
                      column.align);
        }
    }

    void WriteInningHeader(int inning, const InningHeader& header) {
        // The title box and the totals box span all the inning's columns, however often the order
        // came around.
        const double width = kCellWidth * header.columns;
        svg_.Rectangle({header.left, GridTop() - kHeaderHeight}, width, kHeaderHeight, kBoxStyle);
        svg_.Rectangle({header.left, edges_.bottom}, width, kTotalsHeight, kBoxStyle);
        svg_.Text(fmt::format("Inning {}", inning), {header.left + width / 2, top_ - 8}, 14, Align::Centre);

        const HalfInningRecord& half = BattingHalf(Nth(game_.Innings, inning), side_);
        const std::pair<std::string_view, std::optional<int>> totals[] = {
            {"Runs", half.Runs}, {"Hits", half.Hits}, {"Errors", half.Errors}, {"LOB", half.LeftOnBase}};
        SvgPoint at{header.left + 2, edges_.bottom};
        for (const auto& [name, total] : totals) {
            // Four lines of 14 end at 56, inside the height of 62. Another total would need a
            // taller kTotalsHeight.
            at.y += 14;
            svg_.Text(fmt::format("{}:  {}", name, total.value_or(0)), at, 14, Align::Left);
        }
    }

    void WriteFinalScore() {
        const auto writeScore = [&](Side side, SvgPoint at) {
            // Both teams' scores appear in each section, whichever side it shows. From x = 52 a
            // score has 330 - 5 - 52 = 273 before its type shrinks.
            const std::string score =
                fmt::format("{} : {}", TeamOf(game_, side).TeamInfo.TeamName, RunsOf(game_, side));
            svg_.Text(score, at, SizeToFit(score, 18, kLineupRight - kTextInset - at.x), Align::Left);
        };
        svg_.Rectangle({kSheetMargin, edges_.bottom}, kLineupWidth, kTotalsHeight, kBoxStyle);
        svg_.Text("Final Score:", {22, edges_.bottom + 12}, 12, Align::Left);
        writeScore(Side::HOME, {52, edges_.bottom + 34});
        writeScore(Side::VISITOR, {52, edges_.bottom + 54});
    }

    void WriteFieldersWhoDidNotBat() {
        for (const LineupEntry& fielder : FieldersWhoDidNotBat(game_, side_)) {
            const std::string line = fmt::format(
                "#{}   {},   {},  {} of the {}", fielder.UniformNumber.Text(), fielder.Name.Text(),
                Abbreviation(fielder.Position), fielder.TopHalf.value_or(false) ? "Top" : "Bottom",
                Ordinal(fielder.InningStarted));
            svg_.Text(line, {21, edges_.bottom + 90}, 16, Align::Left);
            // The bottom serves as the cursor here. If it is 500 when the list starts, the lines
            // stand at 590 and 614, below the totals that end at 562. Write adds the height of the
            // totals afterwards, so this has to come after the boxes placed by the old bottom.
            edges_.bottom += 24;
        }
    }

    SvgDocument& svg_;
    const GameRecord& game_;
    Side side_;
    const LeagueOptions& rules_;
    std::vector<SlotList> slots_;
    double top_;
    SheetEdges edges_;
    // One column left of the first cell, because BeginColumn steps forward before anything is
    // drawn.
    double columnX_ = kLineupRight - kCellWidth;  // of the latest column
    // Empty until the first cell is drawn, so no slash comes before the first inning.
    std::optional<SvgPoint> lastCell_;
};

}  // namespace

SheetEdges WriteSection(SvgDocument& svg, const GameRecord& game, Side side, const LeagueOptions& rules,
                        SheetEdges edges) {
    return Section(svg, game, side, rules, edges).Write();
}

}  // namespace tallyvane
