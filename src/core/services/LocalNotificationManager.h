#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace slurpkin {

/// Brings the player back. Each time the app goes to the background it replaces the schedule with a fresh series of
/// reminders, from two hours to four weeks ahead.
class LocalNotificationManager final : public Component {
public:
    static inline Ref<LocalNotificationManager> Instance;
    static void Describe(Schema<LocalNotificationManager>& schema);

    void Check() const override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void Init() const {}
    void CreateChannel();
    void SetNotification() const;
    /// A reminder that would fire in the night waits until after ten in the morning.
    void Set(int id, TimeSpan delay, const std::string& title, const std::string& message, int type = 0) const;
    /// The platform can only cancel them all.
    void Cancel(int id) const;
    void CancelAll() const { Cancel(0); }

    /// Switches the reminders off.
    bool isAd = false;

private:
    std::vector<std::string> DecoratedBodies() const;

    /// A title belongs with the text of the same index.
    std::vector<std::string> notiTitleTexts;
    std::vector<std::string> notiTexts;
    std::vector<std::string> notiDailyTexts;
    std::vector<std::string> notiEnergyTexts;
    std::string notiRewardText;
    std::string notiEnergyText;
    bool isInitChannel = false;
};

}  // namespace slurpkin
