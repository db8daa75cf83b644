/*
 * Copies the scorer's preferences out of the league options and writes them back in two parts, the
 * switches and the recipient, each on its own call.
 */
#include "screens/options/scoring_tab.h"

#include "screens/qt_text.h"

namespace tallyvane {

ScoringTab::ScoringTab(LeagueOptions& options)
    : options_(options),
      autoSave_(options.AutoSave),
      autoRestorationPoints_(options.AutoRestorationPts),
      promptForHitTo_(options.PromptForHitTo),
      recipient_(ToQt(options.DefaultRecipient)) {}

// Switches that were not touched are written too, with the values the constructor read.
void ScoringTab::StoreSwitches() {
    options_.AutoSave = autoSave_;
    options_.AutoRestorationPts = autoRestorationPoints_;
    options_.PromptForHitTo = promptForHitTo_;
}

void ScoringTab::StoreRecipient() { options_.DefaultRecipient = recipient_.toStdString(); }

}  // namespace tallyvane
