#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class Text;

/// A debugging aid: shows the smoothed frame rate. Put the template core/kit/Showfps on a canvas to see it.
class Showfps final : public Component {
public:
    static void Describe(Schema<Showfps>& schema);

    void Update() override;

private:
    Ref<Text> text;
    float deltaTime = 0;
};

}  // namespace slurpkin
