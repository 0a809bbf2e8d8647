/*
 * Animates a row of tabs from one choice to another, shrinking the old button while the new one
 * grows, then marks the new one as selected and tells the caller.
 */
#include "pet/shops/TabRow.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "pet/shops/TypePetBtn.h"

namespace slurpkin {

SLURPKIN_COMPONENT(TabRow);

void TabRow::Describe(Schema<TabRow>& schema) {
    schema.Field("tabBtns", &TabRow::tabBtns);
    schema.Field("selectTab", &TabRow::selectTab);
    schema.Field("unSelectTab", &TabRow::unSelectTab);
    schema.Field("moveTab", &TabRow::moveTab);
}

void TabRow::Switch(int from, int to, std::function<void()> done) {
    auto finish = [this, to, done = std::move(done)] {
        Select(to);
        done();
    };
    // A row that is not on screen skips the animation, so the caller's callback runs before Switch
    // returns.
    if (!Object().ActiveInHierarchy()) {
        finish();
        return;
    }
    const auto step = [this, from, to](float progress) {
        Resize(from, 1 - progress);
        // At progress 0.25 the old tab is 0.75 grown and the new one 0.25. When both are the same
        // tab, this second call wins and it ends fully grown.
        Resize(to, progress);
    };
    Tweens::Value(Object(), 0, 1, moveTab, step).OnComplete(std::move(finish));
}

void TabRow::Resize(int tab, float grown) const {
    const Vec2 size = sizeSmall + sizeDiff * grown;
    tabBtns.at(tab)->SetSize(size.x, size.y);
}

void TabRow::Select(int tab) const {
    // Every button is cleared first, the chosen one included, so the selection has to come last.
    for (const Ref<TypePetBtn>& button : tabBtns) button->OnDeselected(unSelectTab);
    tabBtns.at(tab)->OnSelected(selectTab);
}

}  // namespace slurpkin
