#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace slurpkin {

class AudioSource;

/// The map of one puzzle level. Its first child is the map as drawn, kept switched off; each set-up plays on a fresh
/// copy of it, so that whatever the player moved starts over. The copy's first child holds what moves and its second
/// what stays put.
class LevelMap : public Component {
public:
    static void Describe(Schema<LevelMap>& schema);

    /// The pointer has moved a piece to `point` of the world.
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void ShowHint() {}
    virtual void Init() { isInit = true; }
    /// The asset check's, which a map does not need.
    using Component::Check;
    /// Asked whenever the player has done something that may solve the level.
    virtual void Check() {}
    virtual void Finish();
    virtual void Lose();
    virtual void SetUp(int newLevel);
    virtual void Show() { Active(); }

    void Active() { Object().SetActive(true); }
    void Deactive();
    void ResetPlaySFX() { canPlaySFX = true; }
    /// Replaces the spare copies of the map's two parts with fresh ones.
    void MakeClone();
    /// Builds the copy of the drawn map that is played. The drawn map is always the template of the copy.
    void Attach(const Ref<GameObject>& ignored);

    /// -1 until the map is set up for a level.
    int level = -1;
    Ref<GameObject> content;
    Ref<GameObject> tempMap;
    Ref<GameObject> cloneMap;
    Ref<GameObject> dynamicObj;
    Ref<GameObject> dynamicContent;
    Ref<GameObject> staticContent;
    Ref<GameObject> cloneDynamicObj;
    bool isAttached = false;
    Ref<LevelMap> next;
    Ref<AudioSource> ambienceSource;
    std::string hintStr;
    std::string finishStr;
    bool isWater = false;
    bool canPlaySFX = true;
    /// How many copies have been built, which names the next one.
    int t = 0;
    bool isInit = false;
    /// Set once the level is won or lost, so that neither happens twice in one set-up.
    bool isFinished = false;

protected:
    /// Takes the first child as the drawn map, if none is set, and switches it off.
    void FindTempMap();
    /// True the first time after a set-up; then the level is over.
    bool End();
};

}  // namespace slurpkin
