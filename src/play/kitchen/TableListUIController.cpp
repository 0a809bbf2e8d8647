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
    // The interface's hit test follows each canvas's own sort, so the lifted slot stays tappable above the dimmer
    // with nothing more than its canvas.
    tutC = first.Get<Canvas>() != nullptr ? first.Get<Canvas>() : &first.Add<Canvas>();
    tutC->overrideSorting = true;
    tutC->sortingLayer = SortingLayer::FireWork;
    tutC->sortingOrder = kLiftOrder;
    tutC->SetEnabled(true);
    animTut = first.Get<Animator>() != nullptr ? first.Get<Animator>() : &first.Add<Animator>();
    animTut->SetController(ctrl);
    animTut->SetEnabled(true);
}

void TableListUIController::HideTut() {
    // Components stay on their object; switched off, they are gone from the drawing and the hit test.
    if (animTut) animTut->SetEnabled(false);
    if (tutC) tutC->SetEnabled(false);
    animTut = nullptr;
    tutC = nullptr;
}

}  // namespace slurpkin
