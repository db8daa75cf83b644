/*
 * Lets the user pick a home and a visitor team from the stored team files and hands the choice on
 * through the scene parameters. Both choose and drop change home_ or visitor_ and end in AskFor,
 * which sets the side to ask for next and emits changed, so that the view reads the prompt and
 * marks again. Rows are indexes into entries_, which is filled once and must keep its order.
 */
#include "screens/newgame/new_game_scene.h"

#include "screens/lists/file_list_scene.h"
#include "screens/scene_parameters.h"

namespace tallyvane {

using namespace std::chrono_literals;

NewGameScene::NewGameScene(const Services& services)
    : Scene(services), entries_(services.documents.List(kTeamExtension)) {
    // The extension is put back by fileOf in start, so the two must change together.
    for (FileEntry& entry : entries_) entry.name.resize(entry.name.size() - kTeamExtension.size());
}

QStringList NewGameScene::rows() const {
    QStringList texts;
    for (const FileEntry& entry : entries_) texts.append(FileRowText(entry));
    return texts;
}

QString NewGameScene::prompt() const {
    if (!askingFor_) return "Click 'Start' to Begin";
    return askingFor_ == Side::HOME ? "Select Home Team or Start" : "Select Visitor Team or Start";
}

void NewGameScene::choose(int row) {
    if (!askingFor_) return;
    chosenLast_ = *askingFor_;
    (chosenLast_ == Side::HOME ? home_ : visitor_) = row;
    // With both teams set, choose does nothing until flipPrompt or drop asks for a side again.
    if (home_ && visitor_) return AskFor(std::nullopt);
    AskFor(home_ ? Side::VISITOR : Side::HOME);
}

void NewGameScene::drop(int row) {
    if (visitor_ == row) {
        visitor_.reset();
        AskFor(Side::VISITOR);
    } else if (home_ == row) {
        home_.reset();
        AskFor(Side::HOME);
    }
}

// When both teams are chosen askingFor_ is empty, so this asks for the home team.
void NewGameScene::flipPrompt() { AskFor(askingFor_ == Side::HOME ? Side::VISITOR : Side::HOME); }

void NewGameScene::start() {
    const auto nameOf = [this](std::optional<int> row, const char* otherwise) {
        return row ? entries_.at(*row).name : otherwise;
    };
    const auto fileOf = [this](std::optional<int> row) {
        return row ? std::optional(entries_.at(*row).name + std::string(kTeamExtension)) : std::nullopt;
    };
    SceneParameters& parameters = services_.parameters;
    parameters.HomeFileName = fileOf(home_);
    parameters.VisitorFileName = fileOf(visitor_);
    parameters.newGame = true;
    parameters.gameFileName =
        NewGameFileName(nameOf(visitor_, "Visitor"), nameOf(home_, "Home"), services_.documents);
    GoTo(SceneName::gameinfo, 350ms);
}

int NewGameScene::MarkOf(Side side) const {
    // With row 3 as both teams and the visitor chosen last, homeMark gives -1 and visitorMark
    // gives 3.
    if (home_ == visitor_ && side != chosenLast_) return -1;
    return (side == Side::HOME ? home_ : visitor_).value_or(-1);
}

void NewGameScene::AskFor(std::optional<Side> side) {
    askingFor_ = side;
    emit changed();
}

}  // namespace tallyvane
