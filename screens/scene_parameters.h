#pragma once

#include <optional>
#include <string>

#include "core/game_record.h"
#include "core/types.h"

namespace tallyvane {

// What one screen hands on to the next. A value stays until it is set again.
struct SceneParameters {
    std::optional<std::string> teamFileName;  // none: a new team
    std::string gameFileName;
    bool newGame = false;
    std::optional<std::string> HomeFileName;  // none: the default team
    std::optional<std::string> VisitorFileName;
    std::optional<GameInfoRecord> GameInfo;
    std::optional<GameRecord> game;  // a saved game on its way to the scoring screen
    ImportKind ImportType = ImportKind::IMPORT_TEAMS;
};

}  // namespace tallyvane
