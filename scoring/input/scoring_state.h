#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "core/folder.h"
#include "core/game_record.h"
#include "core/league_options.h"
#include "platform/alerts.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/text_metrics.h"
#include "platform/twitter.h"
#include "scoring/book/restoration_points.h"
#include "scoring/input/game_mode.h"

namespace tallyvane {

// What scoring needs from the rest of the app.
struct ScoringServices {
    const LeagueOptions& rules;
    const Folder& documents;
    const Clock& clock;
    const TextMetrics& textMetrics;
    Alerts& alerts;
    Device& device;
    TwitterClient& twitter;
    std::function<void()> onChanged;  // after every input, and after every answer to a question
};

// What lies under the finger, between its touching and its lifting.
struct Highlight {
    enum class Kind { Position, Base, Runner, EarnedRun, RBIs, TeamName, InningCell };

    Kind kind = Kind::Position;
    int number = 0;       // of the position, the base or the inning
    bool topRow = false;  // in the line score: the visitors' row

    bool operator==(const Highlight&) const = default;
};

// The roster list while it is on show.
struct OpenRoster {
    GAME_MODE purpose = GAME_MODE::SetFielders;  // the mode, also while the add-player panel lies over it
    POSITION positionToFill = POSITION::Pitcher;
    bool nextBatterIsDH = false;
    bool hintShown = false;
};

// One visit of the scoring screen: the game, and where the scorer is in entering it. Everything on show is
// derived from this. Questions call back into it, so it stays where it was made.
struct ScoringState {
    ScoringState(ScoringServices given, std::string fileName)
        : services(std::move(given)), gameFileName(std::move(fileName)), restorePoints(services.documents) {}
    ScoringState(const ScoringState&) = delete;
    ScoringState& operator=(const ScoringState&) = delete;
    ~ScoringState() = default;

    const ScoringServices services;

    GameRecord currentGame;
    std::string gameFileName;
    RestorationPoints restorePoints;
    RemovedPositions removedPositions{};  // saved with the game, but not rolled back by a restoration point
    bool autoSaveFailing = false;         // and the scorer has been told
    bool twitterEnabled = false;

    GAME_MODE gameMode = GAME_MODE::SetFielders;
    GAME_MODE interrupted = GAME_MODE::PlayBall;  // the mode under an open interlude
    std::optional<OpenRoster> roster;
    std::optional<GameRecord> beforePlay;  // while the rest of a play is asked for: the game without it

    // What the mode is about. Each is set on entering a mode that reads it.
    int runnerAtBatIndex = 1;
    int lastRunnerToAsk = 0;
    POSITION positionToSwap = POSITION::Pitcher;  // the label tapped last
    PLAYER_OUT pendingDoublePlay = PLAYER_OUT::DoublePlay;

    // The touch in progress.
    std::time_t pressStartTime = 0;
    std::optional<Highlight> highlight;
    bool touchIsSpent = false;

    bool batterLabelIsTight = false;  // "#12,Smith" after stepping to a batter, else "#12, Smith"
};

// Enters a mode, which ends the present one: its list, prompt or roster goes. An interlude keeps the mode
// that it interrupts.
void SetMode(ScoringState& state, GAME_MODE mode);

// Back to the mode that an interlude interrupted; PlayBall from any other mode.
void EndInterlude(ScoringState& state);

// The mode that an open interlude lies over, also under the add-player panel of its roster, else the mode
// itself.
GAME_MODE StandingMode(const ScoringState& state);

// Whether the rest of a play is being asked for, also in a pick list on its way or under an interlude. The
// game is then not whole, and what is written of it is the game as it stood before the play.
bool PlayIsOpen(const ScoringState& state);

// Closes a pick list or the list of restoration points, if one is open.
void HideSmallList(ScoringState& state);

// Brings the line score up to date and has the screen drawn anew.
void Redraw(ScoringState& state);

// A question with "Yes" and "No". The screen is drawn anew after the answer.
void AskScorer(ScoringState& state, std::string question, std::function<void()> onYes,
               std::function<void()> onNo = {});

// For how many seconds of the wall clock the control has been held: the difference of two whole readings.
inline std::time_t SecondsHeld(const ScoringState& state) {
    return state.services.clock.Now() - state.pressStartTime;
}

inline bool IsRemoved(const ScoringState& state, POSITION position) {
    return Nth(state.removedPositions, NumberOf(position));
}

}  // namespace tallyvane
