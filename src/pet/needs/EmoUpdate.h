#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Image;

/// The meter of one need on the home screen. While it is shown it drains the need live (the energy only with the
/// light on), and after a gain it rises to the new value before it drains on.
class EmoUpdate final : public Component {
public:
    static void Describe(Schema<EmoUpdate>& schema);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// A gain was saved.
    void UpdateEmo();
    void UpdateAngry() const;
    float GetCurrentFill() const;
    int Need() const { return building; }

private:
    void Draw();
    void Emptied() const;

    int building = 0;
    Ref<Image> fillImg;
    Sprite high;
    Sprite avg;
    Sprite low;
    float speed = 2;
    float reduceSpeed = 0;
    bool reduce = true;
    bool isUpdating = false;
    float currentY = 0;
};

}  // namespace slurpkin
