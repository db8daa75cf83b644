/*
 * Builds the one-button and two-button alerts on top of Show, and turns the index of the pressed
 * button back into a call of the matching action.
 */
#include "platform/alerts.h"

#include <utility>

namespace tallyvane {

void Alerts::Tell(std::string message) { Show({.message = std::move(message), .buttons = {"Ok"}}); }

void Alerts::Ask(std::string question, std::function<void()> onYes, std::function<void()> onNo) {
    Show({.message = std::move(question),
          .buttons = {"Yes", "No"},
          .onAnswer = [yes = std::move(onYes), no = std::move(onNo)](int button) {
              // Index 0 is "Yes", and any other index counts as "No". Either action may be empty.
              const auto& action = button == 0 ? yes : no;
              if (action) action();
          }});
}

}  // namespace tallyvane
