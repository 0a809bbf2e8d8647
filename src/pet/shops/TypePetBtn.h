#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Button;
class Image;
class Text;

/// A tab of the storage or of the dressing room. The selected one cannot be tapped.
class TypePetBtn final : public Component {
public:
    static void Describe(Schema<TypePetBtn>& schema);

    /// The tab takes the sprite's own size.
    void OnSelected(const Sprite& btnSprite) { SetLook(btnSprite, true); }
    void OnDeselected(const Sprite& btnSprite) { SetLook(btnSprite, false); }
    void SetSize(float x, float y) { Object().SetSize({x, y}); }

private:
    void SetLook(const Sprite& background, bool selected);

    Ref<Button> btn;
    Ref<Image> btnImg;
    Ref<Image> icoImg;
    Sprite selectIco;
    Ref<Text> text;
    // The label's colours.
    Color active;
    Color deAtive;
};

}  // namespace slurpkin
