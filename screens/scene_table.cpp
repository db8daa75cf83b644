/*
 * Ties each listed SceneName to the function that builds its controller, the QML file that draws
 * it, and whether the screen is kept or removed when hidden. The table is one constant array, and
 * SceneTable lends it out as a read-only view, so a caller finds a scene by searching the entries
 * for its name.
 */
#include "screens/scene_table.h"

#include "screens/editteam/edit_team_scene.h"
#include "screens/help/help_scene.h"
#include "screens/import/import_scene.h"
#include "screens/lists/file_list_scene.h"
#include "screens/newgame/game_info_scene.h"
#include "screens/newgame/new_game_scene.h"
#include "screens/options/options_scene.h"
#include "screens/scoring/scoring_scene.h"
#include "screens/title/title_scene.h"

namespace tallyvane {
namespace {

// Gives every controller the same function signature, so that a plain pointer fits
// SceneEntry::create. The controller must be constructible from Services alone.
template <class Controller>
std::unique_ptr<Scene> Create(const Services& services) {
    return std::make_unique<Controller>(services);
}

// Games and teams share one view file but have different controllers, so a change to that view
// affects both screens.
constexpr SceneEntry kScenes[]{
    {SceneName::index, Create<TitleScene>, "title/TitleScreen.qml", WhenHidden::Kept},
    {SceneName::games, Create<GamesScene>, "lists/FileListScreen.qml", WhenHidden::Kept},
    {SceneName::teams, Create<TeamsScene>, "lists/FileListScreen.qml", WhenHidden::Kept},
    {SceneName::editteam, Create<EditTeamScene>, "editteam/EditTeamScreen.qml", WhenHidden::Kept},
    {SceneName::newgame, Create<NewGameScene>, "newgame/NewGameScreen.qml", WhenHidden::Removed},
    {SceneName::gameinfo, Create<GameInfoScene>, "newgame/GameInfoScreen.qml", WhenHidden::Removed},
    {SceneName::startgame, Create<ScoringScene>, "scoring/ScoringScreen.qml", WhenHidden::Removed},
    {SceneName::import, Create<ImportScene>, "import/ImportScreen.qml", WhenHidden::Removed},
    {SceneName::options, Create<OptionsScene>, "options/OptionsScreen.qml", WhenHidden::Removed},
    {SceneName::tutorial, Create<HelpScene>, "help/HelpScreen.qml", WhenHidden::Removed},
};

}  // namespace

// The span points into a static array and stays valid as long as the program runs.
std::span<const SceneEntry> SceneTable() { return kScenes; }

}  // namespace tallyvane
