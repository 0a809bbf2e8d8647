#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace slurpkin {

/// One item of a daily order: its item type (a `TypeItems` number) and its id in that type's list.
struct DailyLevel {
    static void Describe(Schema<DailyLevel>& schema);

    int typeID() const { return type; }

    int type = 0;
    int id = 0;
};

/// A day's three orders: challenge levels 0, 1 and 2.
struct DailyData {
    static void Describe(Schema<DailyData>& schema);

    std::vector<DailyLevel> level1;
    std::vector<DailyLevel> level2;
    std::vector<DailyLevel> level3;
};

}  // namespace slurpkin
