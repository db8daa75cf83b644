#pragma once

#include <QVariantList>

#include <array>
#include <optional>

#include "core/game_record.h"
#include "screens/scene.h"

namespace tallyvane {

// The date, time, location and note of a new or saved game, on the way to the scoring screen.
class GameInfoScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString location READ location CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)
    Q_PROPERTY(QVariantList dateColumns READ dateColumns CONSTANT)
    Q_PROPERTY(QVariantList timeColumns READ timeColumns CONSTANT)
    Q_PROPERTY(QString dateText READ dateText NOTIFY stored)
    Q_PROPERTY(QString timeText READ timeText NOTIFY stored)
    Q_PROPERTY(QVariantList dateRows READ dateRows NOTIFY stored)
    Q_PROPERTY(QVariantList timeRows READ timeRows NOTIFY stored)
    Q_PROPERTY(Wheel openWheel READ openWheel NOTIFY openWheelChanged)

public:
    enum Wheel { NoWheel, DateWheel, TimeWheel };
    Q_ENUM(Wheel)

    explicit GameInfoScene(const Services& services);

    void ProcessBackKey() override { GoTo(SceneName::games); }

    QString location() const;
    QString note() const;
    static QVariantList dateColumns();
    static QVariantList timeColumns();
    QString dateText() const;
    QString timeText() const;
    QVariantList dateRows() const;
    QVariantList timeRows() const;
    Wheel openWheel() const { return openWheel_; }

    // Stores and closes the wheel if it is open. Otherwise opens it, and drops the other one.
    Q_INVOKABLE void toggleWheel(Wheel wheel);
    Q_INVOKABLE void turnWheel(int column, int row) { turnedTo_.at(column) = row; }
    Q_INVOKABLE void storeWheel();

    Q_INVOKABLE void start(const QString& location, const QString& note);
    Q_INVOKABLE void openMenu() { GoTo(SceneName::index); }

signals:
    void stored();
    void openWheelChanged();

private:
    void Open(Wheel wheel);

    GameInfoRecord details_;
    GameDate date_;
    GameTime time_;
    Wheel openWheel_ = NoWheel;
    // A column that is left alone keeps its value, even one without a row.
    std::array<std::optional<int>, 3> turnedTo_;
};

}  // namespace tallyvane
