#pragma once

#include <QStringListModel>
#include <QVariantList>

#include <optional>

#include "core/team_record.h"
#include "screens/scene.h"
#include "screens/swipe_rows.h"

namespace tallyvane {

// The team editor. In team mode it shows the staff and the roster, in player mode one player.
// Row 0 of the roster adds a player, so row n is the n-th player.
class EditTeamScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString teamName READ teamName CONSTANT)
    Q_PROPERTY(QString managerName READ managerName CONSTANT)
    Q_PROPERTY(QString coachName READ coachName CONSTANT)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(tallyvane::SwipeRows* swipes READ swipes CONSTANT)
    Q_PROPERTY(bool playerMode READ playerMode NOTIFY modeChanged)

public:
    explicit EditTeamScene(const Services& services) : Scene(services), swipes_(services.clock) {}

    void Show() override;
    void ProcessBackKey() override { GoTo(SceneName::teams); }

    // As the visit began. What is typed stays in the view's fields until it is saved.
    QString teamName() const;
    QString managerName() const;
    QString coachName() const;

    QAbstractItemModel* rows() { return &rows_; }
    SwipeRows* swipes() { return &swipes_; }
    bool playerMode() const { return open_.has_value(); }

    // Of the open player.
    Q_INVOKABLE QString playerName() const;
    Q_INVOKABLE QVariantList wheelRows() const;

    Q_INVOKABLE void releaseRow(int row);
    Q_INVOKABLE void deleteRow(int row);
    Q_INVOKABLE void turnWheel(int column, int row);
    Q_INVOKABLE void savePlayer(const QString& name);
    Q_INVOKABLE void saveTeam(const QString& name, const QString& manager, const QString& coach);
    Q_INVOKABLE void cancel();

signals:
    void modeChanged();

private:
    // A copy, so that a new player joins the roster only when he is saved.
    struct OpenPlayer {
        int row = 0;
        PlayerRecord player;
    };

    void ClosePlayer();

    TeamRecord team_;
    bool cameFromFile_ = false;
    std::optional<OpenPlayer> open_;
    QStringListModel rows_;
    SwipeRows swipes_;
};

}  // namespace tallyvane
