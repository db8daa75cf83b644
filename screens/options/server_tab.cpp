/*
 * Shows the listed servers as rows and tests, edits and deletes them by row. A row becomes a place
 * in gServers through numbers_: with {1, 3} in it, row 1 is server 3. A save in the editor comes
 * back through its stored signal to ListServers, while remove takes the row out of numbers_, rows_
 * and swipes_, which must stay in step.
 */
#include "screens/options/server_tab.h"

#include "core/build_settings.h"
#include "core/one_based.h"
#include "core/server_list.h"
#include "platform/device.h"
#include "screens/qt_text.h"
#include "transfer/upload.h"

namespace tallyvane {

ServerTab::ServerTab(const Services& services)
    : services_(services), swipes_(services.clock), editor_(services) {
    connect(&editor_, &ServerEditor::stored, this, &ServerTab::ListServers);
    connect(&editor_, &ServerEditor::changed, this, &ServerTab::editedRowChanged);
    ListServers();
    swipes_.Reset(rows_.rowCount());
}

// Row by row, so that the list stays where it has been scrolled to.
void ServerTab::ListServers() {
    numbers_ = ListedServers(services_.settings);
    for (int row = 0; row < Count(numbers_); ++row) {
        if (row == rows_.rowCount()) rows_.insertRow(row);
        rows_.setData(rows_.index(row), ToQt(ServerRowText(Nth(services_.settings.gServers, NumberOf(row)))));
    }
    swipes_.HideAll(Count(numbers_));  // the outcome of a test may no longer hold
}

int ServerTab::editedRow() const {
    for (int row = 0; row < Count(numbers_); ++row) {
        if (editor_.Edits(NumberOf(row))) return row;
    }
    return -1;
}

void ServerTab::swipeRight(int row) {
    // Another caption, such as "Verified", means that the test button is on show, and the swipe
    // then hides it.
    const bool testIsHidden = swipes_.Shows(row, "") || swipes_.Shows(row, "Delete");
    swipes_.reveal(row, testIsHidden ? "Test" : "");
}

void ServerTab::test(int row) {
    // The stored record is tested, not the texts in an open editor.
    const ServerRecord& server = Nth(services_.settings.gServers, NumberOf(row));
    const Result<> reached = services_.ftp.Test(LoginOf(server, services_.build.scramblerShift));
    swipes_.Set(row, reached ? "Verified" : ToQt(reached.Reason()));
}

void ServerTab::edit(int row) {
    if (swipes_.ReleaseOpens()) editor_.showServerAttributes(NumberOf(row));
}

void ServerTab::remove(int row) {
    // Must come before numbers_ is read again, while row still stands for this server.
    if (row == editedRow()) editor_.close();
    DeleteServer(services_.settings, NumberOf(row));
    numbers_ = ListedServers(services_.settings);
    if (numbers_.empty()) editor_.ListEmptied();
    rows_.removeRow(row);
    swipes_.Remove(row);
    // If numbers_ goes from {1, 2, 3} to {2, 3}, an editor on server 3 moves from row 2 to row 1.
    emit editedRowChanged();
}

void ServerTab::openCloudSite() const { services_.browser.Open(services_.build.cloudSiteURL); }

}  // namespace tallyvane
