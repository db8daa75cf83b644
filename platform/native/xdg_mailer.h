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
// of copies, which belongs to this alone. What an earlier run left there goes when this is made.
class XdgMailer final : public Mailer {
public:
    XdgMailer(Alerts& alerts, std::filesystem::path copies);
    ~XdgMailer() override;

    Result<> Compose(const Email& email) override;

private:
    Result<std::filesystem::path> CopyToKeep(const std::filesystem::path& attachment);

    Alerts& alerts_;
    std::filesystem::path copies_;
    int mails_ = 0;      // composed in this run
    QObject processes_;  // the parent of those that still run
};

}  // namespace tallyvane
