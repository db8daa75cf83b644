#include "screens/scene_table.h"

#include "screens/help_scene.h"
#include "screens/title_scene.h"

namespace tallyvane {
namespace {

template <class Controller>
std::unique_ptr<Scene> Create(const Services& services) {
    return std::make_unique<Controller>(services);
}

constexpr SceneEntry kScenes[]{
    {SceneName::index, Create<TitleScene>, "title/TitleScreen.qml", WhenHidden::Kept},
    {SceneName::tutorial, Create<HelpScene>, "help/HelpScreen.qml", WhenHidden::Removed},
};

}  // namespace

std::span<const SceneEntry> SceneTable() { return kScenes; }

}  // namespace tallyvane
