/*
 * Draws a single at-bat as one cell of the score sheet. The fixed artwork is defined once per
 * document as named groups, which each cell places at its origin. The changing marks are worked
 * out from the half-inning and drawn first, with the artwork laid over them. Coordinates here are
 * relative to the cell's origin and are shifted just before they reach the document, so
 * CellDefinitions must have gone into the document for the groups to be found.
 */
#include "reports/score_sheet_cell.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>

#include "core/at_bat_marks.h"
#include "core/one_based.h"

namespace tallyvane {
namespace {

// This is a format template: {outline} and {letterK} are filled in by CellDefinitions, so a
// literal brace added here would have to be doubled. The ids are the names that Cell passes to
// Use.
constexpr std::string_view kDefinitions = R"svg(
<g id="AtBat">
  <path d="M52 76 L0.6 24.6 C19 9 33 0.2 52 0.2 C71 0.2 85 9 103.4 24.6 Z
    M19.5 43.5 A50 50 0 0 1 84.5 43.5 M43 67 A12.6 12.6 0 1 0 61 67"
    style="fill:none;stroke:#000000;stroke-width:0.4;"/>
  <path d="M50 71 h4 v2 l-2 2 l-2 -2 z M67 54 l2.4 2.4 l-2.4 2.4 l-2.4 -2.4 z
    M52 38.6 l2.4 2.4 l-2.4 2.4 l-2.4 -2.4 z M37 54 l2.4 2.4 l-2.4 2.4 l-2.4 -2.4 z" style="fill:#000000;"/>
  <rect x="89.75" y="-2" width="7" height="7" style="{outline}"/>
  <rect x="89.75" y="5" width="7" height="7" style="{outline}"/>
  <rect x="96.75" y="-2" width="7" height="7" style="{outline}"/>
  <rect x="96.75" y="5" width="7" height="7" style="{outline}"/>
  <rect x="96.75" y="12" width="7" height="7" style="{outline}"/>
  <circle cx="92" cy="79" r="8" style="{outline}"/>
  <rect x="0" y="-2" width="103.8" height="94" style="{outline}"/>
</g>
<g id="Run"><path d="M51.43 38.39 L33.75 56.07 L51.43 74.29 L69.29 56.43 Z" style="fill:#bbbbbb;"/></g>
<g id="K"><path id="pathK" d="m 40.5,66.5094 {letterK}"/></g>
<g id="BackwardsK">
  <g transform="matrix(-1,0,0,1,-39.375,-29.196429)"><path id="pathBK" d="m -102.5,96.5094 {letterK}"/></g>
</g>
)svg";

// The fill has no opacity, so the marks stay visible although the artwork is drawn after them.
constexpr std::string_view kOutline = "fill:#ffffff;fill-opacity:0;stroke:#000000;stroke-width:0.5;";
// The offsets are relative to the start of the path, which lets both letters share them. The
// backwards one is the same shape mirrored by its matrix.
constexpr std::string_view kLetterK =
    "0,-35.79102 4.736328,0 0,17.74903 17.773437,-17.74903 6.420899,0 -15.014649,14.50196 "
    "15.673828,21.28906 -6.25,0 -12.74414,-18.11523 -5.859375,5.71289 0,12.40234 z";

// A base path and the put-out mark on it, whose bar begins where the path does.
struct BasePath {
    SvgLine line;
    SvgPoint barEnd;
    SvgLine crossbar;
};

// Indexed by the base at which the path begins.
constexpr std::array<BasePath, kHomePlate> kBasePaths{{
    {{{54, 70.9}, {66.04, 58.83}}, {60.54, 64.33}, {{62.54, 66.33}, {58.54, 62.33}}},
    {{{66, 54.62}, {54.3, 42.63}}, {59.8, 48.13}, {{57.8, 50.13}, {61.8, 46.13}}},
    {{{49.87, 42.63}, {38.12, 54.62}}, {43.62, 49.12}, {{45.62, 51.12}, {41.62, 47.12}}},
    {{{38.12, 58.83}, {50.25, 71.08}}, {44.75, 65.58}, {{42.75, 67.58}, {46.75, 63.58}}},
}};

constexpr double kFielderInset = 2;  // of the fielder sequence, from the cell's sides

constexpr std::array<SvgPoint, 3> kPathCodePoints{{{66.6, 47.13}, {36.7, 47.13}, {35.45, 70.08}}};

// The top box of a column of count boxes.
struct CountColumn {
    SvgPoint corner;
    SvgPoint number;
};
constexpr CountColumn kStrikeColumn{{89.75, -2}, {93.5, 4}};
constexpr CountColumn kBallColumn{{96.75, -2}, {100.25, 4}};
constexpr double kCountBoxSide = 7;
constexpr double kOutlineWidth = 0.5;  // as kOutline draws it

// A pitch number keeps inside the outline of its box, about its point.
double PitchNumberRoom(const CountColumn& column) {
    const double left = column.number.x - column.corner.x;
    // Centred text grows equally to both sides, so the nearer side sets the limit. For strikes the
    // sides are 3.75 and 3.25, which gives 2 * 3.25 - 0.5 = 6; for balls both are 3.5, which gives
    // 6.5.
    return 2 * std::min(left, kCountBoxSide - left) - kOutlineWidth;
}

// The scoring screen's field picture, shrunk to a width of 104, covers the cell's field.
constexpr double kFieldScale = 0.335483871;
// Taken off a hit's height before scaling, so a hit at 30 in the picture falls on the cell's
// origin line and one at 240 falls 210 * 0.3355, about 70.5, below it.
constexpr double kFieldTop = 30;

// Draws at offsets from the cell's origin.
class Cell {
public:
    Cell(SvgDocument& svg, SvgPoint origin) : svg_(svg), origin_(origin) {}

