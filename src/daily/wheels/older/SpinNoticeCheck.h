#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// The dot on a button of the wheel of lanes: on while a free spin waits.
class SpinNoticeCheck final : public Component {
public:
    static void Describe(Schema<SpinNoticeCheck>& schema);

    void OnEnable() override;

private:
    Ref<GameObject> noticeObj;
};

}  // namespace slurpkin
