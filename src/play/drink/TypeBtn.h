#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Image;
class ListController;

/// One category tab of the drink level. It has three looks: plain (not reached yet), selecting (the tab being
/// chosen from) and done (reached, or its choice made).
class TypeBtn final : public Component {
public:
    static void Describe(Schema<TypeBtn>& schema);

    /// Does nothing while the level blocks taps.
    void OnClick(Ref<ListController> list) const;

    void OnDeSeclect();
    void OnSelect(const Sprite& sprite);
    void OnDone(const Sprite& sprite);

    /// It shows the selecting or the done look.
    bool isReady() const;
    int GetID() const { return typeId; }

    /// The item type, a `TypeItems` number.
    int typeId = 0;

private:
    void SetLook(const Sprite& sprite, bool selecting, bool done);

    Ref<Image> icon;
    Ref<GameObject> name;
    Ref<GameObject> doneIcon;
};

}  // namespace slurpkin
