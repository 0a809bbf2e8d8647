/*
 * Sets the notice object's visibility each time the component is enabled; nothing here updates it
 * between one enabling and the next.
 */
#include "daily/wheels/older/SpinNoticeCheck.h"

#include "daily/wheels/older/SpinPanel.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(SpinNoticeCheck);

void SpinNoticeCheck::Describe(Schema<SpinNoticeCheck>& schema) {
    schema.Field("noticeObj", &SpinNoticeCheck::noticeObj);
}

void SpinNoticeCheck::OnEnable() {
    noticeObj->SetActive(SpinPanel::IsFreeSpinReady());
}

}  // namespace slurpkin
