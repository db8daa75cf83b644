/*
 * Notes requests for immersive mode, web pages and mail instead of carrying them out, so that they
 * can be looked at afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/native/desktop_device.h"

namespace tallyvane {

struct NotingDevice : DesktopDevice {
    void RequestImmersiveMode() override { ++immersiveRequests; }

    int immersiveRequests = 0;
};

struct NotingBrowser : Browser {
    void Open(std::string_view url) override { opened.emplace_back(url); }

    std::vector<std::string> opened;
};

struct NotingMailer : Mailer {
    Result<> Compose(const Email& email) override {
        composed.push_back(email);
        return outcome;
    }

    std::vector<Email> composed;
    // What Compose answers; the mail is noted whether this is a success or a failure.
    Result<> outcome;
};

}  // namespace tallyvane
