#pragma once

#include "core/dialogs/SettingsDialog.h"

namespace slurpkin {

/// The settings as a level opens them.
class PausePanel final : public NewPanel<PausePanel, SettingsDialog> {
public:
    void SetUp() override;
    void ToHome() override;

private:
    bool canClick = false;
};

}  // namespace slurpkin
