/*
 * Keeps the drawn map as a template, builds the played copy from it and records when the level is
 * over. Attach has FindTempMap supply the template, clones it and looks up the copy's two parts;
 * MakeClone can then make spares from the result. Finish and Lose share End, so whichever comes
 * second does nothing.
 */
#include "core/levels/LevelMap.h"

#include <utility>

#include "core/kit/MyDebug.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

constexpr std::string_view kDynamicName = "Dynamic";

/// The child at `index`, or null.
GameObject* ChildOrNull(const GameObject& object, int index) {
    return index < object.ChildCount() ? &object.Child(index) : nullptr;
}

}  // namespace

SLURPKIN_COMPONENT(LevelMap);

void LevelMap::Describe(Schema<LevelMap>& schema) {
    schema.Optional("tempMap", &LevelMap::tempMap);
    schema.Optional("next", &LevelMap::next);
    schema.Optional("ambienceSource", &LevelMap::ambienceSource);
    schema.Field("hintStr", &LevelMap::hintStr);
    schema.Field("finishStr", &LevelMap::finishStr);
    schema.Field("isWater", &LevelMap::isWater);
    schema.Action("Check", static_cast<void (LevelMap::*)()>(&LevelMap::Check));
    schema.Action("Finish", &LevelMap::Finish);
    schema.Action("Lose", &LevelMap::Lose);
    schema.Action("ShowHint", &LevelMap::ShowHint);
    schema.Action("ResetPlaySFX", &LevelMap::ResetPlaySFX);
}

bool LevelMap::End() {
    // The exchange sets the flag and hands back its old value, so only a call that finds it unset
    // stops the ambience and returns true.
    if (std::exchange(isFinished, true)) return false;
    if (ambienceSource) ambienceSource->Stop();
    return true;
}

void LevelMap::Finish() {
    End();
}

void LevelMap::Lose() {
    End();
}

void LevelMap::SetUp(int newLevel) {
    MyDebug::Log("SETUP " + Object().name);
    level = newLevel;
    Active();
}

void LevelMap::Deactive() {
    Object().SetActive(false);
    MyDebug::Log("DeactiveLEvel");
}

// Before Attach has run there is no content, and both spares end up null. The spares hang under
// the map itself, beside the played copy.
void LevelMap::MakeClone() {
    if (cloneMap) cloneMap->Destroy();
    if (cloneDynamicObj) cloneDynamicObj->Destroy();
    cloneMap = content ? &Clone(*content, &Object()) : nullptr;
    cloneDynamicObj = dynamicContent ? &Clone(*dynamicContent, &Object()) : nullptr;
}

// Does nothing when tempMap is already set, so repeated calls to Attach keep the same template. A
// map without children throws.
void LevelMap::FindTempMap() {
    if (tempMap) return;
    tempMap = ChildOrNull(Object(), 0);
    if (!tempMap) throw std::logic_error(Object().Path() + " has no drawn map");
    tempMap->SetActive(false);
    dynamicObj = tempMap->Find(kDynamicName);
}

void LevelMap::Attach(const Ref<GameObject>& /*ignored*/) {
    FindTempMap();
    content = &Clone(*tempMap, &Object());
    content->name = "map" + std::to_string(t);
    // The copy stands where the drawn map stands: in front of the backdrop, behind the map's own controls.
    content->SetSiblingIndex(tempMap->SiblingIndex() + 1);
    // Parts are found by position, so their order in the drawn map matters; with one child,
    // staticContent is null.
    dynamicContent = ChildOrNull(*content, 0);
    staticContent = ChildOrNull(*content, 1);
    if (dynamicContent) dynamicContent->SetActive(true);
    ++t;
    // The copy is switched on explicitly, as its template is kept off.
    content->SetActive(true);
    isAttached = true;
}

}  // namespace slurpkin
