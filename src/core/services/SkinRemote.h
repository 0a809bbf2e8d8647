#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// Swaps the picture of its object, on the canvas or in the world, for the Halloween or Christmas one while that
/// season is switched on. Christmas wins over Halloween.
class SkinRemote final : public Component {
public:
    static void Describe(Schema<SkinRemote>& schema);

    void Awake() override;
    void SetHalloween() const;
    void SetNoel() const;

private:
    Task<> BlendToNoelOnceFetched();
    void Replace(const Sprite& sprite) const;
    void Blend(float amount) const;

    Sprite replaceSkin;
    Sprite replaceSkinNoel;
    bool setNativeSize = false;
    /// For a picture that is up before this start's remote values are: it fades to Christmas once they are known.
    bool waitForFirebase = false;
};

}  // namespace slurpkin
