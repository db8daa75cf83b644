#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/windowless_platform.h"

namespace tallyvane {

// For parts that answer later, or in an alert.
class EventLoopTest : public testing::Test {
protected:
    [[nodiscard]] static bool Eventually(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 20'000);
    }

    // Waits for one, and takes it away.
    std::string NextAlert() {
        if (!Eventually([this] { return !alerts_.shown.empty(); })) return "(no alert)";
        std::string message = alerts_.shown.front();
        alerts_.shown.erase(alerts_.shown.begin());
        return message;
    }

    void TearDown() override { EXPECT_EQ(alerts_.shown, std::vector<std::string>{}); }

    QueuedAlerts alerts_;

private:
    int argumentCount_ = 0;
    QCoreApplication application_{argumentCount_, nullptr};
};

}  // namespace tallyvane
