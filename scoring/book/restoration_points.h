#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/folder.h"
#include "core/game_record.h"
#include "core/league_options.h"

namespace tallyvane {

inline constexpr int MAX_RESTORES = 10;

struct RestorationPoint {
    std::string Name;
    std::string filename;
};

// Copies of the whole game, each in a file of its own, kept for one visit of the scoring screen.
class RestorationPoints {
public:
    explicit RestorationPoints(const Folder& documents) : documents_(documents) {}

    // Oldest first.
    const std::vector<RestorationPoint>& List() const { return restorePoints_; }

    // A point of the same name is written over. One that cannot be written is not listed, nor is one of
    // the same name that cannot be written over.
    Result<> Create(const std::string& name, const GameRecord& game);

    // The game of the n-th point, mended as a game file is (MendedGame), which is used up with all later
    // ones. Nothing changes when it is unreadable or cannot be mended.
    [[nodiscard]] std::optional<GameRecord> Restore(int n, const LeagueOptions& rules);

    void DeleteAll() { Delete(1, static_cast<int>(restorePoints_.size())); }

private:
    void Delete(int first, int last);

    const Folder& documents_;
    std::vector<RestorationPoint> restorePoints_;
    int restoreCounter_ = 1;
};

}  // namespace tallyvane
