#pragma once

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "core/folder.h"
#include "core/types.h"
#include "screens/scene.h"

namespace tallyvane {

// The choice of a new game's two teams.
class NewGameScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList rows READ rows CONSTANT)
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed)
    Q_PROPERTY(int homeMark READ homeMark NOTIFY changed)
    Q_PROPERTY(int visitorMark READ visitorMark NOTIFY changed)

public:
    explicit NewGameScene(const Services& services);

    QStringList rows() const;
    QString prompt() const;

    // The marked row, or -1. A team that plays itself shows only its newer mark.
    int homeMark() const { return MarkOf(Side::HOME); }
    int visitorMark() const { return MarkOf(Side::VISITOR); }

    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void drop(int row);
    Q_INVOKABLE void flipPrompt();
    Q_INVOKABLE void start();
    Q_INVOKABLE void openMenu() { GoTo(SceneName::index); }

signals:
    void changed();

private:
    int MarkOf(Side side) const;
    void AskFor(std::optional<Side> side);

    std::vector<FileEntry> entries_;  // named without their extension
    std::optional<int> home_;
    std::optional<int> visitor_;
    std::optional<Side> askingFor_ = Side::HOME;  // none: both have been chosen
    Side chosenLast_ = Side::HOME;
};

}  // namespace tallyvane