    void Draw(const HalfInningRecord& half, int n, const LeagueOptions& rules) {
        const AtBatRecord& atBat = Nth(half.AtBats, n);
        const AtBatMarks marks = MarksOf(half, n, rules);
        // The grey diamond is filled, so it goes down before the paths and texts that would
        // otherwise be hidden by it.
        if (atBat.HighestSafeBase == kHomePlate) svg_.Use("Run", origin_);
        // The count doubles as the end of the index: 2 draws the path from home and the path from
        // first. A value beyond the table makes at() throw.
        for (int base = 0; base < marks.basesRun; ++base) Line(kBasePaths.at(base).line, 3);
        Text(marks.largeCode, {52, 18.83}, 14);
        DrawOut(marks);
        for (int base = 1; base <= Count(kPathCodePoints); ++base) {
            Text(Nth(marks.pathCodes, base), Nth(kPathCodePoints, base), 9);
        }
        DrawCount(marks.strikes, kStrikeColumn);
        DrawCount(marks.balls, kBallColumn);
        Text(marks.rbis, {1, 87}, 10, Align::Left);
        Text(marks.earnedRun, {1, 8}, 10, Align::Left);
        if (marks.hitTo) DrawSprayLine(*marks.hitTo);
        svg_.Use("AtBat", origin_);
    }

private:
    void DrawOut(const AtBatMarks& marks) {
        // An empty optional compares as less than 0, so it is dereferenced only when it holds a
        // number.
        if (marks.outNumber > 0) Text(std::to_string(*marks.outNumber), {92, 83}, 10);
        if (marks.strikeOut == StrikeOutMark::Swinging) svg_.Use("K", origin_);
        if (marks.strikeOut == StrikeOutMark::Looking) svg_.Use("BackwardsK", origin_);
        // A long rundown keeps to its own cell.
        Text(marks.fielders, {52, 28.83}, SizeToFit(marks.fielders, 11, kCellWidth - 2 * kFielderInset));
        if (marks.putOutAfter) {
            // The index is the base he had left, so 1 marks the path from first to second. The bar
            // stops at barEnd instead of running the full path.
            const BasePath& path = kBasePaths.at(*marks.putOutAfter);
            Line({path.line.from, path.barEnd}, 3);
            Line(path.crossbar, 2);
        }
    }

    void DrawCount(std::span<const CountBox> boxes, const CountColumn& column) {
        SvgPoint down;
        for (const CountBox& box : boxes) {
            // The shade is drawn before the number, which would otherwise lie under it.
            if (box.filled) {
                svg_.Rectangle(origin_ + column.corner + down, kCountBoxSide, kCountBoxSide,
                               "fill:#cccccc;fill-opacity:1;");
            }
            if (box.pitchNumber > 0) {
                const std::string number = std::to_string(box.pitchNumber);
                Text(number, column.number + down, SizeToFit(number, 6, PitchNumberRoom(column)));
            }
            // Moves on for unfilled boxes too, keeping each entry on its own outline: the tops run
            // -2, 5, 12.
            down.y += kCountBoxSide;
        }
    }

    void DrawSprayLine(const HitLocation& hitTo) {
        // The line starts near the plate, and only its far end is converted from the picture's
        // coordinates.
        Line({{52, 72}, {(hitTo.x - fieldLeft) * kFieldScale, (hitTo.y - kFieldTop) * kFieldScale}}, 1);
    }

    void Line(SvgLine line, int width) { svg_.Line({origin_ + line.from, origin_ + line.to}, width); }

    void Text(std::string_view text, SvgPoint at, int size, Align align = Align::Centre) {
        svg_.Text(text, origin_ + at, size, align);
    }

    SvgDocument& svg_;
    SvgPoint origin_;
};

}  // namespace

std::string CellDefinitions() {
    return fmt::format(kDefinitions, fmt::arg("outline", kOutline), fmt::arg("letterK", kLetterK));
}

void WriteSVGAtBat(SvgDocument& svg, const HalfInningRecord& half, int n, const LeagueOptions& rules,
                   SvgPoint origin) {
    Cell(svg, origin).Draw(half, n, rules);
}

}  // namespace tallyvane
