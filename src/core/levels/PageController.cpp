/*
 * Gives twelve buttons the levels of one page and pops them in; the mode comes from the enclosing
 * SelectLevelPanel, which must have set it before it calls SetUp.
 */
#include "core/levels/PageController.h"

#include "core/levels/LevelBtn.h"
#include "core/levels/LevelPages.h"
#include "core/levels/SelectLevelPanel.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

namespace slurpkin {
namespace {

constexpr float kPopSeconds = 0.2f;

}  // namespace

SLURPKIN_COMPONENT(PageController);

void PageController::Describe(Schema<PageController>& schema) {
    schema.Field("listBtns", &PageController::listBtns);
}

void PageController::Check() const {
    // A thirteenth button would repeat the first level of the next page.
    if (listBtns.size() != pages::kLevelsPerPage) throw std::logic_error("a page holds twelve levels");
}

void PageController::SetUp(int chapter) {
    chap = chapter;
    const auto* panel = Object().GetInParent<SelectLevelPanel>();
    const GameMode mode = panel != nullptr ? panel->mode : GameMode::Mode0;
    // Page 3 starts at 3 × 12 + 0 - 11 = 25, and slot 11 ends it at 36.
    for (int i = 0; i < std::ssize(listBtns); ++i) listBtns[i]->SetUp(pages::LevelAt(chapter, i), mode);
}

void PageController::Show() {
    for (const Ref<LevelBtn>& button : listBtns) {
        // Starts from nothing each time, even where an earlier opening left the button at full
        // size.
        button->Object().SetLocalScale(0);
        Tweens::Scale(button->Object(), 1, kPopSeconds).SetEase(Ease::OutBack);
    }
}

}  // namespace slurpkin
