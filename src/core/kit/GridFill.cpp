#include "core/kit/GridFill.h"

#include <utility>

namespace slurpkin {

void GridFill::Restart(Component& owner, Fill fill) {
    waiting = isSpawning;
    owner.StartTask(Run(std::move(fill), source.Restart()));
}

// The task ends with its owner, which holds this object, so `this` outlives every resumption.
Task<> GridFill::Run(Fill fill, CancellationToken token) {
    if (isSpawning) co_await WaitWhile([this] { return isSpawning; }, token);
    waiting = false;
    isSpawning = true;
    try {
        co_await fill(token);
    } catch (...) {
        isSpawning = false;
        throw;
    }
    isSpawning = false;
}

}  // namespace slurpkin
