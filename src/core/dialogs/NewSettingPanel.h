#pragma once

#include "core/dialogs/SettingsDialog.h"

namespace slurpkin {

/// The settings, as the home opens them, and the levels too while the pause panel is switched off.
class NewSettingPanel final : public NewPanel<NewSettingPanel, SettingsDialog> {
public:
    void SetUp() override;
    void ToHome() override;
};

}  // namespace slurpkin
