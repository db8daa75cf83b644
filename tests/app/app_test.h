#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/driver/driven_app.h"
#include "tests/support/temporary_folder.h"

namespace tallyvane {

// The real app on an empty documents folder. It starts when it is first used, so a test may put files
// there and change the build settings before that.
class AppTest : public testing::Test {
protected:
    DrivenApp& App() {
        if (!app_) app_.emplace(folder.Path(), build, networkPatience);
        return *app_;
    }

    [[nodiscard]] testing::AssertionResult Play(std::string_view script) {
        const auto played = App().Play(script);
        return played ? testing::AssertionSuccess() : testing::AssertionFailure() << played.Reason();
    }

    // The script with "<documents>" standing for the documents folder's path.
    std::string InDocuments(std::string script) const {
        for (std::size_t at; (at = script.find("<documents>")) != std::string::npos;)
            script.replace(at, std::string_view("<documents>").size(), folder.Path().string());
        return script;
    }

    // As in a crash, there is no exit event. The next use starts the app again.
    void Kill() { app_.reset(); }

    TemporaryFolder folder;
    Folder documents{folder.Path()};
    BuildSettings build = ConfiguredSettings();
    std::chrono::milliseconds networkPatience = kNetworkPatience;

private:
    std::optional<DrivenApp> app_;
};

}  // namespace tallyvane
