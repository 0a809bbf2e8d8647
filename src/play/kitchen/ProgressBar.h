#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Image;

/// One step mark of the kitchen panel's row: still to come, being picked, or done.
class ProgressBar final : public Component {
public:
    static void Describe(Schema<ProgressBar>& schema);

    void SetEnable();
    void SetDisable();
    void SetOnSelect(const Sprite& sprite);
    void SetOnDone(const Sprite& sprite);

private:
    Ref<Image> main;
};

}  // namespace slurpkin
