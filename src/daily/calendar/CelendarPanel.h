#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/panels/NewPanel.h"
#include "engine/render/Sprite.h"
#include "platform/DateTime.h"

namespace slurpkin {

class Animator;
class Button;
class DaySlot;
class EffectTicketController;
class Image;
class Text;

/// The month of the daily challenge: each day done, missed or untouched, coloured by how far it went. The player
/// picks a day, plays today's challenges, wins a missed day back for a video, and claims three presents as the
/// streak of done days reaches 1, 3 and 7.
class CelendarPanel final : public NewPanel<CelendarPanel> {
public:
    static void Describe(Schema<CelendarPanel>& schema);

    /// The streak that each present needs.
    static constexpr std::array<int, 3> kPresentStreak = {1, 3, 7};
    static constexpr int kFullStreak = 7;
    /// "3 boxs unsolved!" and so on.
    static std::string BoxText(int streak);
    /// "March" for 3.
    static std::string MonthName(int month);
    /// "March, 2026".
    static std::string MonthTitle(DateTime month);

    /// Every caller passes false; the flag changes nothing.
    void SetUp(bool isStart);
    void SetCanClick(bool state) { canClick = state; }
    void OnBack() override { OnClickHome(); }

    void SetCelendarMonth(DateTime date);
    void DoOnShowMonth(DateTime month) { SetCelendarMonth(month); }
    void NextMonth();
    void PreviousMonth();
    void SetCurrentProgress();
    void SetStreak(int streak);
    void SetUpPrize(int streak);
    void UpdateStreak();
    void SetCurrentDay(int index);
    void DoOnClickDate(DateTime date);
    void SetUpButton(DateTime date);

    void OnClickPlay();
    void OnClickHome();
    void OnClickReClaim();
    void DoReClaim();
    void OnClickPresent(int present);
    void DoClickPresent(int present);

private:
    /// A streak present's parts, gathered from the named fields.
    struct Present {
        Ref<Image>& image;
        Sprite& closed;
        Sprite& open;
        Sprite& claimed;
        Ref<Button>& button;
        Ref<Animator>& box;
    };
    Present PresentAt(int present);
    Task<> DoWaitToLoadSprite();
    static float StreakFill(int streak);

    Ref<Text> dayText;
    Ref<Text> currentDayText;
    Ref<Text> doneStreakText;
    Ref<Text> boxText;
    Ref<Image> fillBar;
    std::vector<Ref<Image>> pinsImg;
    Sprite donePin;
    Sprite unDonePin;
    Ref<Image> present1, present2, present3;
    Sprite ps1, psOpen1, psClaimed1;
    Sprite ps2, psOpen2, psClaimed2;
    Sprite ps3, psOpen3, psClaimed3;
    Ref<Button> psBtn1, psBtn2, psBtn3;
    Ref<Animator> box1, box2, box3;
    Ref<GameObject> btnPlay;
    Ref<GameObject> btnReClaim;
    Ref<Button> playBtn;
    std::vector<Ref<GameObject>> emptyDays;
    std::vector<Ref<DaySlot>> slots;
    Ref<GameObject> currentDay;
    Ref<GameObject> panel;
    Ref<EffectTicketController> effectCtrl;

    DateTime showingMonth;
    DateTime showingDate;
    bool canClick = false;
};

}  // namespace slurpkin
