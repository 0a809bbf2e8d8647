/*
 * Turns chosen items into objects of the drink, loading them asynchronously and keeping the
 * references that the rest of the level reads. SetObj routes an item to its builder, and flavours
 * and toppings first pass through EnsureCup. Since the drink can change during a load, builders
 * that place objects compare the drink count or the cup afterwards and release what arrived too
 * late. ReleasGO drops a built object's references along with the object, and Clear ends one drink
 * and starts the default table and background for the next.
 */
#include "play/drink/SpawnController.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/kit/AddressManager.h"
#include "core/saved/PrefInfo.h"
#include "daily/challenge/DailyChallengeManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "play/drink/IngameController.h"
#include "play/drink/ListController.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/NewGameUI.h"

namespace slurpkin {
namespace {

enum CupChild { kMask, kLiquidAnchor, kStrawAnchors };
/// A topping starts this far to either side of the middle of the view, so that several do not stack up exactly.
constexpr float kToppingSpread = 0.1f;
// Shared by the move and the shrink, so a topping reaches the straw just as it disappears.
constexpr float kSuckSeconds = 0.3f;

/// Keeps the level's taps blocked while a build is under way, however the build ends.
class ClickBlock {
public:
    // Holds a checked reference, because the controller may be destroyed while a build is waiting.
    explicit ClickBlock(SpawnController& spawn) : spawn(&spawn) { spawn.DeativeClick(); }
    ClickBlock(const ClickBlock&) = delete;
    ClickBlock& operator=(const ClickBlock&) = delete;
    ~ClickBlock() { Release(); }

