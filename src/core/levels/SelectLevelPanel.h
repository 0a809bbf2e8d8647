#pragma once

#include <array>

#include "core/panels/NewPanel.h"
#include "core/saved/GameMode.h"

namespace slurpkin {

class Animator;
class PageController;
class SwiftController;
class Text;

/// The level select of the main mode: three pages side by side, the middle one shown, turned by the arrows or a swipe
/// and wrapping around from the last page to the first. Closing only switches it off, so that it opens again as it was.
class SelectLevelPanel final : public NewPanel<SelectLevelPanel> {
public:
    static void Describe(Schema<SelectLevelPanel>& schema);

    /// Opens on the page of the highest level reached.
    void SetUp(GameMode m);

    /// Turn a page, unless a turn is under way.
    void Next();
    void Previous();
    void OnClickNext();
    void OnClickPrevious();
    /// The end of a turn: first the middle page takes the new number, then the pages beside it follow.
    void Done();
    void SetWait();
    void SetInfo();
    void SetUpChap();

    void OnClickPlayBtn();
    void OnClickHome();
    void ToShop();
    void Close() override;
    void Deactive() override;
    void ToLeft();
    void ToRight();

    GameMode mode = GameMode::Mode0;
    int prevChap = 1;
    int chapter = 1;
    int nextChap = 1;
    int totalChap = 1;
    /// A turn is under way.
    bool isWaitting = false;
    int currentLevel = 1;

private:
    bool IsTurning() const;

    Ref<SwiftController> sController;
    std::array<Ref<PageController>, 3> listPages;
    Ref<Text> chapterTmp;
    Ref<Text> levelPlayTmp;
    Ref<Animator> anim;
};

}  // namespace slurpkin
