#pragma once

#include <string_view>

#include "core/levels/LevelMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"

namespace slurpkin {

/// How a puzzle level helps a player who is stuck.
enum class HintType { Text, Image, NoHint, Other };

constexpr auto EnumNames(HintType /*type*/) {
    return std::to_array<std::string_view>({"Text", "Image", "NoHint", "Other"});
}

/// A puzzle level of the main mode: won as soon as a check finds it solved, lost with a groan and a retry.
class VolmiraLevelMap final : public LevelMap {
public:
    static void Describe(Schema<VolmiraLevelMap>& schema);

    /// What a level whose hint is `Other` shows instead.
    static inline Event<> OnShowHint;

    void SetUp(int newLevel) override;
    void Init() override;
    void Check() override;
    void Finish() override;
    void Lose() override;
    void ShowHint() override;

    /// Throws away the copy that was played.
    void Clean();
    void OnClean() { cleaning = true; }
    /// A second that counts down by the game's time.
    Task<> DoWait();

    HintType hintType = HintType::Text;
    Sprite hintSprite;
    bool cleaning = false;

private:
    Task<> DoLose();
};

}  // namespace slurpkin
