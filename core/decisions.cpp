/*
 * Tells which pitcher holds the win, the save or the loss, and which side he pitched for.
 * SideOfPitcherOfRecord takes the side stored with him if there is one; otherwise it searches the
 * innings for him on both sides and, when that does not settle it, falls back on the score through
 * OfferedSide.
 */
#include "core/decisions.h"

#include <algorithm>

#include "core/baseball.h"
#include "core/line_score.h"

namespace tallyvane {
namespace {

// One template body serves the const and the changing overload, so both map a decision to the same
// field.
auto& PitcherOf(MaybeConst<GameRecord> auto& game, Decision decision) {
    if (decision == Decision::Win) return game.WinningPitcher;
    return decision == Decision::Save ? game.SavingPitcher : game.LosingPitcher;
}

// On the mound in a fielding entry, or in a pitcher's slot of an at-bat.
bool HasPitched(const GameRecord& game, Side side, const FielderRef& chosen) {
    const auto isHe = [&](const PlayerId& player) { return IsChosenPitcher(chosen, player); };
    return std::ranges::any_of(game.Innings, [&](const InningRecord& inning) {
        const HalfInningRecord& half = FieldingHalf(inning, side);
        const bool inField = std::ranges::any_of(half.Fielders, [&](const LineupEntry& entry) {
            return entry.Position == POSITION::Pitcher && isHe(entry);
        });
        return inField || std::ranges::any_of(half.AtBats, [&](const AtBatRecord& atBat) {
                   return std::ranges::any_of(atBat.Pitchers, [&](const PitcherSlot& slot) {
                       return slot.Pitcher && isHe(*slot.Pitcher);
                   });
               });
    });
}

}  // namespace

std::optional<FielderRef>& PitcherOfRecord(GameRecord& game, Decision decision) {
    return PitcherOf(game, decision);
}

const std::optional<FielderRef>& PitcherOfRecord(const GameRecord& game, Decision decision) {
    return PitcherOf(game, decision);
}

Side OfferedSide(const GameRecord& game, Decision decision) {
    return decision == Decision::Loss ? LosingSide(game) : WinningSide(game);
}

bool IsChosenPitcher(const FielderRef& chosen, const NumberOrText& name, std::optional<double> number) {
    // A recorded 12 matches neither a namesake with 21 nor one without a number.
    return chosen.Name == name &&
           (chosen.UniformNumber.IsAbsent() || chosen.UniformNumber.Number() == number);
}

bool IsChosenPitcher(const FielderRef& chosen, const PlayerId& pitcher) {
    return IsChosenPitcher(chosen, pitcher.Name, pitcher.UniformNumber.Number());
}

Side SideOfPitcherOfRecord(const GameRecord& game, Decision decision) {
    // value() throws when nobody holds the decision, so a caller must make sure that somebody
    // does.
    const FielderRef& chosen = PitcherOfRecord(game, decision).value();
    if (chosen.HomeTeam) return *chosen.HomeTeam ? Side::HOME : Side::VISITOR;
    const bool home = HasPitched(game, Side::HOME, chosen);
    // Equal answers mean that he pitched for both sides or for neither, so the innings cannot
    // decide.
    if (home == HasPitched(game, Side::VISITOR, chosen)) return OfferedSide(game, decision);
    return home ? Side::HOME : Side::VISITOR;
}

}  // namespace tallyvane
