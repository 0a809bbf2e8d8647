#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace slurpkin {

class Text;

/// Shows the lives and, while some are missing, the time until the next.
class HeartIcon final : public Component {
public:
    static void Describe(Schema<HeartIcon>& schema);

    void Start() override;
    void OnEnable() override;

    void OnUpdate(int totalHeart);
    void OnUpdateTime(TimeSpan span);
    void OnClick() { onClick(); }

private:
    Ref<Text> amountText;
    Ref<Text> timeText;
    Ref<GameObject> timePanel;
    Ref<GameObject> moreIcon;
    Action onClick;
};

}  // namespace slurpkin
