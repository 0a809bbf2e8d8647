#pragma once

#include <string>

#include "core/panels/NewPanel.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Button;
class Image;
class Text;

/// Short of gems: 25 gems for one video, or a drink level to play. Opened from the angry pet's panel it has no video
/// and leads back to that panel.
class DIYModePanel final : public NewPanel<DIYModePanel> {
public:
    static void Describe(Schema<DIYModePanel>& schema);
    static constexpr int kVideoGems = 25;

    void SetUp(const std::string& text, bool closeToCoolDown, Panel* opener);

    void OnClickWatchAd();
    void OnClickDIY();
    void OnClickClose();
    void OnReward();
    void FireEvent() const;
    /// What the video's reward is reported as, by the screen that ran short; empty for none.
    std::string EventName() const;

private:
    Ref<Text> mess;
    /// The ribbon's title, which the cool-down's form changes: a pet still calming down is no shortage of gems.
    Ref<Text> titleText;
    std::string coolDownTitle;
    /// Its picture, which the cool-down's form shows cross rather than as a gem.
    Ref<Image> iconImg;
    Sprite coolDownIcon;
    Ref<Button> adBtn;
    Ref<GameObject> content;
    Vec2 coolDownSize{825, 1190};
    bool canClick = false;
    bool isCoolDown = false;
    Ref<Panel> panel;
};

}  // namespace slurpkin
