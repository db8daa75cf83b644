#include "scoring/book/restoration_points.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "core/one_based.h"
#include "core/record_json.h"
#include "scoring/book/invariants.h"

namespace tallyvane {

Result<> RestorationPoints::Create(const std::string& name, const GameRecord& game) {
    const auto known = std::ranges::find(restorePoints_, name, &RestorationPoint::Name);
    if (known != restorePoints_.end()) {
        Result<> written = documents_.Write(known->filename, EncodeGame(game));
        // Its file still holds an earlier moment than the name now stands for, so it goes.
        if (!written) {
            const int n = static_cast<int>(known - restorePoints_.begin()) + 1;
            Delete(n, n);
        }
        return written;
    }
    // A number is used up even when its file cannot be written, so that a name which stays unwritable
    // costs that one point and not all the later ones.
    const std::string filename = fmt::format("_restore_{}.dat", restoreCounter_++);
    Result<> written = documents_.Write(filename, EncodeGame(game));
    if (!written) return written;
    restorePoints_.push_back({name, filename});
    if (Count(restorePoints_) > MAX_RESTORES) Delete(1, 1);
    return written;
}

std::optional<GameRecord> RestorationPoints::Restore(int n, const LeagueOptions& rules) {
    std::optional<GameRecord> game = ReadGame(NthOrEmpty(restorePoints_, n).filename, documents_);
    if (game) game = MendedGame(std::move(*game), rules);
    if (game) Delete(n, Count(restorePoints_));
    return game;
}

void RestorationPoints::Delete(int first, int last) {
    // A file that stays behind shows in no list, and the next visit writes over it.
    for (int n = first; n <= last; ++n) std::ignore = documents_.Remove(Nth(restorePoints_, n).filename);
    restorePoints_.erase(restorePoints_.begin() + (first - 1), restorePoints_.begin() + last);
}

}  // namespace tallyvane
