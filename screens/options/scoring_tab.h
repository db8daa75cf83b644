/*
 * Keeps editable copies of four league options, which the view reads and writes as properties. The
 * constructor fills the copies and the two store methods write them back.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "core/league_options.h"

namespace tallyvane {

// The scorer's preferences, held back from the settings until they are stored.
class ScoringTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool autoSave MEMBER autoSave_ NOTIFY changed)
    Q_PROPERTY(bool autoRestorationPoints MEMBER autoRestorationPoints_ NOTIFY changed)
    Q_PROPERTY(bool promptForHitTo MEMBER promptForHitTo_ NOTIFY changed)
    Q_PROPERTY(QString recipient MEMBER recipient_ NOTIFY changed)

public:
    explicit ScoringTab(LeagueOptions& options);

    void StoreSwitches();
    void StoreRecipient();

signals:
    // Emitted by the property system when a write to a MEMBER property alters its value.
    void changed();

private:
    // Must outlive the tab, since both store methods write through it.
    LeagueOptions& options_;
    bool autoSave_;
    bool autoRestorationPoints_;
    bool promptForHitTo_;
    QString recipient_;
};

}  // namespace tallyvane
