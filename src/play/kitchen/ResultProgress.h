#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;
class Image;
class ProgressLevelUI;
class Text;
struct LevelLeftRight;

/// The kitchen's progress on the result panel: the level's number and icon, its marks, and a bar of the results found.
/// It starts large over the panel, fills when the flown result arrives, and then either shrinks to its place and lets
/// the panel's content in, or opens the prize of a level that this finish has completed.
///
/// The kitchen has saved the result before the panel opened; this only shows it.
class ResultProgress final : public Component {
public:
    static void Describe(Schema<ResultProgress>& schema);

    /// `plusProgress` is 1 for a result found for the first time; `assetID` is the result.
    void SetUp(int level, int plusProgress, int assetID);
    void SetProgress(int plusProgress);
    /// The flown result has arrived.
    void ShowProgressItem();
    /// Where the result's mark is in the world; the origin without marks.
    Vec2 GetProgressItemPos() const;
    /// For a drink's result.
    void Hide();
    void Close();

    bool ShowsUnlock() const { return showUnlock; }

private:
    /// The level's own icon once it was done before this finish, else its locked one.
    Task<> SetIcon(bool isUnlocked, bool wasDone);
    Task<> ShowUnlockPopUp();
    void OnBarFull();

    Ref<Image> icon;
    Ref<Image> fillBar;
    Ref<Text> levelText;
    Ref<Text> percentText;
    Ref<Animator> anim;
    float waitShowProgress = 1;
    float h = 0;

    int level = 0;
    int assetID = 0;
    const LevelLeftRight* data = nullptr;
    bool isUnlocked = false;
    float total = 0;
    float nextProgress = 0;
    float nextFill = 0;
    bool showUnlock = false;
    Ref<ProgressLevelUI> proData;
    Ref<GameObject> marks;
    Sprite iconSprite;
};

}  // namespace slurpkin
