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
    const auto& servers = services_.settings.gServers;
    const ServerRecord* server = FindNth(servers, number);
    myState_ = server ? State::Updating : State::Adding;
    number_ = number;
    isDefault_ = server ? server->isDefault : servers.empty();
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

void ServerEditor::pressButton() {
    if (!isOpen()) return showServerAttributes(Count(services_.settings.gServers) + 1);
    Store();
    close();
}

void ServerEditor::Store() {
    StoreServer(services_.settings, number_,
                {.name = name_.toStdString(),
                 .host = host_.toStdString(),
                 .user = user_.toStdString(),
                 .pass = encryptString(password_.toStdString(), services_.build.scramblerShift),
                 .subdir = subdir_.toStdString(),
                 .isDefault = isDefault_});
    emit stored();
}

void ServerEditor::close() {
    myState_ = State::Closed;
    emit changed();
}

}  // namespace tallyvane
