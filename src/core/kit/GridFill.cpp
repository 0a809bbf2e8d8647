#include "core/kit/GridFill.h"

#include <utility>

namespace slurpkin {

void GridFill::Restart(Component& owner, Fill fill) {
    waiting = IsSpawning();
    latest = owner.StartTask(Run(latest, std::move(fill), source.Restart()));
}

Task<> GridFill::Run(Routine previous, Fill fill, CancellationToken token) {
    if (previous.IsRunning()) co_await WaitWhile([previous] { return previous.IsRunning(); });
    token.ThrowIfCancelled();
    waiting = false;
    co_await fill(token);
}

}  // namespace slurpkin
