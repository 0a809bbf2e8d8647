#pragma once

#include <string>

#include "core/panels/Panel.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Image;
class Text;

/// A puzzle level's hint: a line of text or a picture. The level's taps wait until it has gone.
class HintPanel final : public Panel {
public:
    static inline Ref<HintPanel> Instance;
    static void Describe(Schema<HintPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(const std::string& message, bool keepBackOff);
    void SetUp(const Sprite& hintSprite, bool keepBackOff);
    void Deactive() override;

private:
    void Open(bool keepBackOff);
    /// Gives the taps back a moment after the panel has gone, so that the tap that closed it reaches nothing else.
    static Task<> ChangeCanTap();

    Ref<Text> messageText;
    Ref<Image> hintImg;
};

}  // namespace slurpkin
