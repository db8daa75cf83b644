#pragma once

#include "screens/options/league_tab.h"
#include "screens/options/scoring_tab.h"
#include "screens/options/server_tab.h"
#include "screens/options/twitter_tab.h"
#include "screens/scene.h"

namespace tallyvane {

// Changes the settings in memory. The frame writes them on suspend and exit.
class OptionsScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Tab tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(tallyvane::LeagueTab* league READ league CONSTANT)
    Q_PROPERTY(tallyvane::ScoringTab* scoring READ scoring CONSTANT)
    Q_PROPERTY(tallyvane::ServerTab* server READ server CONSTANT)
    Q_PROPERTY(tallyvane::TwitterTab* twitter READ twitter CONSTANT)

public:
    enum Tab { League, Scoring, Server, Twitter };
    Q_ENUM(Tab)

    explicit OptionsScene(const Services& services);

    void Show() override { twitter_.ShowStoredUser(); }
    void ProcessBackKey() override { accept(); }

    Tab tab() const { return tab_; }
    LeagueTab* league() { return &league_; }
    ScoringTab* scoring() { return &scoring_; }
    ServerTab* server() { return &server_; }
    TwitterTab* twitter() { return &twitter_; }

    Q_INVOKABLE void chooseTab(int tab);

    // The only way out: it takes every change but those in an open server editor.
    Q_INVOKABLE void accept();

signals:
    void tabChanged();

private:
    void LeaveTab();

    Tab tab_ = League;
    LeagueTab league_;
    ScoringTab scoring_;
    ServerTab server_;
    TwitterTab twitter_;
};

}  // namespace tallyvane
