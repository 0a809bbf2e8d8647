/*
 * Declares a reward's data fields to the schema; change alone is optional, and the struct starts
 * it at 0.
 */
#include "daily/login/RewardData.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

void RewardData::Describe(Schema<RewardData>& schema) {
    schema.Field("amount", &RewardData::amount);
    schema.Field("currency", &RewardData::currency);
    schema.Field("icon", &RewardData::icon);
    schema.Optional("change", &RewardData::change);
}

}  // namespace slurpkin
