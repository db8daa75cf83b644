/*
 * Edits the date, time, place and note of a new or stored game before play. The constructor reads
 * a stored game and takes date_ and time_ from its details, or from the clock where they are
 * missing. An open wheel collects its turns in turnedTo_, storeWheel moves them into date_ or
 * time_, and start puts everything into the scene parameters for the next screen.
 */
#include "screens/newgame/game_info_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/one_based.h"
#include "core/record_json.h"
#include "core/settings.h"
#include "platform/alerts.h"
#include "platform/clock.h"
#include "scoring/book/invariants.h"
#include "screens/qt_text.h"
#include "screens/scene_parameters.h"

namespace tallyvane {
namespace {

using namespace std::chrono_literals;

// A column of consecutive numbers.
struct NumberColumn {
    int first = 0;
    int last = 0;
    // The least width of a label, filled up with zeros: with 2, the number 5 becomes 05.
    int digits = 1;

    // The nearest row for a number that the column lacks.
    int RowOf(int number) const { return std::clamp(number, first, last) - first; }

    // Without a row the number stays, so a stored value that the column lacks survives until its
    // column is turned. The year 1999 sits on row 0 but remains 1999; turning to row 24 makes it
    // 2001 + 24 = 2025.
    void Store(std::optional<int> row, int& number) const {
        if (row) number = first + *row;
    }

    QStringList Labels() const {
        QStringList labels;
        for (int number = first; number <= last; ++number) {
            labels.append(QString::number(number).rightJustified(digits, '0'));
        }
        return labels;
    }
};

constexpr NumberColumn kMonths{1, 12};
constexpr NumberColumn kDays{1, 31};
constexpr NumberColumn kYears{2001, 2100};
constexpr NumberColumn kHours{1, 12};
constexpr NumberColumn kMinutes{0, 59, 2};
constexpr std::array kHalvesOfDay{"AM", "PM"};

// A tm counts months from 0 and years from 1900, so month 0 and year 125 become 1 and 2025.
GameDate DateOf(const std::tm& local) {
    return {.month = local.tm_mon + 1, .day = local.tm_mday, .year = local.tm_year + 1900};
}

GameTime TimeOf(const std::tm& local) {
    // Turns the hours 0 to 23 into 1 to 12. Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 +
    // 1 = 12, and hour 13 gives 24 % 12 + 1 = 1. The division picks AM for 0 to 11 and PM for 12
    // to 23.
    return {.hour = (local.tm_hour + 11) % 12 + 1,
            .min = local.tm_min,
            .ampm = kHalvesOfDay.at(local.tm_hour / 12)};
}

}  // namespace

GameInfoScene::GameInfoScene(const Services& services) : Scene(services) {
    SceneParameters& parameters = services.parameters;
    // Both are cleared first, so nothing of an earlier game is left if this one is new or cannot
    // be read.
    parameters.GameInfo.reset();
    parameters.game.reset();
    if (!parameters.newGame) {
        if (std::optional<GameRecord> read = ReadGame(parameters.gameFileName, services.documents))
            parameters.game = MendedGame(std::move(*read), services.settings.gLeagueOptions);
        if (!parameters.game) {
            services.alerts.Tell(kDamagedGameFile);
            GoTo(SceneName::index);
            return;
        }
        details_ = parameters.game->GameInfo.value_or(GameInfoRecord{});
    }
    const std::tm now = LocalTime(services.clock.Now());
    // The two fall back separately: a game with a date but no time keeps its date and gets the
    // present time.
    date_ = details_.date.value_or(DateOf(now));
    time_ = details_.time.value_or(TimeOf(now));
}

QString GameInfoScene::location() const { return ToQt(details_.location); }

QString GameInfoScene::note() const { return ToQt(details_.note); }

QVariantList GameInfoScene::dateColumns() { return {ToQtList(months), kDays.Labels(), kYears.Labels()}; }

QVariantList GameInfoScene::timeColumns() {
    return {kHours.Labels(), kMinutes.Labels(), ToQtList(kHalvesOfDay)};
}

QString GameInfoScene::dateText() const {
    return ToQt(fmt::format("{}/{}/{}", NthOrEmpty(months, date_.month), date_.day, date_.year));
}

QString GameInfoScene::timeText() const {
    return ToQt(fmt::format("{}:{:02}  {}", time_.hour, time_.min, time_.ampm));
}

QVariantList GameInfoScene::dateRows() const {
    return {kMonths.RowOf(date_.month), kDays.RowOf(date_.day), kYears.RowOf(date_.year)};
}

QVariantList GameInfoScene::timeRows() const {
    return {kHours.RowOf(time_.hour), kMinutes.RowOf(time_.min), time_.ampm == "PM" ? 1 : 0};
}

void GameInfoScene::toggleWheel(Wheel wheel) {
    if (wheel == openWheel_) return storeWheel();
    Open(wheel);
}

void GameInfoScene::storeWheel() {
    // While no wheel is open neither branch applies, so start can call this without asking.
    if (openWheel_ == DateWheel) {
        kMonths.Store(turnedTo_[0], date_.month);
        kDays.Store(turnedTo_[1], date_.day);
        kYears.Store(turnedTo_[2], date_.year);
    } else if (openWheel_ == TimeWheel) {
        kHours.Store(turnedTo_[0], time_.hour);
        kMinutes.Store(turnedTo_[1], time_.min);
        if (const auto half = turnedTo_[2]) time_.ampm = kHalvesOfDay.at(*half);
    }
    Open(NoWheel);
    emit stored();
}

void GameInfoScene::start(const QString& location, const QString& note) {
    // Takes in a wheel that is still open; otherwise its turns would be missing from the details
    // below.
    storeWheel();
    details_.date = date_;
    details_.time = time_;
    details_.location = location.toStdString();
    details_.note = note.toStdString();
    services_.parameters.GameInfo = details_;
    GoTo(SceneName::startgame, 350ms);
}

void GameInfoScene::Open(Wheel wheel) {
    openWheel_ = wheel;
    // An empty entry means a column that was not turned. Clearing them here keeps the turns of one
    // wheel out of the fields of the next.
    turnedTo_ = {};
    emit openWheelChanged();
}

}  // namespace tallyvane
