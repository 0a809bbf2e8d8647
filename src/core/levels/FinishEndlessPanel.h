#pragma once

#include <string>

#include "core/panels/Panel.h"

namespace slurpkin {

class Text;

/// Tells that a mode has no more levels. Closing it starts a drink.
class FinishEndlessPanel final : public Panel {
public:
    static inline Ref<FinishEndlessPanel> Instance;
    static void Describe(Schema<FinishEndlessPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(const std::string& message);
    void Close() override;

private:
    Ref<Text> messageText;
};

}  // namespace slurpkin
