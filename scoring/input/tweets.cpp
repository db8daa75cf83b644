/*
 * Switches tweeting on and off, and posts the score with a picture of the screen. A post takes
 * steps that build on each other: redraw, capture, write the file, then send the text with that
 * file's name. A failure to capture or write ends the post with a message to the scorer.
 */
#include "scoring/input/tweets.h"

#include <fmt/core.h>

#include "scoring/book/cursor.h"
#include "scoring/book/innings.h"

namespace tallyvane {
namespace {

constexpr const char* kTweetPicture = "currentatbat.png";

std::string TweetText(const ScoringState& state) {
    const GameRecord& game = state.currentGame;
    const std::tm now = LocalTime(state.services.clock.Now());
    const SideTotals runs = lineScoreTotals(game).runs;
    return fmt::format("{}:{}.{} {}: {}, {}: {}, {}", now.tm_hour, now.tm_min, now.tm_sec,
                       game.Visitor.TeamInfo.TeamName, runs.visitor, game.Home.TeamInfo.TeamName, runs.home,
                       state.services.rules.DefaultHashTag);
}

Result<> SaveTweetPicture(ScoringState& state) {
    // The menu or the question that led here is no part of the picture.
    Redraw(state);
    // The capture must follow the redraw; when it fails, the file is not written.
    const Result<std::string> picture = state.services.device.CaptureScreen();
    if (!picture) return Failure{picture.Reason()};
    return state.services.documents.Write(kTweetPicture, *picture);
}

}  // namespace

void onTweetSwitch(ScoringState& state) {
    // A second press does not switch tweets off at once: the flag stays set until onTurnTweetsOff
    // clears it.
    if (state.twitterEnabled) return SetMode(state, GAME_MODE::SmallListTweetOptions);
    state.twitterEnabled = true;
    state.services.alerts.Tell("Tweets are now enabled.");
}

void onTurnTweetsOff(ScoringState& state) { state.twitterEnabled = false; }

void TweetCurrentScreen(ScoringState& state) {
    // Tested before the screen is redrawn or a file written, so a call at another at-bat has no
    // effect.
    if (!ShowsLastAtBatOfHalf(state.currentGame)) return;
    // Posting anyway would send the picture of an earlier at-bat.
    if (const Result<> saved = SaveTweetPicture(state); !saved) {
        return state.services.alerts.Tell("Unable to save the picture for the tweet.  " + saved.Reason());
    }
    state.services.twitter.Post(TweetText(state), kTweetPicture);
}

}  // namespace tallyvane
