#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace slurpkin {

class Image;
class Text;

/// A day of the calendar: its number, whether it was done or missed, and a colour for how far its challenges went.
class DaySlot final : public Component {
public:
    static void Describe(Schema<DaySlot>& schema);

    /// `now` is the selected day: later days are greyed, as are those after the last login.
    void SetUp(DateTime time, DateTime now);
    Color GetColor(int progress) const;
    /// A missed day that was won back.
    void OnClaimed();
    void Hide();
    void OnClick();

    DateTime Time() const { return time; }

private:
    void ShowMarks(bool done, bool missed);

    Ref<Text> dayText;
    Ref<Image> bgProgress;
    Ref<GameObject> missingDay;
    Ref<GameObject> doneDay;
    Color activeCol;
    Color deActiveCol;
    Color pro1;
    Color pro2;
    Color pro3;
    Color pro4;
    DateTime time;
};

}  // namespace slurpkin
