#pragma once

#include "core/panels/NewPanel.h"

namespace slurpkin {

class Image;
class TableListUIController;

/// The kitchen's level list beside the creature. A slot starts its level; the other buttons lead back to the drinks
/// and to the pause or settings.
class SelectKitchenLevelPanel final : public NewPanel<SelectKitchenLevelPanel> {
public:
    static void Describe(Schema<SelectKitchenLevelPanel>& schema);

    void SetUp();
    void OnClickSlot(int level);
    void ShowTut();
    void OnClickList();
    void OnClickPause();
    bool CanClick() const { return canClick; }

private:
    Ref<TableListUIController> tableCtrl;
    Ref<GameObject> filter;
    Ref<Image> settingImg;
    bool canClick = false;
};

}  // namespace slurpkin
