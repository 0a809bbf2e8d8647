#pragma once

#include "core/data/DataItems.h"
#include "core/kit/ButtonPool.h"
#include "core/kit/GridFill.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Canvas;
class Slot;

/// The kitchen's level list: one slot for each level, made as they are first needed and shown one after another.
class TableListUIController final : public Component {
public:
    static void Describe(Schema<TableListUIController>& schema);

    void SetUp() { Show(); }
    /// Fills the list, starting over a filling that is under way.
    void Show();
    void HideList();
    void Hide();
    void Close() { Hide(); }
    bool isActived() const;
    /// A filling is under way.
    bool isSpawning() const { return fill.IsSpawning(); }
    /// Lifts the first slot above the tutorial's dimmer, where it stays tappable and beckons.
    void ShowTut();
    void HideTut();
    void OnDisable() override { fill.Cancel(); }
    const std::vector<Ref<Slot>>& Slots() const { return slots.All(); }

private:
    Task<> SpawnListItem(CancellationToken token);

    Ref<GameObject> content;
    Ref<GameObject> tableUI;
    TemplateRef asset;
    AnimatorRef ctrl;

    ButtonPool<Slot> slots;
    GridFill fill;
    /// The pieces that lift the first slot while it is highlighted.
    Ref<Canvas> tutC;
    Ref<Animator> animTut;
};

}  // namespace slurpkin
