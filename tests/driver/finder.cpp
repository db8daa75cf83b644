/*
 * Turns a control's name into an item that a touch can reach. BringIntoReach searches by
 * accessible name first and by short names second, and both searches run through FirstInReach.
 * That takes a match already on screen unless a hidden row could come before it; otherwise AllRows
 * makes the list views build their rows and ScrollIntoReach tries the matches in turn. The scroll
 * position that worked is left in place, so the control can be touched straight away. Sight.h
 * decides what is visible and where a touch would land.
 */
#include "tests/driver/finder.h"

#include <QPointer>

#include <algorithm>
#include <functional>

#include "tests/driver/sight.h"

namespace tallyvane {
namespace {

double Number(const QQuickItem& item, const char* property) { return item.property(property).toDouble(); }

using Wanted = std::function<bool(QQuickItem&)>;

// What a person would also call a control: a row by one of its lines, a stepper's button by its sign, a
// field by what it holds or by the caption of its line, which is its description.
QStringList ShortNamesOf(QQuickItem& control) {
    // The typographic minus becomes a plain one, so that a script can write "-". The control must
    // have an accessible interface; the kind is tested before this is called, and the kinds in
    // sight.cpp are false without one.
    return control.property("text").toString().replace(u'\u2212', '-').split('\n')
           << QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Description);
}

std::vector<QQuickItem*> InReadingOrder(QQuickItem& root, const Wanted& isWanted) {
    auto items = VisibleItems(root);
    std::erase_if(items, [&](QQuickItem* item) { return !isWanted(*item); });
    // Corners are rounded to whole pixels so that items on one line compare as level: tops at 99.8
    // and 100.2 both become 100, and the left edge decides.
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) {
        const QPoint corner = Bounds(*item).topLeft().toPoint();
        return std::pair(corner.y(), corner.x());
    });
    return items;
}

QQuickItem* ListOf(const QQuickItem& item) {
    QQuickItem* outer = item.parentItem();
    while (outer && !outer->inherits("QQuickFlickable")) outer = outer->parentItem();
    return outer;
}

// A list view makes only the rows in sight. While this lives, it makes them all.
class AllRows {
public:
    explicit AllRows(QQuickItem& root) {
        for (QQuickItem* item : VisibleItems(root)) {
            if (item->inherits("QQuickListView") && !IsWheel(*item)) lists_.emplace_back(item);
        }
        SetMargins(1'000'000);
    }
    ~AllRows() { SetMargins(0); }

private:
    void SetMargins(int margin) {
        for (const auto& list : lists_) {
            // Laying out one list may destroy another that sits in its rows, which leaves a null
            // pointer here.
            if (!list) continue;
            list->setProperty("displayMarginBeginning", margin);
            list->setProperty("displayMarginEnd", margin);
            // Makes the rows now rather than at the next polish, so that they can be searched as
            // soon as the constructor returns.
            QMetaObject::invokeMethod(list, "forceLayout");
        }
    }

    std::vector<QPointer<QQuickItem>> lists_;
};

// Leaves the list as it was if that does not help.
bool ScrollIntoReach(QQuickItem& control) {
    QQuickItem* list = ListOf(control);
    if (!list || IsWheel(*list) || !list->property("interactive").toBool()) return false;
    const QPointF before(Number(*list, "contentX"), Number(*list, "contentY"));
    const QPointF origin(Number(*list, "originX"), Number(*list, "originY"));
    // With contentY at 200, a list 400 high and the control's centre 500 below its top, this gives
    // 200 + 500 - 200 = 500.
    const QPointF centred = before + control.mapToItem(list, control.boundingRect().center()) -
                            QPointF(list->width(), list->height()) / 2;
    const auto scrollTo = [list](QPointF position) {
        list->setProperty("contentX", position.x());
        list->setProperty("contentY", position.y());
    };
    // The origin of a list view need not be zero: from -100, with 900 of content in a height of
    // 400, positions run from -100 to 400. Content shorter than the list gives negative room,
    // which is raised to 0 because clamp needs its bounds in order.
    const auto within = [](double wanted, double least, double room) {
        return std::clamp(wanted, least, least + std::max(room, 0.0));
    };

    scrollTo({within(centred.x(), origin.x(), Number(*list, "contentWidth") - list->width()),
              within(centred.y(), origin.y(), Number(*list, "contentHeight") - list->height())});
    if (TouchPoint(control)) return true;
    scrollTo(before);
    return false;
}

bool IsInReach(QQuickItem* control) {
    // In a list, a row 40 high with only 15 showing counts as out of reach, so that it gets
    // scrolled to. Outside a list nothing can be scrolled, and any touchable part will do.
    const bool mostlyHidden = ShownPart(*control).height() < Bounds(*control).height() / 2;
    return !(mostlyHidden && ListOf(*control)) && TouchPoint(*control);
}

bool MayFollowHiddenRows(const QQuickItem& control) {
    const QQuickItem* list = ListOf(control);
    return list && !IsWheel(*list) && !list->property("atYBeginning").toBool();
}

QQuickItem* FirstInReach(QQuickItem& root, const Wanted& isWanted) {
    const auto made = InReadingOrder(root, isWanted);
    const auto inReach = std::ranges::find_if(made, IsInReach);
    if (inReach != made.end() && !MayFollowHiddenRows(**inReach)) return *inReach;

    // The pointers found above may dangle from here on, so the search is made afresh. This object
    // has to outlive the loop, or the extra rows would go while they are being tried.
    const AllRows allRows(root);
    for (QQuickItem* control : InReadingOrder(root, isWanted)) {
        if (IsInReach(control) || ScrollIntoReach(*control)) return control;
    }
    return nullptr;
}

}  // namespace

void LayOut(QQuickItem& root) {
    // Laying an item out may make or destroy its children, so they are asked for afterwards.
    root.ensurePolished();
    for (QQuickItem* child : root.childItems()) {
        if (child->isVisible()) LayOut(*child);
    }
}

QQuickItem* BringIntoReach(QQuickItem& root, ControlKind isOfKind, const QString& name) {
    const auto matches = [&](const QString& text) { return Matches(name, text); };
    const auto bearsName = [&](QQuickItem& item) { return isOfKind(item) && matches(NameOf(item)); };
    if (QQuickItem* control = FirstInReach(root, bearsName)) return control;
    return FirstInReach(root, [&](QQuickItem& item) {
        return isOfKind(item) && std::ranges::any_of(ShortNamesOf(item), matches);
    });
}

}  // namespace tallyvane
