#include "screens/scoring/overlays.h"

namespace tallyvane {

Overlays::Overlays(ScoringState& state, const Services& services, std::function<void()> leaveScreen)
    : stats_(state, services),
      scoreSheet_(state, services),
      sprayChart_(state),
      endGame_(state, std::move(leaveScreen)),
      namePanel_(state) {}

void Overlays::Refresh() {
    for (Overlay* overlay :
         std::array<Overlay*, 5>{&stats_, &scoreSheet_, &sprayChart_, &endGame_, &namePanel_})
        emit overlay->changed();
}

void Overlays::CloseReports() {
    if (stats_.isOpen()) stats_.close();
    if (scoreSheet_.isOpen()) scoreSheet_.close();
    if (sprayChart_.isOpen()) sprayChart_.close();
}

}  // namespace tallyvane
