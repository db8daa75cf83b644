/*
 * Offers QML the main menu's texts and one method for each of its ways out. Four of them only go
 * to another scene, while openWebSite() leaves the scene as it is. Both properties are CONSTANT,
 * so QML is never told of a change.
 */
#pragma once

#include "screens/scene.h"

namespace tallyvane {

// The main menu.
class TitleScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QString webAddress READ webAddress CONSTANT)

public:
    using Scene::Scene;

    void ProcessBackKey() override;

    QString versionLine() const;
    QString webAddress() const;

    Q_INVOKABLE void openGames() { GoTo(SceneName::games); }
    Q_INVOKABLE void openTeams() { GoTo(SceneName::teams); }
    Q_INVOKABLE void openOptions() { GoTo(SceneName::options); }
    Q_INVOKABLE void openHelp() { GoTo(SceneName::tutorial); }
    Q_INVOKABLE void openWebSite();
};

}  // namespace tallyvane