    // A builder may call this before it ends; clearing the reference keeps the destructor from
    // enabling the taps a second time.
    void Release() {
        if (spawn) spawn->EnableClick();
        spawn = nullptr;
    }

private:
    Ref<SpawnController> spawn;
};

}  // namespace

SLURPKIN_COMPONENT(SpawnController);

void SpawnController::Describe(Schema<SpawnController>& schema) {
    schema.Field("cupParent", &SpawnController::cupParent);
    schema.Field("bgRen", &SpawnController::bgRen);
}

// The daily challenge is told of the item before anything loads. Straw and creature go straight to
// IngameController and involve no wait here.
Task<> SpawnController::SetObj(ItemHandle item) {
    if (DailyChallengeManager::Instance) DailyChallengeManager::Instance->AddUsingItem(item);
    switch (static_cast<TypeItems>(item->type)) {
        case TypeItems::cup:
            co_await SpawnCup(item->obj);
            break;
        case TypeItems::liquid:
            co_await EnsureCup();
            co_await SpawnLiquid(item->obj);
            break;
        case TypeItems::toppin:
            co_await EnsureCup();
            co_await SpawnToppin(item->obj);
            break;
        case TypeItems::straw:
            IngameController::Instance->SetStraw(item->id);
            break;
        case TypeItems::table:
            co_await SpawnTable(item->obj);
            break;
        case TypeItems::background:
            co_await SetBackGround(item->picture);
            break;
        case TypeItems::monster:
            IngameController::Instance->ChangeSkin(item->id);
            break;
    }
}

// May return with no cup, when there is no default one or the drink was cleared during the load.
// SpawnLiquid and SpawnToppin therefore test for a cup again.
Task<> SpawnController::EnsureCup() {
    if (cup) co_return;
    const ItemHandle original = DataManager::Instance->GetDataList(ToInt(TypeItems::cup)).GetOriginalItem();
    if (!original) co_return;
    PrefInfo::SetCurID(original->type, original->id);
    // The cup's tab ticks at once, as if the player had chosen it.
    if (NewGameUI::Instance) NewGameUI::Instance->listCtrl->RefreshTabs();
    if (DailyChallengeManager::Instance) DailyChallengeManager::Instance->AddUsingItem(original);
    co_await SpawnCup(original->obj);
}

Task<> SpawnController::SpawnCup(TemplateRef asset) {
    ClickBlock block(*this);
    idleStraw = finishStraw = nullptr;
    // The flavour and the toppings must be chosen again.
    if (liquid && NewGameUI::Instance) NewGameUI::Instance->CheckBtn();
    // The topping objects hang under the old cup, which is released below, so just the references
    // and the challenge's record are cleared here.
    if (!listToppin.empty()) {
        listToppin.clear();
        if (DailyChallengeManager::Instance) DailyChallengeManager::Instance->ClearToppin();
    }
    if (cupParent->ChildCount() > 0) {
        // Walks a copy, as releasing a child may change the parent's own list.
        for (GameObject* old : std::vector(cupParent->Children())) ReleasGO(*old);
        IngameController::Instance->countIce = 0;
    }
    liquid = nullptr;

    // Remembers which drink this cup is for. If it is 3 here and Clear makes it 4 during the load,
    // the numbers differ and the new cup is released instead of landing in the next drink.
    const int built = drink;
    const Ref<GameObject> instance = co_await AddressManager::InstantiateAsync(std::move(asset), cupParent);
    if (built != drink) {
        AddressManager::ReleasInstance(instance);
        co_return;
    }
    cup = instance;
    // Taps return once the cup is in place, without waiting for the frame at the end.
    block.Release();
    mask = &cup->Child(kMask);
    cup->SetLocalScale(1);
    cup->SetActive(true);
    FindStrawAnchors();
    co_await NextFrame();
}

// The straw's places are optional. A cup with one place leaves finishStraw null, which Finish
// handles; a cup with no group of places puts the straw back to its default position.
void SpawnController::FindStrawAnchors() {
    if (cup->ChildCount() > kStrawAnchors) {
        const GameObject& anchors = cup->Child(kStrawAnchors);
        if (anchors.ChildCount() >= 1) idleStraw = &anchors.Child(0);
        if (anchors.ChildCount() >= 2) finishStraw = &anchors.Child(1);
        if (idleStraw) IngameController::Instance->SetStrawPos(*idleStraw, true);
    } else {
        IngameController::Instance->ResetPosStraw();
    }
}

Task<> SpawnController::SpawnLiquid(TemplateRef asset) {
    if (!cup) co_return;
    ClickBlock block(*this);
    if (liquid) ReleasGO(*liquid);
    // The mask stays off until the new flavour is shown, so it is switched back on together with
    // the liquid.
    mask->SetActive(false);

    // The cup is compared rather than the drink count, because a change of cup within the same
    // drink also makes this flavour useless.
    const Ref<GameObject> glass = cup;
    const Ref<GameObject> poured =
        co_await AddressManager::InstantiateAsync(std::move(asset), &glass->Child(kLiquidAnchor));
    // The cup may have been cleared away while the flavour was on its way.
    if (cup != glass) {
        AddressManager::ReleasInstance(poured);
        co_return;
    }
    liquid = poured;
    block.Release();
    // It pours from the start once the fill is heard.
    liquid->SetActive(false);
    liquid->SetLocalPosition(Vec2{0});
    // Finish later sends its trigger to this same animator, so it is looked up with each pour.
    anim = cup->GetInChildren<Animator>();
    if (anim) anim->SetTrigger("Fill");

    co_await WaitForFixedUpdate();
    // A new drink or another cup may have taken this one's place meanwhile.
    if (!poured || liquid != poured) co_return;
    MonsterSoundController::Instance->PlayFillWaterSFX();
    liquid->SetActive(true);
    mask->SetActive(true);
    co_await NextFrame();
}

// Takes no ClickBlock, so taps stay open and several toppings can be loading at once.
Task<> SpawnController::SpawnToppin(TemplateRef asset) {
    if (!cup) co_return;
    const Ref<GameObject> glass = cup;
    const Ref<GameObject> topping = co_await AddressManager::InstantiateAsync(std::move(asset), glass);
    if (cup != glass) {
        AddressManager::ReleasInstance(topping);
        co_return;
    }
    topping->SetActive(false);
    const Rect view = Camera::Main().View();
    // Drops in from the view's top edge. With the centre at x = 2, it starts between 1.9 and 2.1.
    topping->SetPosition({view.Center().x + Random::Range(-kToppingSpread, kToppingSpread), view.max.y});
    // Counts as part of the drink from here on, though it is still hidden.
    listToppin.push_back(topping);

    co_await WaitForFixedUpdate();
    // It may have been released during the wait, by Clear for instance.
    if (topping) topping->SetActive(true);
    co_await NextFrame();
}

Task<> SpawnController::SpawnTable(TemplateRef asset) {
    ClickBlock block(*this);
    const int built = drink;
    const Ref<GameObject> instance =
        co_await AddressManager::InstantiateAsync(std::move(asset), bgRen->Object().Parent());
    if (built != drink) {
        AddressManager::ReleasInstance(instance);
        co_return;
    }
    // The old table stays in view until its replacement has loaded, so the scene is not left
    // without one.
    if (table) ReleasGO(*table);
    table = instance;
    // A table that the kitchen hid while this one was on its way must not appear.
    table->SetActive(!tableHidden);
    co_await NextFrame();
}

Task<> SpawnController::SetBackGround(SpriteRef asset) {
    ClickBlock block(*this);
    Sprite loaded = co_await AddressManager::LoadAssync(std::move(asset));
    // A failed load keeps the old picture, and the block's destructor gives the taps back.
    if (!loaded) co_return;
    bgRen->sprite = loaded;
    co_await NextFrame();
    // The old picture stayed held until the new one had been shown.
    AddressManager::Releas(bgSprite);
    bgSprite = std::move(loaded);
}

// A cup without a drinking place gives up its hold on the straw's position. The animator is
// missing when no flavour was poured, and then nothing drains.
void SpawnController::Finish() {
    if (finishStraw) {
        IngameController::Instance->SetStrawPos(*finishStraw, false);
    } else {
        IngameController::Instance->TurnOffOverrideStraw();
    }
    if (anim) anim->SetTrigger("Drink");
}

void SpawnController::Clear() {
    // Goes up before the default table is started, so that build carries the new number while
    // older ones are thrown away when they land.
    ++drink;
    for (const int type : {ToInt(TypeItems::table), ToInt(TypeItems::background)}) {
        const ItemHandle original = DataManager::Instance->GetDataList(type).GetOriginalItem();
        if (!original) continue;
        if (type == ToInt(TypeItems::table)) {
            StartTask(SpawnTable(original->obj));
        } else {
            StartTask(SetBackGround(original->picture));
        }
    }
    if (liquid) ReleasGO(*liquid);
    if (cup) ReleasGO(*cup);
    // ReleasGO erases from listToppin, so the loop needs a copy. The check skips toppings that are
    // already gone.
    for (const Ref<GameObject>& topping : std::vector(listToppin)) {
        if (topping) ReleasGO(*topping);
    }
    listToppin.clear();
    sucking.clear();
    cup = liquid = mask = nullptr;
    anim = nullptr;
    idleStraw = finishStraw = nullptr;
}

// The object that met the straw may be a part of a topping, so its parents count too.
Ref<GameObject> SpawnController::ToppingOf(GameObject& obj) const {
    for (const Ref<GameObject>& topping : listToppin) {
        if (topping && (topping.Get() == &obj || obj.IsWithin(*topping))) return topping;
    }
    return nullptr;
}

void SpawnController::DoAnimToppin(GameObject& obj) {
    const Ref<GameObject> topping = ToppingOf(obj);
    // The straw can touch a topping again while it shrinks; the list keeps a second pair of tweens
    // from starting.
    if (!topping || std::ranges::find(sucking, topping) != sucking.end()) return;
    sucking.push_back(topping);
    topping->layer = kFallingLayer;
    // It goes up the straw rather than vanishing where it lies.
    if (Rigidbody* body = topping->Get<Rigidbody>()) body->isKinematic = true;
    if (finishStraw) Tweens::Move(*topping, finishStraw->Position(), kSuckSeconds).SetEase(Ease::InQuad);
    // InBack swells the topping slightly before it shrinks. If finishStraw is null, it shrinks
    // where it is. Clear may release it within the 0.3 seconds, so both references are checked at
    // the end.
    Tweens::Scale(*topping, 0, kSuckSeconds).SetEase(Ease::InBack).OnComplete([self = Ref(this), topping] {
        if (self && topping) self->ReleasGO(*topping);
    });
}

// References are dropped before the instance is handed back, so hasLiquid and GetListToppin are
// right at once. An object already being destroyed is left alone, which makes a repeated release
// harmless.
void SpawnController::ReleasGO(GameObject& go) {
    if (go.IsBeingDestroyed()) return;
    go.SetActive(false);
    if (cup.Get() == &go) cup = nullptr;
    if (liquid.Get() == &go) liquid = nullptr;
    if (table.Get() == &go) table = nullptr;
    std::erase_if(listToppin, [&go](const Ref<GameObject>& topping) { return topping.Get() == &go; });
    std::erase_if(sucking, [&go](const Ref<GameObject>& topping) { return topping.Get() == &go; });
    AddressManager::ReleasInstance(&go);
}

void SpawnController::HideTable() {
    // Remembered even when there is no table yet, because SpawnTable reads it on arrival.
    tableHidden = true;
    if (table) table->SetActive(false);
}

void SpawnController::ShowTable() {
    tableHidden = false;
    if (table) table->SetActive(true);
}

// Looks once a frame and returns at once if a table stands, even one about to be replaced. Without
// a table it ends only through the token.
Task<Ref<GameObject>> SpawnController::TablePos(CancellationToken token) {
    while (!table) co_await NextFrame(token);
    co_return table;
}

// Does nothing without a level panel, as does its counterpart below, so builds can run without
// one.
void SpawnController::DeativeClick() {
    if (NewGameUI::Instance) NewGameUI::Instance->SetCanClick(false);
}

void SpawnController::EnableClick() {
    if (NewGameUI::Instance) NewGameUI::Instance->SetCanClick(true);
}

}  // namespace slurpkin
