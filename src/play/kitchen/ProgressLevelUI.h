#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace slurpkin {

/// A level's progress marks: one picture for each of its results, shown once that result has been found. They lie
/// over the level's icon, in the kitchen's progress on the result panel and in the level list.
class ProgressLevelUI final : public Component {
public:
    static void Describe(Schema<ProgressLevelUI>& schema);

    /// Shows the marks of the results found. The result `assetID` of this finish stays hidden while it is new
    /// (`isUnlocked`), to appear when its picture arrives. `isIcon` places the marks over a list slot's icon.
    void SetUp(int level, int assetID, bool isUnlocked, bool isIcon);
    void ShowProgress(int id);
    /// Where mark `id` is in the world; the origin for a mark that does not exist.
    Vec2 GetProgressPos(int id) const;
    void Hide();
    int Count() const { return static_cast<int>(items.size()); }

private:
    std::vector<Ref<GameObject>> items;
    Vec2 iconPosition{0};
    Vec2 iconScale{1};
};

}  // namespace slurpkin
