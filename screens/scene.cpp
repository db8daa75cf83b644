/*
 * Passes a scene's request for another scene to the scene manager.
 */
#include "screens/scene.h"

#include "screens/scene_manager.h"

namespace tallyvane {

void Scene::GoTo(SceneName name, std::chrono::milliseconds fade) const { services_.scenes.GoTo(name, fade); }

}  // namespace tallyvane
