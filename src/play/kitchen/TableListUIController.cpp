#include "play/kitchen/TableListUIController.h"

#include "core/data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "play/kitchen/Slot.h"

namespace slurpkin {
namespace {

constexpr float kFirstPause = 0.1f;
/// Above the tutorial's dimmer.
constexpr int kLiftOrder = 10;

}  // namespace

SLURPKIN_COMPONENT(TableListUIController);

void TableListUIController::Describe(Schema<TableListUIController>& schema) {
    schema.Field("content", &TableListUIController::content);
    schema.Field("tableUI", &TableListUIController::tableUI);
    schema.Field("asset", &TableListUIController::asset);
    schema.Field("ctrl", &TableListUIController::ctrl);
}

void TableListUIController::Show() {
    tableUI->SetActive(true);
    fill.Restart(*this, [this](CancellationToken token) { return SpawnListItem(token); });
}

Task<> TableListUIController::SpawnListItem(CancellationToken token) {
    slots.HideAll();
    co_await Delay(kFirstPause, token);
    for (int level = 0; level < DataManager::Instance->GetTotalLevel(); ++level) {
        const Ref<Slot> slot = co_await slots.At(level, asset, content);
        token.ThrowIfCancelled();
        co_await slot->SetUp(level, token);
        co_await Delay(GridFill::kStepSeconds, token);
    }
}

void TableListUIController::HideList() {
    slots.HideAll();
}

void TableListUIController::Hide() {
    fill.Cancel();
    HideList();
    tableUI->SetActive(false);
}

bool TableListUIController::isActived() const {
    return tableUI->ActiveSelf();
}

void TableListUIController::ShowTut() {
    if (slots.Count() == 0) return;
    GameObject& first = slots.All()[0]->Object();
    Canvas& lift = first.Get<Canvas>() != nullptr ? *first.Get<Canvas>() : first.Add<Canvas>();
    lift.overrideSorting = true;
    lift.sortingLayer = SortingLayer::FireWork;
    lift.sortingOrder = kLiftOrder;
    lift.SetEnabled(true);
    Animator& beckon = first.Get<Animator>() != nullptr ? *first.Get<Animator>() : first.Add<Animator>();
    beckon.SetController(ctrl);
    beckon.SetEnabled(true);
    lifted = &first;
}

void TableListUIController::HideTut() {
    if (!lifted) return;
    // Components stay on their object; switched off, they are as good as gone.
    if (auto* beckon = lifted->Get<Animator>()) beckon->SetEnabled(false);
    if (auto* lift = lifted->Get<Canvas>()) lift->SetEnabled(false);
    lifted = nullptr;
}

}  // namespace slurpkin
