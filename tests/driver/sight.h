#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QStringList>

#include <optional>
#include <vector>

// What a person can see and touch in a tree of items. Points and rectangles are in window pixels.
namespace tallyvane {

// The visible items under the root and the root itself, from the back to the front.
std::vector<QQuickItem*> VisibleItems(QQuickItem& root);

QRectF Bounds(const QQuickItem& item);

// What is left of the item inside everything that clips it; empty when it has faded out.
QRectF ShownPart(const QQuickItem& item);

QAccessible::Role RoleOf(QQuickItem& item);
QString NameOf(QQuickItem& item);
bool IsButtonOrRow(QQuickItem& item);
bool IsTextField(QQuickItem& item);
bool IsWheel(const QQuickItem& item);  // the list inside a column of a picker wheel

// A pattern that ends in "..." matches what begins so. Blanks at the ends don't count.
bool Matches(const QString& pattern, const QString& text);

// A point at which a touch would go to this control, if there is one.
std::optional<QPoint> TouchPoint(QQuickItem& control);

// The texts and the names of the buttons and rows that are neither clipped away nor behind an opaque ground.
QStringList TextsOnShow(QQuickItem& root);

}  // namespace tallyvane
