#pragma once

#include "core/saved/GameMode.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Text;

/// One level on a page of the level select: done, the one to play next, or locked.
class LevelBtn final : public Component {
public:
    enum class State { Done, Current, Locked };

    static void Describe(Schema<LevelBtn>& schema);

    /// How a level stands when the player has reached `reached` of the main mode.
    static State StateOf(int level, GameMode mode, int reached);

    /// Hides the button when the mode has no such level.
    void SetUp(int newLevel, GameMode newMode);
    void OnClick();

    bool isLock = false;
    bool isBoss = false;
    int level = 0;
    GameMode mode = GameMode::Mode0;

private:
    Ref<Text> levelDoneTmp;
    Ref<Text> levelCurrentTmp;
    Ref<GameObject> currentObj;
    Ref<GameObject> doneObj;
    Ref<GameObject> lockObj;
    /// The crown of every twelfth level.
    Ref<GameObject> bossObj;
};

}  // namespace slurpkin
