#pragma once

#include <vector>

#include "core/panels/NewPanel.h"
#include "engine/render/Sprite.h"
#include "platform/DateTime.h"

namespace slurpkin {

class DailyLevelController;
class Text;

/// Today's three challenge levels, with the time left until midnight brings new ones.
class DailyChallengePanel final : public NewPanel<DailyChallengePanel> {
public:
    static void Describe(Schema<DailyChallengePanel>& schema);

    void SetUp();
    void Update() override;
    void OnClickPlay(int level, std::vector<Sprite> sprites);
    void OnClickClose();
    void OnBack() override { OnClickClose(); }

private:
    void WriteCountdown();

    Ref<Text> countTime;
    std::vector<Ref<DailyLevelController>> levels;
    bool canClick = false;
    DateTime nextDay;
};

}  // namespace slurpkin
