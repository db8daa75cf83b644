#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "core/league_options.h"

namespace tallyvane {

// The league's rules, held back from the settings until they are stored.
class LeagueTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList steppers READ steppers CONSTANT)
    Q_PROPERTY(QList<int> numbers READ numbers NOTIFY changed)
    Q_PROPERTY(bool littleLeaguePitching MEMBER littleLeaguePitching_ NOTIFY changed)

public:
    explicit LeagueTab(LeagueOptions& options);

    // For each of the numbers: label, least, most.
    static QVariantList steppers();
    const QList<int>& numbers() const { return numbers_; }

    Q_INVOKABLE void setNumber(int row, int value);
    void Store();

signals:
    void changed();

private:
    LeagueOptions& options_;
    QList<int> numbers_;
    bool littleLeaguePitching_;
};

}  // namespace tallyvane
