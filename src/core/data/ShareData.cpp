/*
 * Binds the sharing poses, grouped by character, to their table keys, and connects each pose to
 * its unlock state in the save.
 */
#include "core/data/ShareData.h"

#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

void AnimItems::Describe(Schema<AnimItems>& schema) {
    schema.Field("iconName", &AnimItems::iconName);
    schema.Required("id", &AnimItems::id);
    schema.Required("type", &AnimItems::type);
    schema.Field("isFree", &AnimItems::isFree);
    schema.Field("isAds", &AnimItems::isAds);
    schema.Field("isCoin", &AnimItems::isCoin);
    schema.Field("price", &AnimItems::price);
    schema.Field("requireAds", &AnimItems::requireAds);
}

// A free pose needs no entry in the save. For the others, type and id go together, in the same
// order as in `SetUnlock`.
bool AnimItems::isUnlock() const {
    return isFree || PrefInfo::isUnlockShare(type, id);
}

void AnimItems::SetUnlock() const {
    PrefInfo::SetUnlockShare(type, id);
}

void DataAnim::Describe(Schema<DataAnim>& schema) {
    schema.Field("atlast", &DataAnim::atlast);
    schema.Field("items", &DataAnim::items);
}

void ShareData::Describe(Schema<ShareData>& schema) {
    schema.Field("datas", &ShareData::datas);
}

}  // namespace slurpkin
