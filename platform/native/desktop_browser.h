/*
 * Declares the Browser that opens addresses through the desktop's own settings.
 */
#pragma once

#include "platform/device.h"

namespace tallyvane {

class DesktopBrowser : public Browser {
public:
    void Open(std::string_view url) override;
};

}  // namespace tallyvane
