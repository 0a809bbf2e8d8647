/*
 * Names the data fields of an order item and of a day's three orders, so that the table can be
 * filled from them.
 */
#include "daily/challenge/DailyLevel.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

void DailyLevel::Describe(Schema<DailyLevel>& schema) {
    schema.Field("type", &DailyLevel::type);
    schema.Field("id", &DailyLevel::id);
}

void DailyData::Describe(Schema<DailyData>& schema) {
    schema.Field("level1", &DailyData::level1);
    schema.Field("level2", &DailyData::level2);
    schema.Field("level3", &DailyData::level3);
}

}  // namespace slurpkin
