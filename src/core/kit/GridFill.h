#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace slurpkin {

/// The filling of a grid, button by button, which a change of tab starts over. A fill never runs beside another: a
/// restart cancels the running one and waits for its end, and of several waiting restarts only the last one runs.
///
///     fill.Restart(*this, [this, tab](CancellationToken token) { return DoSpawnItem(tab, token); });
class GridFill {
public:
    using Fill = std::function<Task<>(CancellationToken)>;

    /// The pause after each button.
    static constexpr float kStepSeconds = 0.08f;

    /// `owner` is the component that holds this object. Without a running fill, the new one begins at once.
    void Restart(Component& owner, Fill fill);
    /// Stops the running fill at its next wait, and any restart that waits to begin.
    void Cancel() { source.Cancel(); }

    bool IsSpawning() const { return isSpawning; }
    /// A restart is waiting for the cancelled fill to end.
    bool IsCancelling() const { return waiting && isSpawning; }

private:
    Task<> Run(Fill fill, CancellationToken token);

    /// A fill is running, from its start until it has ended in any way.
    bool isSpawning = false;
    /// Each restart cancels the tokens of all the fills before it.
    CancellationSource source;
    bool waiting = false;
};

}  // namespace slurpkin
