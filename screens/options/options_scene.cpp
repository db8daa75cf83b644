/*
 * Holds the four option tabs and decides when their edits reach the settings: the recipient and
 * the hashtag whenever their tab is left, the league numbers and the switches only in accept.
 */
#include "screens/options/options_scene.h"

#include "core/server_list.h"

namespace tallyvane {

OptionsScene::OptionsScene(const Services& services)
    : Scene(services),
      league_(services.settings.gLeagueOptions),
      scoring_(services.settings.gLeagueOptions),
      server_(services),
      twitter_(services) {}

void OptionsScene::chooseTab(int tab) {
    if (tab == tab_) return;
    LeaveTab();
    tab_ = static_cast<Tab>(tab);
    emit tabChanged();
}

void OptionsScene::LeaveTab() {
    if (tab_ == Scoring) scoring_.StoreRecipient();
    if (tab_ == Server) server_.editor()->close();
    if (tab_ == Twitter) twitter_.storeHashTag();
}

void OptionsScene::accept() {
    // The tab on show has not been left through chooseTab, so its text is still to be stored.
    LeaveTab();
    league_.Store();
    scoring_.StoreSwitches();
    DropDeletedServers(services_.settings);
    GoTo(SceneName::index);
}

}  // namespace tallyvane
