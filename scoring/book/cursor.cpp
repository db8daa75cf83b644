#include "scoring/book/cursor.h"

#include "core/record_json.h"
#include "scoring/book/action_log.h"

namespace tallyvane {
namespace {

bool IsInEffect(const LineupEntry& entry, const GameRecord& game) {
    if (entry.InningStarted != game.DisplayInningIndex) return true;
    if (entry.TopHalf && *entry.TopHalf != game.TopHalf) return *entry.TopHalf;
    return entry.AtBatIndexStarted <= game.DisplayAtBatIndex;
}

LineupEntry LastEntryAt(POSITION position, const std::vector<LineupEntry>& entries, bool activeOnesToo) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const LineupEntry& entry) {
        return entry.Position == position && (activeOnesToo || !entry.Active);
    });
    return found == entries.rend() ? PositionPlaceholder(position) : *found;
}

LineupEntry CurrentDesignatedHitter(const GameRecord& game) {
    const TeamRecord& team = getCurrentDefensiveTeam(game);
    if (team.UsingDH != true) return PositionPlaceholder(POSITION::DesignatedHitter);
    if (team.DH && team.DH->InningStarted <= game.DisplayInningIndex) return *team.DH;
    const HalfInningRecord& ownHalf = BattingHalf(getCurrentInning(game), SideInField(game.TopHalf));
    return LastEntryAt(POSITION::DesignatedHitter, ownHalf.Batters, true);
}

}  // namespace

AtBatRecord& OpenCurrentAtBat(GameRecord& game) {
    std::vector<AtBatRecord>& atBats = getCurrentHalfInning(game).AtBats;
    const bool isNew = game.DisplayAtBatIndex > Count(atBats);
    AtBatRecord& atBat = GrowToNth(atBats, game.DisplayAtBatIndex);
    if (isNew) {
        RestoreRelievedPitchers(game);
        FacePitcherOnMound(game);
    }
    if (atBat.Batter) return atBat;
    if (const LineupEntry* batter = FindBatterFromLineUp(game, game.SelectedBattingSlot)) {
        atBat.Batter = atBat.Runner = *batter;
        // The pitcher may have changed while the at-bat was waiting.
        FacePitcherOnMound(game);
    }
    return atBat;
}

LineupEntry getCurrentFielder(const GameRecord& game, POSITION position) {
    if (position == POSITION::DesignatedHitter) return CurrentDesignatedHitter(game);
    const std::vector<LineupEntry>& fielders = getCurrentHalfInning(game).Fielders;
    for (const LineupEntry& entry : fielders) {
        if (entry.Position == position && entry.Active && IsInEffect(entry, game)) return entry;
    }
    return LastEntryAt(position, fielders, false);
}

FielderRef PitcherOnShow(const GameRecord& game) {
    const AtBatRecord& atBat = getCurrentAtBat(game);
    const LineupEntry onMound = getCurrentFielder(game, POSITION::Pitcher);
    if (!atBat.Batter || !atBat.Pitchers.front().Pitcher) return RefTo(onMound);
    // One who came in after the play on show has no part in it, and pitches to the next batter.
    const bool cameInAfterPlay =
        HasResult(atBat) && FielderPresent(onMound) && onMound.InningStarted == game.DisplayInningIndex &&
        onMound.TopHalf == game.TopHalf && onMound.AtBatIndexStarted == game.DisplayAtBatIndex;
    return cameInAfterPlay ? RefTo(onMound) : getAtBatCurrentPitcher(atBat);
}

void UpdateCurrentAtBatPitcher(GameRecord& game, const LineupEntry& pitcher) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    // A batter whose turn has ended belongs wholly to the one who pitched to him; the newcomer starts with
    // the next batter.
    if (HasResult(atBat)) return;
    const FielderRef relief = RefToWholeEntry(pitcher);
    atBat.ResponsiblePitcher = relief;
    // Before the at-bat's first action the one who leaves has thrown nothing to this batter, and gives up his
    // slot unless the runners did something while he was on the mound.
    const int current = std::max(FilledSlots(atBat), 1);
    if (atBat.Actions.empty() &&
        !RunnersEventsName(getCurrentHalfInning(game), game.DisplayAtBatIndex, current)) {
        Nth(atBat.Pitchers, current) = {.Pitcher = relief, .HighestEvent = 0};
        return;
    }
    const auto slot = std::ranges::find(atBat.Pitchers, std::optional<FielderRef>{}, &PitcherSlot::Pitcher);
    if (slot == atBat.Pitchers.end()) {
        // A fourth pitcher in one at-bat takes over the third one's slot.
        atBat.Pitchers.back().Pitcher = relief;
        return;
    }
    *slot = {.Pitcher = relief};
    if (slot != atBat.Pitchers.begin()) std::prev(slot)->HighestEvent = atBat.ActionCount;
}

void FaceRelieverOnMound(GameRecord& game) {
    const AtBatRecord& atBat = getCurrentAtBat(game);
    const LineupEntry onMound = getCurrentFielder(game, POSITION::Pitcher);
    if (HasResult(atBat) || !FielderPresent(onMound) || FilledSlots(atBat) == 0 ||
        PlayersEqual(onMound, getAtBatCurrentPitcher(atBat))) {
        return;
    }
    UpdateCurrentAtBatPitcher(game, onMound);
}

void FacePitcherOnMound(GameRecord& game) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    if (!atBat.Actions.empty()) return;
    atBat.ResponsiblePitcher = RefTo(getCurrentFielder(game, POSITION::Pitcher));
    // Those who were relieved before the first pitch keep what the runners did while they were on the mound.
    Nth(atBat.Pitchers, std::max(FilledSlots(atBat), 1)).Pitcher = atBat.ResponsiblePitcher;
}

}  // namespace tallyvane
