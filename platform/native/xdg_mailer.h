#pragma once

#include <QObject>

#include <filesystem>

#include "platform/alerts.h"
#include "platform/device.h"

namespace tallyvane {

// Opens the desktop's mail program through xdg-email, which may run for as long as the e-mail window is
// open. So Compose fails only if that cannot be started, and an error that it ends with comes as an alert.
// The attachment's type is left to the mail program.
//
// A mail program may read the attachment only when the mail is sent, so it is handed a copy in the folder
// of copies, which belongs to this alone. Each run keeps its copies in a folder of its own there. What runs
// that have ended left goes when this is made, while a second copy of the app that still runs keeps its own.
class XdgMailer final : public Mailer {
public:
    XdgMailer(Alerts& alerts, std::filesystem::path copies);
    ~XdgMailer() override;

    Result<> Compose(const Email& email) override;

private:
    Result<std::filesystem::path> CopyToKeep(const std::filesystem::path& attachment);
    Result<> MakeRunFolder();

    Alerts& alerts_;
    std::filesystem::path copies_;
    std::filesystem::path run_;  // this run's folder in copies_, made at the first mail
    int runLock_ = -1;           // held on run_ while this lasts
    int mails_ = 0;              // composed in this run
    QObject processes_;          // the parent of those that still run
};

}  // namespace tallyvane
