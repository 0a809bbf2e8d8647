#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace slurpkin {

class LevelBtn;

/// One page of the level select: twelve levels, the first of them 12 × (page − 1) + 1.
class PageController final : public Component {
public:
    static void Describe(Schema<PageController>& schema);

    /// Fills the buttons with the page's levels of the level select's mode.
    void SetUp(int chapter);
    void Check() const override;
    /// Pops the buttons in.
    void Show();

    int chap = 0;

private:
    std::vector<Ref<LevelBtn>> listBtns;
};

}  // namespace slurpkin
