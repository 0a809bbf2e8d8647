#include "playtest/Open.h"

#include <functional>
#include <map>

#include <fmt/core.h>

#include "core/dialogs/MessagePanel.h"
#include "core/levels/HintPanel.h"
#include "core/levels/LevelManager.h"
#include "core/levels/ResultPanelFail.h"
#include "core/levels/SelectLevelPanel.h"
#include "core/panels/PanelManager.h"
#include "core/session/Controller.h"
#include "core/session/GameController.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Use.h"
#include "play/drink/NewModePanel.h"
#include "play/drink/OrderPanel.h"
#include "play/result/NewResultPanel.h"
#include "playtest/Script.h"

namespace slurpkin::playtest {
namespace {

using SetUp = std::function<void(Panel&)>;

/// The panels whose set-up takes arguments.
const std::map<std::string, SetUp> kSetUps = {
    {"MessagePanel",
     [](Panel& panel) { static_cast<MessagePanel&>(panel).SetUp("Your drink is ready!", "MESSAGE", false, [] {}); }},
    // The order at the start of a daily challenge, which closes by itself.
    {"OrderPanel", [](Panel& panel) { static_cast<OrderPanel&>(panel).SetUp(true); }},
    // The kitchen's announcement once it has been unlocked.
    {"NewModePanel",
     [](Panel& panel) {
         static_cast<NewModePanel&>(panel).SetUp("You have unlocked new play mode!", {}, "Play Now!", true, false, {});
     }},
    // The result of a drink worth 25 coins.
    {"NewResultPanel", [](Panel& panel) { static_cast<NewResultPanel&>(panel).SetUp(25, -1, 0, -1); }},
    {"SelectLevelPanel", [](Panel& panel) { static_cast<SelectLevelPanel&>(panel).SetUp(GameMode::Mode0); }},
    {"HintPanel", [](Panel& panel) { static_cast<HintPanel&>(panel).SetUp("It loves berries best!", false); }},
    // The lose panel of the level being played.
    {"ResultPanelFail",
     [](Panel& panel) { static_cast<ResultPanelFail&>(panel).SetUp(GameController::Instance->currentLevel); }},
};

/// The level manager is no panel: opening it plays the first puzzle map, in place of the level on screen.
void PlaySampleMap() {
    constexpr int kSampleLevel = 1;
    GameController& game = *GameController::Instance;
    game.Close();
    game.currentLevel = kSampleLevel;
    game.currentMode = GameMode::Mode0;
    LevelManager::Instance->SetUp(kSampleLevel, GameMode::Mode0);
}

/// The no-more-levels panel opens as the game opens it: for the level just past a side mode's last.
void PlayPastTheLastLevel() {
    constexpr GameMode kMode = GameMode::Mode1;
    Controller::Instance->PlayChallenge(Controller::GetTotalLevel(kMode) + 1, kMode, false);
}

/// Any other panel names a `SetUp` action, or is simply shown.
void SetUpAndShow(const ClassInfo& type, Panel& panel) {
    if (const auto special = kSetUps.find(type.name); special != kSetUps.end()) {
        special->second(panel);
    } else if (const ActionInfo* action = type.FindAction("SetUp")) {
        action->Call(panel, {}, {});
    }
    if (!panel.Object().ActiveSelf()) panel.Show();
}

/// A template without a rectangle of its own, such as a scratch card, is a piece of the world rather than of a panel.
bool IsOfTheWorld(const std::string& name) {
    const DataNode& root = *AssetStore::Current().Template(name);
    return root.Find("anchor") == nullptr && root.Find("size") == nullptr;
}

Panel* FindInScene(const ClassInfo& type) {
    for (Panel* panel : Use<Scene>().Root().GetAllInChildren<Panel>()) {
        if (type.cast(panel) != nullptr && dynamic_cast<CreatedPanel*>(panel) == nullptr) return panel;
    }
    return nullptr;
}

}  // namespace

void Open(const std::string& name) {
    if (name == "LevelManager") return PlaySampleMap();
    if (name == "FinishEndlessPanel") return PlayPastTheLastLevel();
    // A side mode's button is no panel; it is shown alone, in the middle of the screen.
    if (name == "ModeButton") {
        Instantiate({name}, &PanelManager::Instance->Object()).SetActive(true);
        return;
    }
    const ClassInfo* type = ClassInfo::Find(name);
    if (Panel* panel = type != nullptr ? FindInScene(*type) : nullptr) return SetUpAndShow(*type, *panel);
    if (!AssetStore::Current().Has(name, AssetStore::kTemplate))
        throw BadScript(fmt::format("there is no panel or template '{}'", name));
    if (type != nullptr) {
        StartDetached(PanelManager::Create(*type->type, [type](Panel& panel) { SetUpAndShow(*type, panel); }));
    } else if (IsOfTheWorld(name)) {
        Instantiate({name}).SetActive(true);
    } else {
        Instantiate({name}, &PanelManager::Instance->Object()).SetActive(true);
    }
}

}  // namespace slurpkin::playtest
