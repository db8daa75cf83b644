/*
 * Works out from the item tree what is painted where and which control a touch would go to.
 * VisibleItems flattens the tree into painting order, and TouchPoint and TextsOnShow read that
 * list from its end, so that they meet the front items first. Both measure with ShownPart, which
 * cuts an item's bounds by its clipping ancestors. Kinds and names come from the accessible
 * interface; an item without one has no role and an empty name.
 */
#include "tests/driver/sight.h"

#include <QQuickWindow>

#include <algorithm>

namespace tallyvane {
namespace {

void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& items) {
    if (!item.isVisible()) return;
    QList<QQuickItem*> children = item.childItems();
    const auto isLower = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
    if (!std::is_sorted(children.cbegin(), children.cend(), isLower)) {
        // Has to be stable, because siblings of equal z are painted in the order in which they are
        // listed.
        std::stable_sort(children.begin(), children.end(), isLower);
    }
    auto child = children.cbegin();
    // Children with a negative z are painted behind their parent. Children with z of 0, -1 and 2
    // give the order -1, the item itself, 0, 2.
    for (; child != children.cend() && (*child)->z() < 0; ++child) CollectVisible(**child, items);
    items.push_back(&item);
    for (; child != children.cend(); ++child) CollectVisible(**child, items);
}

// Opacities multiply on the way up: 0.5 inside 0.5 is 0.25, and a single 0 hides everything below
// it.
double Opacity(const QQuickItem* item) { return item ? item->opacity() * Opacity(item->parentItem()) : 1; }

QRectF UnclippedPart(const QQuickItem& item) {
    QRectF part = Bounds(item);
    for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip()) part &= Bounds(*outer);
    }
    return part;
}

// A text listens to the mouse only for its links, and a PointHandler only watches. A MouseArea has an
// "enabled" of its own.
bool TakesTouches(const QQuickItem& item) {
    if (!item.acceptedMouseButtons().testFlag(Qt::LeftButton) || item.inherits("QQuickText")) return false;
    const bool watches = std::ranges::any_of(
        item.children(), [](const QObject* child) { return child->inherits("QQuickPointHandler"); });
    return !watches && item.isEnabled() && item.property("enabled").toBool();
}

QQuickItem* ControlAt(const std::vector<QQuickItem*>& items, QPoint point) {
    // The front item that takes touches wins even if it is no control. The climb below then finds
    // the control it belongs to, so a mouse area inside a button counts as the button, while one
    // laid over it from elsewhere blocks it.
    const auto top = std::find_if(items.rbegin(), items.rend(), [point](const QQuickItem* item) {
        return TakesTouches(*item) && UnclippedPart(*item).contains(point);
    });
    QQuickItem* control = top == items.rend() ? nullptr : *top;
    while (control && !IsButtonOrRow(*control) && !IsTextField(*control)) control = control->parentItem();
    return control;
}

bool IsOpaque(const QQuickItem& item) {
    return item.inherits("QQuickRectangle") && item.property("color").value<QColor>().alpha() == 255 &&
           Opacity(&item) == 1;
}

// A label may be much wider than its letters.
QPointF MiddleOfText(const QQuickItem& item, const QRectF& shownPart) {
    // The bounding rectangle of a text is that of its letters, not of its size. With letters 40
    // wide at the left of a label 300 wide, the middle is at 20 rather than 150. If the letters
    // are clipped away, the shown part serves instead.
    const QRectF letters = item.mapRectToScene(item.boundingRect()) & shownPart;
    return (item.inherits("QQuickText") && !letters.isEmpty() ? letters : shownPart).center();
}

QString TextOf(QQuickItem& item) {
    // The display text is what is painted, which differs from the text when the field masks its
    // input.
    if (item.inherits("QQuickTextInput")) return item.property("displayText").toString();
    if (item.inherits("QQuickText") || item.inherits("QQuickTextEdit"))
        return item.property("text").toString();
    return IsButtonOrRow(item) ? NameOf(item) : QString();
}

}  // namespace

std::vector<QQuickItem*> VisibleItems(QQuickItem& root) {
    std::vector<QQuickItem*> items;
    CollectVisible(root, items);
    return items;
}

QRectF Bounds(const QQuickItem& item) { return item.mapRectToScene({QPointF(), item.size()}); }

QRectF ShownPart(const QQuickItem& item) { return Opacity(&item) > 0 ? UnclippedPart(item) : QRectF(); }

QAccessible::Role RoleOf(QQuickItem& item) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&item);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

QString NameOf(QQuickItem& item) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

bool IsButtonOrRow(QQuickItem& item) {
    switch (RoleOf(item)) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::Link:
        case QAccessible::ListItem:
        case QAccessible::PageTab:
        case QAccessible::RadioButton: return true;
        default: return false;
    }
}

bool IsTextField(QQuickItem& item) { return RoleOf(item) == QAccessible::EditableText; }

bool IsWheel(const QQuickItem& item) {
    // A list view given here must have a parent item.
    return item.inherits("QQuickListView") && item.parentItem()->inherits("QQuickTumbler");
}

bool Matches(const QString& pattern, const QString& text) {
    // "Save..." matches "Save game", and "..." alone matches everything. The untrimmed text is
    // tried too, for a pattern that itself begins with a blank.
    return pattern.endsWith("...")
               ? text.trimmed().startsWith(pattern.chopped(3)) || text.startsWith(pattern.chopped(3))
               : text.trimmed() == pattern.trimmed();
}

std::optional<QPoint> TouchPoint(QQuickItem& control) {
    const QRectF part = ShownPart(control);
    if (part.isEmpty()) return std::nullopt;
    // The whole window is searched, since an item from any branch may lie over the control.
    const auto items = VisibleItems(*control.window()->contentItem());
    // The centre comes first, then points nearer the edges, in case a smaller control sits in the
    // middle. A part 100 by 40 at the origin is tried at (50, 20), (15, 20), (85, 20), then along
    // 6 and 34 down.
    for (const double down : {0.5, 0.15, 0.85}) {
        for (const double across : {0.5, 0.15, 0.85}) {
            const QPoint point =
                (part.topLeft() + QPointF(across * part.width(), down * part.height())).toPoint();
            if (ControlAt(items, point) == &control) return point;
        }
    }
    return std::nullopt;
}

QStringList TextsOnShow(QQuickItem& root) {
    const auto items = VisibleItems(root);
    std::vector<std::pair<const QQuickItem*, QRectF>> groundsInFront;
    QStringList texts;
    for (auto next = items.rbegin(); next != items.rend(); ++next) {
        QQuickItem& item = **next;
        const QString text = TextOf(item);
        const QRectF part = text.isEmpty() ? QRectF() : ShownPart(item);
        const auto covers = [&](const auto& ground) {
            // A ground inside the item does not hide it: a button's own background is in front of
            // the button but behind its label.
            return ground.second.contains(MiddleOfText(item, part)) && !item.isAncestorOf(ground.first);
        };
        if (!part.isEmpty() && std::ranges::none_of(groundsInFront, covers)) texts.prepend(text);
        // Added only after the item's own text has been judged, so that nothing covers itself.
        if (IsOpaque(item)) groundsInFront.emplace_back(&item, ShownPart(item));
    }
    texts.removeDuplicates();
    return texts;
}

}  // namespace tallyvane
