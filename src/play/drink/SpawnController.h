#pragma once

#include <vector>

#include "core/data/DataItems.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;
class SpriteRenderer;

/// Builds the drink from the items that the player picks: the cup under `cupParent`, the flavour poured into the cup,
/// toppings dropped into it from the top of the view, the table beside `bgRen` and the background's picture on it.
/// It keeps one of each, releases whatever it replaces, and starts every drink from the default table and background.
///
/// A cup's template has, in this order: child 0, the sprite mask that gives the liquid its shape; child 1, the anchor
/// of the liquid, at the level of a full cup; and optionally child 2, the straw's places (its child 0 while the drink
/// waits, its child 1 while the creature drinks), in the cup's own frame. The cup's first animator takes the triggers
/// "Fill" and "Drink". Toppings start on `kFallingLayer`.
class SpawnController final : public Component {
public:
    /// A topping on its way down, or sucked up by the straw.
    static constexpr int kFallingLayer = 10;
    /// A topping that has landed in the drink.
    static constexpr int kInDrinkLayer = 8;

    static void Describe(Schema<SpawnController>& schema);

    /// Builds one chosen item. A flavour or a topping with no cup to go in first builds the default cup and saves it as
    /// chosen.
    Task<> SetObj(ItemHandle item);
    bool hasLiquid() const { return static_cast<bool>(liquid); }
    /// How many toppings are in the drink.
    int GetListToppin() const { return static_cast<int>(listToppin.size()); }

    /// The creature starts drinking: the straw goes to the cup's drinking place and the liquid drains.
    void Finish();
    /// Back to an empty table for a new drink.
    void Clear();
    /// A topping that met the straw shrinks away. Anything else is left alone, and so is a topping already on its way.
    void DoAnimToppin(GameObject& obj);
    /// Takes a built object out of the drink and releases it. One that is gone already is no error.
    void ReleasGO(GameObject& go);

    /// The kitchen hides the table; a table whose build is still under way then stays hidden too.
    void HideTable();
    void ShowTable();
    /// Waits for there to be a table.
    Task<Ref<GameObject>> TablePos(CancellationToken token);

    void DeativeClick();
    void EnableClick();

    // For the creature and for tests.
    Ref<GameObject> Cup() const { return cup; }
    Ref<GameObject> Liquid() const { return liquid; }
    Ref<GameObject> Table() const { return table; }
    const std::vector<Ref<GameObject>>& Toppings() const { return listToppin; }
    Ref<GameObject> IdleStraw() const { return idleStraw; }
    Ref<GameObject> FinishStraw() const { return finishStraw; }

private:
    Task<> SpawnCup(TemplateRef asset);
    Task<> SpawnLiquid(TemplateRef asset);
    Task<> SpawnToppin(TemplateRef asset);
    Task<> SpawnTable(TemplateRef asset);
    Task<> SetBackGround(SpriteRef asset);
    /// Builds and saves the default cup when there is none to pour into.
    Task<> EnsureCup();
    void FindStrawAnchors();
    /// The topping that `obj` belongs to, if any.
    Ref<GameObject> ToppingOf(GameObject& obj) const;

    Ref<GameObject> cupParent;
    Ref<SpriteRenderer> bgRen;

    Ref<GameObject> cup;
    Ref<GameObject> mask;
    Ref<GameObject> liquid;
    Ref<Animator> anim;
    std::vector<Ref<GameObject>> listToppin;
    Ref<GameObject> table;
    Sprite bgSprite;
    Ref<GameObject> idleStraw;
    Ref<GameObject> finishStraw;
    /// Toppings that the straw is sucking up; each goes once.
    std::vector<Ref<GameObject>> sucking;
    bool tableHidden = false;
    /// Counts the clears, so that a build which lands after one is thrown away.
    int drink = 0;
};

}  // namespace slurpkin
