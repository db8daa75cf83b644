#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/interface.h"

namespace tallyvane {

struct Alert {
    std::string title = "Tallyvane";
    std::string message;
    std::vector<std::string> buttons;          // at most two; none: the platform's own
    std::function<void(int button)> onAnswer;  // may be empty; the first button is 0
};

// Showing an alert never blocks. The screen under it takes no input until it has been answered, and
// further alerts wait their turn.
class Alerts : public Interface {
public:
    virtual void Show(Alert alert) = 0;

    // With "Ok".
    void Tell(std::string message);

    // With "Yes" and "No".
    void Ask(std::string question, std::function<void()> onYes, std::function<void()> onNo = {});
};

}  // namespace tallyvane
