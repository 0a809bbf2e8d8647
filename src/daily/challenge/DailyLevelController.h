#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace slurpkin {

class Image;
class Text;

/// A row of the challenge list, also shown in the result: the level, its character and its order, and a play button
/// while it is not done. The order's pictures come in one a frame.
class DailyLevelController final : public Component {
public:
    static void Describe(Schema<DailyLevelController>& schema);

    void SetUp(int level);
    void SetSprite();
    void OnClickLevel();
    void OnDestroy() override { source.Cancel(); }

private:
    Task<> SetSprite(CancellationToken token);

    Ref<Text> text;
    Ref<GameObject> doneObj;
    Ref<GameObject> playBtn;
    Ref<Image> icon;
    std::vector<Ref<Image>> images;
    int level = 0;
    CancellationSource source;
};

}  // namespace slurpkin
