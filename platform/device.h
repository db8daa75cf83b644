#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/interface.h"

namespace tallyvane {

enum class SystemEvent : std::uint8_t { Suspend, Exit };

// The app's window and its life.
class Device : public Interface {
public:
    virtual void HideStatusBar() = 0;
    virtual void RequestImmersiveMode() = 0;

    // The exit event follows.
    virtual void RequestExit() = 0;

    // What is on show, as the bytes of a PNG file at the device's full resolution.
    virtual Result<std::string> CaptureScreen() = 0;
};

class Browser : public Interface {
public:
    virtual void Open(std::string_view url) = 0;
};

struct Email {
    std::string recipient;
    std::string subject;
    std::string body;
    std::filesystem::path attachment;
    std::string mimeType;
};

class Mailer : public Interface {
public:
    // Opens the e-mail window. Sending or cancelling is the user's business, and the attachment may be
    // removed as soon as this returns.
    virtual Result<> Compose(const Email& email) = 0;
};

}  // namespace tallyvane
