#pragma once

#include <vector>

#include "core/panels/NewPanel.h"

namespace slurpkin {

class Image;

/// The order of a daily challenge: who ordered and what. At the challenge's start it shows itself for a moment and
/// flies into the level's order button; the button opens it again, to be closed by hand.
class OrderPanel final : public NewPanel<OrderPanel> {
public:
    static void Describe(Schema<OrderPanel>& schema);

    void SetUp(bool isFirstShow);
    void OnClickClose();
    void DoClose();
    /// Lets the level's taps in again.
    void Deactive() override;
    void Close() override { NewPanel::Close(); }

private:
    Task<> AutoClose();

    float showTime = 2;
    Ref<GameObject> clostBtn;
    Ref<Image> iconMonster;
    std::vector<Ref<Image>> images;
    Ref<GameObject> content;
    float moveTime = 0.2f;
    bool canClick = false;
};

}  // namespace slurpkin
