#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class HomePet;
class SpriteRenderer;

/// The potion that stands in the room while the house offers one.
class EnergyBtn final : public Component {
public:
    static void Describe(Schema<EnergyBtn>& schema);

    void Awake() override;
    void SetMainIcon(const Sprite& sprite, int id);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    bool isActive() const { return Object().ActiveInHierarchy(); }

private:
    Ref<HomePet> home;
    Ref<SpriteRenderer> mainIcon;
};

}  // namespace slurpkin
