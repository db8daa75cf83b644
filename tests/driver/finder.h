#pragma once

#include <QQuickItem>

namespace tallyvane {

using ControlKind = bool (*)(QQuickItem&);

// Lays out what Qt would lay out before it draws the next frame.
void LayOut(QQuickItem& root);

// The first control of that kind and name, in reading order, that can be touched once its list has been
// scrolled to it, which this does. Null when there is none.
QQuickItem* BringIntoReach(QQuickItem& root, ControlKind isOfKind, const QString& name);

}  // namespace tallyvane
