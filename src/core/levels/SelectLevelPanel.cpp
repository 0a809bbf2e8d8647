/*
 * Runs the level select on three PageControllers that are filled again after each turn. Next and
 * Previous move the chapter at once and start an animation; Done and then SetWait bring the pages
 * into line with it and allow the next turn. SwiftController reaches the same two methods for a
 * swipe. Closing normally keeps the object, so a later SetUp must reset the turn state and fill
 * everything again.
 */
#include "core/levels/SelectLevelPanel.h"

#include "core/kit/Click.h"
#include "core/kit/MyDebug.h"
#include "core/levels/LevelManager.h"
#include "core/levels/LevelPages.h"
#include "core/levels/PageController.h"
#include "core/levels/SwiftController.h"
#include "core/session/Controller.h"
#include "core/wallet/HeartPanel.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "pet/home/Home.h"

namespace slurpkin {
namespace {

constexpr float kCloseVolume = 0.5f;
constexpr std::string_view kToLeft = "ToLeft";
constexpr std::string_view kToRight = "ToRight";

// Indexes into listPages, in the order in which the pages lie side by side.
enum Page { kPrevious, kMiddle, kNext };

}  // namespace

SLURPKIN_COMPONENT(SelectLevelPanel);

void SelectLevelPanel::Describe(Schema<SelectLevelPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("sController", &SelectLevelPanel::sController);
    schema.Field("listPages", &SelectLevelPanel::listPages);
    schema.Field("chapterTmp", &SelectLevelPanel::chapterTmp);
    schema.Field("levelPlayTmp", &SelectLevelPanel::levelPlayTmp);
    schema.Field("anim", &SelectLevelPanel::anim);
    schema.Action("OnClickNext", &SelectLevelPanel::OnClickNext);
    schema.Action("OnClickPrevious", &SelectLevelPanel::OnClickPrevious);
    schema.Action("OnClickHome", &SelectLevelPanel::OnClickHome);
    schema.Action("OnClickPlayBtn", &SelectLevelPanel::OnClickPlayBtn);
    schema.Action("ToShop", &SelectLevelPanel::ToShop);
    schema.Action("Done", &SelectLevelPanel::Done);
    schema.Action("SetWait", &SelectLevelPanel::SetWait);
}

void SelectLevelPanel::SetUp(GameMode m) {
    // The pages are always those of the main mode.
    totalChap = pages::PageCount(LevelManager::GetTotalLevel(GameMode::Mode0));
    sController->isClick = false;
    isWaitting = false;
    // Set before the pages are filled, because they read the mode from this panel.
    mode = m;

    currentLevel = LevelManager::ReachedLevel();
    chapter = pages::PageOf(currentLevel, totalChap);
    MyDebug::Log(std::to_string(chapter) + "Chapppp");
    SetUpChap();

    listPages[kPrevious]->SetUp(prevChap);
    listPages[kMiddle]->SetUp(chapter);
    listPages[kNext]->SetUp(nextChap);
    // Active and not Show, which would play the opening sound a second time.
    Active();
    for (const Ref<PageController>& page : listPages) page->Show();
    PlaySound(SFX::popUpOpen);
}

bool SelectLevelPanel::IsTurning() const {
    // The flags fall in Done and isWaitting falls in SetWait, so a new turn has to wait for both
    // steps.
    return isWaitting || anim->GetBool(std::string(kToLeft)) || anim->GetBool(std::string(kToRight));
}

void SelectLevelPanel::Next() {
    MyDebug::Log("Next");
    if (IsTurning()) return;
    isWaitting = true;
    // Has to come before SetInfo, which overwrites nextChap. With 4 pages, a turn from 3 makes the
    // chapter 4 and its neighbours 3 and 1.
    chapter = nextChap;
    SetInfo();
    ToLeft();
}

void SelectLevelPanel::Previous() {
    MyDebug::Log("Previous");
    if (IsTurning()) return;
    isWaitting = true;
    chapter = prevChap;
    SetInfo();
    ToRight();
}

void SelectLevelPanel::OnClickNext() {
    // The click sounds even when a turn under way makes Next do nothing. A swipe calls Next
    // directly and makes no click.
    Next();
    PlaySound(SFX::clickSFX);
}

void SelectLevelPanel::OnClickPrevious() {
    Previous();
    PlaySound(SFX::clickSFX);
}

void SelectLevelPanel::Done() {
    anim->SetBool(std::string(kToLeft), false);
    anim->SetBool(std::string(kToRight), false);
    // The side pages keep their old numbers here. After a turn from 3 to 4 the page on the right
    // already holds 4, and now the middle one does too.
    listPages[kMiddle]->SetUp(chapter);
}

void SelectLevelPanel::SetWait() {
    isWaitting = false;
    listPages[kPrevious]->SetUp(prevChap);
    listPages[kNext]->SetUp(nextChap);
}

void SelectLevelPanel::SetInfo() {
    prevChap = pages::PreviousPage(chapter, totalChap);
    nextChap = pages::NextPage(chapter, totalChap);
    chapterTmp->SetText(Localization::Get("/Common/Page") + " " + std::to_string(chapter));
}

void SelectLevelPanel::SetUpChap() {
    SetInfo();
    levelPlayTmp->SetText(Localization::Get("/Common/LevelText") + " " + std::to_string(currentLevel));
}

void SelectLevelPanel::OnClickPlayBtn() {
    PlaySound(SFX::homeClick);
    // Without a life the level select stays open and no level starts.
    if (HeartPanel::OpenIfOutOfLives()) return;
    // Plays the highest level reached in the main mode, whichever page has been turned to.
    Controller::Instance->PlayChallenge(currentLevel, GameMode::Mode0, false);
    Close();
}

void SelectLevelPanel::OnClickHome() {
    PlaySound(SFX::clickSFX);
    if (Home::Instance) {
        Home::Instance->SetUp();
        Home::Instance->Show();
    }
    Deactive();
}

void SelectLevelPanel::Close() {
    PlaySound(SFX::popUpClose, kCloseVolume);
    LeaveBackStack();
    Deactive();
}

void SelectLevelPanel::ToShop() {
    PlaySound(SFX::clickSFX);
    Deactive();
}

// While this is the current instance, it is hidden without the release that NewPanel does:
// hidePanel does not run, and Instance goes on pointing here.
void SelectLevelPanel::Deactive() {
    // A newer level select has taken this one's place: this one goes for good.
    if (Instance.Get() != this) return NewPanel::Deactive();
    // Switched off, it is no longer what the back button closes.
    LeaveBackStack();
    Object().SetActive(false);
}

void SelectLevelPanel::ToLeft() {
    anim->SetBool(std::string(kToLeft), true);
}

void SelectLevelPanel::ToRight() {
    anim->SetBool(std::string(kToRight), true);
}

}  // namespace slurpkin
