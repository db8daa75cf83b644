/*
 * Keeps one caption for each row, empty where no button shows. Reset() and the two swipes stamp
 * the clock, while Set(), HideAll() and Remove() leave the stamp alone and so do not hold back
 * ReleaseOpens().
 */
#include "screens/swipe_rows.h"

namespace tallyvane {

void SwipeRows::Reset(int rowCount) {
    stamp_ = clock_.Now();
    HideAll(rowCount);
}

void SwipeRows::HideAll(int rowCount) {
    revealed_ = QStringList(rowCount);
    emit changed();
}

void SwipeRows::reveal(int row, const QString& button) {
    stamp_ = clock_.Now();
    Set(row, button);
}

void SwipeRows::toggle(int row, const QString& button) { reveal(row, Shows(row, button) ? "" : button); }

void SwipeRows::Remove(int row) {
    if (!Has(row)) return;
    revealed_.removeAt(row);
    emit changed();
}

void SwipeRows::Set(int row, const QString& button) {
    if (!Has(row)) return;
    revealed_[row] = button;
    emit changed();
}

}  // namespace tallyvane
