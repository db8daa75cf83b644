#pragma once

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QVariantAnimation>

namespace tallyvane {

// Qt without a display, with animations that move only when they are told to. Make one in main.
class Offscreen {
public:
    Offscreen(int& argc, char** argv);
    ~Offscreen();

    // Moves every running animation on by a second.
    static void SkipAhead();

private:
    class Driver : public QAnimationDriver {
    public:
        qint64 elapsed() const override { return milliseconds; }

        qint64 milliseconds = 0;
    };

    static int& PrepareEnvironment(int& argc);

    QGuiApplication qt_;
    Driver driver_;
    QVariantAnimation endless_;
};

}  // namespace tallyvane
