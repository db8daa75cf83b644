#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tallyvane {

// playerColumnData, for the wheel in the team editor and that in the add-player panel.
class PlayerColumns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList labels READ labels CONSTANT)
    Q_PROPERTY(QVariantList widths READ widths CONSTANT)
    Q_PROPERTY(QVariantList alignments READ alignments CONSTANT)

public:
    using QObject::QObject;

    static QVariantList labels();
    static QVariantList widths();
    static QVariantList alignments();
};

}  // namespace tallyvane
