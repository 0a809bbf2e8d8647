/*
 * Presents one reward or up to four pictures, with an optional video to earn it. Both SetUp forms
 * go through Prepare, which stores the actions and resets the view, then fill in the pictures and
 * call Enter, which animates the panel in and only then accepts clicks. Whether a video action was
 * given decides the rest: with one, claiming goes through WatchAD and a close button is shown;
 * without one, claiming simply closes.
 */
#include "pet/gifts/RewardItemPanel.h"

#include <utility>

#include "core/kit/Click.h"
#include "core/services/GrantAfterVideo.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slurpkin {
namespace {

constexpr float kClipDelay = 0.2f;
constexpr Vec2 kEntryFrom{0, -150};
constexpr float kEntryScale = 1.5f;
constexpr float kEntrySeconds = 0.3f;
constexpr float kShrinkSeconds = 0.1f;

}  // namespace

SLURPKIN_COMPONENT(RewardItemPanel);

void RewardItemPanel::Describe(Schema<RewardItemPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("main", &RewardItemPanel::main);
    schema.Field("mainIcon", &RewardItemPanel::mainIcon);
    schema.Field("secondIcon", &RewardItemPanel::secondIcon);
    schema.Field("thirdIcon", &RewardItemPanel::thirdIcon);
    schema.Field("fourthIcon", &RewardItemPanel::fourthIcon);
    schema.Field("amountText", &RewardItemPanel::amountText);
    schema.Field("textName", &RewardItemPanel::textName);
    schema.Field("adsIcon", &RewardItemPanel::adsIcon);
    schema.Field("btnClose", &RewardItemPanel::btnClose);
    schema.Field("rewardClip", &RewardItemPanel::rewardClip);
    schema.Action("OnclickClaim", &RewardItemPanel::OnclickClaim);
    schema.Action("OnclickClose", &RewardItemPanel::OnclickClose);
    schema.Action("OnEndCloseAnim", &RewardItemPanel::OnEndCloseAnim);
}

// Runs before the pictures are set, since it hides the three extra ones and moves the panel to its
// starting offset and size. The video and closed actions replace those of an earlier opening, even
// when they are empty.
void RewardItemPanel::Prepare(const std::string& name, std::function<void()> video, std::function<void()> closed) {
    adAc = std::move(video);
    closeAc = std::move(closed);
    // This icon is also the switch that OnclickClaim reads to choose between the video and a plain
    // close.
    adsIcon->SetActive(adAc != nullptr);
    SoundManager::Instance->PlaySFX(rewardClip, 1, kClipDelay);
    for (const Ref<Image>& extra : {secondIcon, thirdIcon, fourthIcon}) extra->Object().SetActive(false);
    main->SetLocalPosition(kEntryFrom);
    main->SetLocalScale(kEntryScale);
    textName->SetText(name);
    // The label's parent is switched, so an empty name removes the whole name plate and not just
    // its text.
    textName->Object().Parent()->SetActive(!name.empty());
    // Without a video there is nothing to decline, so claiming is the only button left.
    btnClose->SetActive(adAc != nullptr);
}

void RewardItemPanel::SetUp(const Sprite& icon, const std::string& name, int amount, std::function<void()> video,
                            std::function<void()> closed) {
    Prepare(name, std::move(video), std::move(closed));
    mainIcon->sprite = icon;
    // Amounts of 0 and 1 show no number; 2 is the first that does.
    amountText->Object().SetActive(amount > 1);
    amountText->SetText(amount);
    Enter();
}

void RewardItemPanel::SetUp(const std::vector<Sprite>& icons, const std::string& name, std::function<void()> video,
                            std::function<void()> closed) {
    Prepare(name, std::move(video), std::move(closed));
    const Ref<Image> places[] = {mainIcon, secondIcon, thirdIcon, fourthIcon};
    // Stops at the shorter of the two lists: two sprites leave the third and fourth places hidden
    // by Prepare, and a fifth sprite is ignored.
    for (size_t i = 0; i < icons.size() && i < std::size(places); ++i) {
        places[i]->sprite = icons[i];
        places[i]->Object().SetActive(true);
    }
    amountText->Object().SetActive(false);
    Enter();
}

// Clicks stay blocked until the entry has finished. Both tweens last 0.3 seconds, so the end of
// the scaling also marks the end of the move.
void RewardItemPanel::Enter() {
    canClick = false;
    Show();
    Tweens::MoveLocal(*main, Vec2{0}, kEntrySeconds).SetEase(Ease::OutBack);
    Tweens::Scale(*main, 1, kEntrySeconds).SetEase(Ease::OutBack).OnComplete([this] { canClick = true; });
}

void RewardItemPanel::OnclickClaim() {
    // Click has to leave canClick set here, because the video's callback tests it before closing.
    if (!Click(canClick)) return;
    if (adsIcon->ActiveSelf()) return WatchAD();
    canClick = false;
    Close();
}

// The action is copied into the callback, so a later SetUp that replaces adAc does not change what
// this video pays.
void RewardItemPanel::WatchAD() {
    // The grant holds the action itself: it is paid even if the panel has gone when the video ends.
    GrantAfterVideo([self = Ref(this), grant = adAc] {
        if (grant) grant();
        // If the panel was closed while the video was pending, canClick is already false and a
        // second Close is avoided.
        if (self && self->canClick) {
            self->canClick = false;
            self->Close();
        }
    });
}

void RewardItemPanel::OnclickClose() {
    if (!ClickOnce(canClick)) return;
    // The closed action runs before Close and only from this button, so it tells a declined offer
    // from a claimed one.
    if (closeAc) closeAc();
    Close();
}

void RewardItemPanel::OnEndCloseAnim() {
    // Deactive waits for the 0.1 second shrink; called at once, it would hide the panel before the
    // shrink could be seen.
    Tweens::Scale(*main, 0, kShrinkSeconds).SetEase(Ease::InQuart).OnComplete([this] { Deactive(); });
}

}  // namespace slurpkin
