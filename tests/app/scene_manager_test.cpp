/*
 * Checks the order in which the scene manager creates, shows, hides and destroys scenes, using two
 * probes. They share the scene parameters: gameFileName gathers their notes, and teamFileName
 * holds the note at which a probe sends the user on. Visit asks for a scene, lets the app settle
 * and hands back the notes.
 */
#include "screens/scene_manager.h"

#include "tests/app/app_test.h"

namespace tallyvane {
namespace {

using testing::ElementsAre;

// Notes its operations in the scene parameters, and goes on to the title during the one it is told to.
template <char letter>
class Probe : public Scene {
public:
    static std::unique_ptr<Scene> Create(const Services& services) {
        return std::make_unique<Probe>(services);
    }

    explicit Probe(const Services& services) : Scene(services) { Note("create"); }
    ~Probe() override { Note("destroy"); }
    void Show() override { Note("show"); }
    void Hide() override { Note("hide"); }

private:
    void Note(const std::string& operation) {
        // The parentheses make a string first; letter + ":" alone would be pointer arithmetic.
        const std::string note = letter + (":" + operation);
        services_.parameters.gameFileName += note + " ";
        if (services_.parameters.teamFileName == note) GoTo(SceneName::index);
    }
};

constexpr SceneEntry kProbes[]{
    {SceneName::index, Probe<'a'>::Create, "a", WhenHidden::Kept},
    {SceneName::gameinfo, Probe<'b'>::Create, "b", WhenHidden::Removed},
};

class SceneManagerTest : public AppTest {
protected:
    std::string Visit(SceneName name) {
        scenes.GoTo(name);
        // GoTo may only take the request. The change itself has to wait for Settle, so that a
        // scene is not destroyed inside its own handler.
        EXPECT_EQ(parameters.gameFileName, "") << "the scene changed inside the handler";
        App().Settle();
        return std::exchange(parameters.gameFileName, "");
    }

    SceneParameters parameters;
    const Services& real = App().Parts();
    // Everything is the app's own except the parameters and the manager, which keeps the notes
    // apart from the app's screens.
    Services services{real.build,  real.settings, real.documents,   real.resources, real.clock,
                      real.alerts, real.device,   real.browser,     real.mailer,    real.ftp,
                      real.http,   real.twitter,  real.textMetrics, parameters,     scenes};
    SceneManager scenes{kProbes, services};
};

TEST_F(SceneManagerTest, ASceneIsKeptOrRemovedWhenItIsHidden) {
    EXPECT_EQ(Visit(SceneName::index), "a:create a:show ");
    EXPECT_EQ(Visit(SceneName::gameinfo), "a:hide b:create b:show ");
    EXPECT_EQ(Visit(SceneName::index), "b:hide b:destroy a:show ");
}

TEST_F(SceneManagerTest, ASceneThatSendsTheUserOnGetsNoView) {
    Visit(SceneName::index);
    std::vector<std::string> views;
    QObject::connect(&scenes, &SceneManager::entered,
                     [&](const QString& view) { views.push_back(view.toStdString()); });

    parameters.teamFileName = "b:create";
    EXPECT_EQ(Visit(SceneName::gameinfo), "a:hide b:create b:destroy a:show ");
    parameters.teamFileName = "b:show";
    EXPECT_EQ(Visit(SceneName::gameinfo), "a:hide b:create b:show b:hide b:destroy a:show ");
    // Both visits end at the title, so "a" is entered twice. The first visit above came before the
    // connection and is not counted.
    EXPECT_THAT(views, ElementsAre("a", "a"));
}

}  // namespace
}  // namespace tallyvane
