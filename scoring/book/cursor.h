#pragma once

#include <algorithm>
#include <array>

#include "core/baseball.h"

// The part of the game that is on show. Everything in the book happens at this position.
namespace tallyvane {

auto& getCurrentInning(MaybeConst<GameRecord> auto& game) {
    return Nth(game.Innings, game.DisplayInningIndex);
}
auto& getCurrentHalfInning(MaybeConst<GameRecord> auto& game) {
    return HalfOf(getCurrentInning(game), game.TopHalf);
}
auto& getCurrentOffensiveTeam(MaybeConst<GameRecord> auto& game) {
    return TeamOf(game, SideAtBat(game.TopHalf));
}
auto& getCurrentDefensiveTeam(MaybeConst<GameRecord> auto& game) {
    return TeamOf(game, SideInField(game.TopHalf));
}

// Whether the batting team's order has been closed.
auto& LineupIsClosed(MaybeConst<GameRecord> auto& game) {
    return game.TopHalf ? game.LineupIsSet.top : game.LineupIsSet.bottom;
}

// An at-bat of the half on show that is known to exist.
auto& getAtBat(MaybeConst<GameRecord> auto& game, int index) {
    return Nth(getCurrentHalfInning(game).AtBats, index);
}
auto& getCurrentAtBat(MaybeConst<GameRecord> auto& game) { return getAtBat(game, game.DisplayAtBatIndex); }

inline int getCurrentHalfInningOuts(const GameRecord& game) { return OutsIn(getCurrentHalfInning(game)); }

inline bool ShowsLastAtBatOfHalf(const GameRecord& game) {
    return game.DisplayAtBatIndex == Count(getCurrentHalfInning(game).AtBats);
}

// To be called on arriving at an at-bat: makes it on the first visit, and gives it the batter of the
// selected slot when it has none and the lineup has one.
AtBatRecord& OpenCurrentAtBat(GameRecord& game);

// Who holds the position for the at-bat on show; a placeholder when nobody does.
LineupEntry getCurrentFielder(const GameRecord& game, POSITION position);

// The pitcher of the at-bat on show. One that still waits for its batter will face whoever is on the mound.
FielderRef PitcherOnShow(const GameRecord& game);

// The active entry of a batting slot or of a position, or null.
auto* ActiveBatter(MaybeConst<HalfInningRecord> auto& half, int slot) {
    const auto found = std::ranges::find_if(
        half.Batters, [&](const LineupEntry& entry) { return entry.Active && entry.BattingOrder == slot; });
    return found == half.Batters.end() ? nullptr : &*found;
}

auto* ActiveFielder(MaybeConst<HalfInningRecord> auto& half, POSITION position) {
    const auto found = std::ranges::find_if(
        half.Fielders, [&](const LineupEntry& entry) { return entry.Active && entry.Position == position; });
    return found == half.Fielders.end() ? nullptr : &*found;
}

inline const LineupEntry* FindBatterFromLineUp(const GameRecord& game, int slot) {
    return ActiveBatter(getCurrentHalfInning(game), slot);
}

// The ten places in the field; the designated hitter has a label but no place.
inline constexpr std::array kFieldPositions{POSITION::Pitcher,    POSITION::Catcher,     POSITION::FirstBase,
                                            POSITION::SecondBase, POSITION::ThirdBase,   POSITION::ShortStop,
                                            POSITION::LeftField,  POSITION::CenterField, POSITION::RightField,
                                            POSITION::ShortField};

constexpr bool IsFieldPosition(POSITION position) {
    return position >= POSITION::Pitcher && position <= POSITION::ShortField;
}

// Records a change of pitchers in the at-bat on show. What has been logged stays with the one who leaves, and
// an at-bat that is already decided stays wholly his.
void UpdateCurrentAtBatPitcher(GameRecord& game, const LineupEntry& pitcher);

// One who came in while the at-bat on show was decided waited for the next batter. Once its play is taken
// back, the batter is up against him from here on.
void FaceRelieverOnMound(GameRecord& game);

// Until something has happened in it, the at-bat on show belongs to whoever is on the mound.
void FacePitcherOnMound(GameRecord& game);

}  // namespace tallyvane
