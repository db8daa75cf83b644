/*
 * Fills the panel's fields from a server record, or leaves the earlier texts there for a new one,
 * and writes them back when the button is pressed. While the panel is open, number_ is the place
 * in gServers that Store writes to, and myState_ tells adding from updating. Its signals let the
 * server tab list the servers again and find the edited row.
 */
#include "screens/options/server_editor.h"

#include "core/build_settings.h"
#include "core/one_based.h"
#include "core/scrambler.h"
#include "core/server_list.h"
#include "screens/qt_text.h"

namespace tallyvane {

QString ServerEditor::buttonText() const {
    if (!isOpen()) return "Add Server...";
    return myState_ == State::Adding ? "Save" : "Update";
}

void ServerEditor::showServerAttributes(int number) {
    const ServerRecord* server = FindNth(services_.settings.gServers, number);
    myState_ = server ? State::Updating : State::Adding;
    number_ = number;
    // A new server starts out as the default only when no server is listed.
    isDefault_ = server ? server->isDefault : ListedServers(services_.settings).empty();
    if (server) {
        name_ = ToQt(server->name);
        host_ = ToQt(server->host);
        user_ = ToQt(server->user);
        password_ = ToQt(unencryptString(server->pass, services_.build.scramblerShift));
        subdir_ = ToQt(server->subdir.value_or(""));
    }
    emit changed();
    emit opened();
}

void ServerEditor::ListEmptied() {
    if (myState_ != State::Adding || isDefault_) return;
    isDefault_ = true;
    emit changed();
}

void ServerEditor::pressButton() {
    // With three servers this asks for number 4, which has no record yet, so the panel opens for
    // adding.
    if (!isOpen()) return showServerAttributes(Count(services_.settings.gServers) + 1);
    Store();
    close();
}

// What the file holds beyond the fields of the panel stays with the server.
void ServerEditor::Store() {
    ServerRecord server = NthOrEmpty(services_.settings.gServers, number_);
    server.name = name_.toStdString();
    server.host = host_.toStdString();
    server.user = user_.toStdString();
    server.pass = encryptString(password_.toStdString(), services_.build.scramblerShift);
    server.subdir = subdir_.toStdString();
    server.isDefault = isDefault_;
    StoreServer(services_.settings, number_, std::move(server));
    emit stored();
}

void ServerEditor::close() {
    myState_ = State::Closed;
    emit changed();
}

}  // namespace tallyvane
