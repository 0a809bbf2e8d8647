#pragma once

#include "core/panels/NewPanel.h"

namespace slurpkin {

/// Stands in for a rewarded video while the device is offline.
class UINoInternetPanel final : public NewPanel<UINoInternetPanel> {
public:
    static void Describe(Schema<UINoInternetPanel>& schema);

    void SetUp();
    void Deactive() override;
};

}  // namespace slurpkin
