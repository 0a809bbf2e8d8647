#pragma once

#include "core/panels/Panel.h"

namespace slurpkin {

class Text;

/// Asks whether the player really wants to leave.
class QuitPanel final : public Panel {
public:
    static inline Ref<QuitPanel> Instance;
    static void Describe(Schema<QuitPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp() {}
    void Quit();

private:
    Ref<Text> messageText;
};

}  // namespace slurpkin
