#pragma once

#include <memory>
#include <span>

#include "screens/scene.h"

namespace tallyvane {

enum class WhenHidden : std::uint8_t { Kept, Removed };

struct SceneEntry {
    SceneName name;
    std::unique_ptr<Scene> (*create)(const Services&);
    const char* view;  // a file under ui/, which gets the controller as its property "scene"
    WhenHidden whenHidden;
};

std::span<const SceneEntry> SceneTable();

}  // namespace tallyvane
