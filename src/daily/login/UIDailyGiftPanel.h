#pragma once

#include "core/panels/Panel.h"
#include "platform/DateTime.h"

namespace slurpkin {

class Button;
class Text;

/// The popup of the seven-day gift, a panel of the main scene. While today's gift is taken it counts down to
/// midnight, when the next one can be claimed.
class UIDailyGiftPanel final : public Panel {
public:
    static inline Ref<UIDailyGiftPanel> Instance;
    static void Describe(Schema<UIDailyGiftPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp();
    /// Back to the home, which had been put away when the popup opened.
    void ToHome();
    void ToShop();
    void OnBack() override { ToHome(); }

    /// Starts the countdown, or starts it over.
    void StartTimer();
    bool IsActiveInHierarchy() const { return Object().ActiveInHierarchy(); }

private:
    Task<> UpdateTimer();

    Ref<Text> countdownText;
    Ref<Text> claimText;
    Ref<Text> notiText;
    Ref<Button> claimBtn;
    DateTime nextDay;
    TimeSpan countdown;
    Routine timer;
};

}  // namespace slurpkin
