#pragma once

#include <QString>

#include "screens/scoring/overlay.h"

namespace tallyvane {

// The panel in which a player or a team is renamed, or a team file is given its name.
class NameOverlay : public tallyvane::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool hasNumber READ hasNumber NOTIFY changed)

public:
    using Overlay::Overlay;

    bool isOpen() const override { return IsNamePanel(state_.gameMode); }
    QString title() const;
    bool hasNumber() const;

    Q_INVOKABLE QString initialName() const;
    Q_INVOKABLE QString initialNumber() const;
    Q_INVOKABLE void confirm(const QString& name, const QString& number);
    Q_INVOKABLE void cancel();
};

}  // namespace tallyvane
