#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class TypePetBtn;

/// A row of tabs in which the selected one is the larger.
class TabRow final : public Component {
public:
    static void Describe(Schema<TabRow>& schema);

    /// Shrinks one tab while the other grows, then calls `done`. A row that is not shown yet switches at once.
    void Switch(int from, int to, std::function<void()> done);

private:
    void Resize(int tab, float grown) const;
    void Select(int tab) const;

    std::vector<Ref<TypePetBtn>> tabBtns;
    Sprite selectTab;
    Sprite unSelectTab;
    /// Seconds.
    float moveTab = 0.07f;
    Vec2 sizeSmall{182, 94};
    Vec2 sizeDiff{109, 10};
};

}  // namespace slurpkin
