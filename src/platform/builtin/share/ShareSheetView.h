#pragma once

#include <optional>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;
class Image;

/// The built-in share sheet on screen: the picture, and a choice between saving it and cancelling.
class ShareSheetView final : public Component {
public:
    static void Describe(Schema<ShareSheetView>& schema);

    /// Whether the player chose to save it, once the sheet has left the screen.
    Task<bool> Ask(Picture picture);
    void OnClickSave() { save = save.value_or(true); }
    void OnClickCancel() { save = save.value_or(false); }

private:
    Ref<Animator> animator;
    Ref<Image> preview;
    std::optional<bool> save;
};

}  // namespace slurpkin
