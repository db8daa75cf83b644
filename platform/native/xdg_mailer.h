#pragma once

#include <QObject>

#include "platform/alerts.h"
#include "platform/device.h"

namespace tallyvane {

// Opens the desktop's mail program through xdg-email, which may run for as long as the e-mail window is
// open. So Compose fails only if that cannot be started, and an error that it ends with comes as an alert.
// The attachment's type is left to the mail program.
class XdgMailer final : public Mailer {
public:
    explicit XdgMailer(Alerts& alerts) : alerts_(alerts) {}
    ~XdgMailer() override;

    Result<> Compose(const Email& email) override;

private:
    Alerts& alerts_;
    QObject processes_;  // the parent of those that still run
};

}  // namespace tallyvane
