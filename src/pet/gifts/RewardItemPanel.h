#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/panels/NewPanel.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Image;
class Text;

/// One reward with its name and amount, or up to four pictures. Without a video action it only shows what the
/// opener grants; with one, its claim button asks for a video and the action runs after it.
class RewardItemPanel final : public NewPanel<RewardItemPanel> {
public:
    static void Describe(Schema<RewardItemPanel>& schema);

    void SetUp(const Sprite& icon, const std::string& name, int amount, std::function<void()> adAc = {},
               std::function<void()> closeAc = {});
    void SetUp(const std::vector<Sprite>& icons, const std::string& name, std::function<void()> adAc = {},
               std::function<void()> closeAc = {});

    void OnclickClaim();
    void WatchAD();
    void OnclickClose();
    void OnEndCloseAnim();

private:
    void Prepare(const std::string& name, std::function<void()> adAc, std::function<void()> closeAc);
    void Enter();

    Ref<GameObject> main;
    Ref<Image> mainIcon;
    Ref<Image> secondIcon;
    Ref<Image> thirdIcon;
    Ref<Image> fourthIcon;
    Ref<Text> amountText;
    Ref<Text> textName;
    Ref<GameObject> adsIcon;
    Ref<GameObject> btnClose;
    AudioClip rewardClip;
    bool canClick = false;
    std::function<void()> adAc;
    std::function<void()> closeAc;
};

}  // namespace slurpkin
