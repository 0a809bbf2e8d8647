#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace slurpkin {

class IBack;

/// Remembers the open panels in opening order, so that a back control closes the topmost. For a second after a panel
/// has opened, going back does nothing.
class BackButtonController final : public Component {
public:
    static inline Ref<BackButtonController> Instance;
    static void Describe(Schema<BackButtonController>& schema);

    void Awake() override { Instance = this; }

    /// `panel` must be a component. With `setBackManually`, going back stays off until `SetBack` is called.
    void Register(IBack& panel, bool setBackManually);
    /// Only the top entry can leave this way; a destroyed panel leaves from any depth by itself.
    void UnRegister(IBack& panel);
    void SetBack() { canBack = true; }
    void Back();

    bool canBack = true;

private:
    void DropDestroyed();

    std::vector<Ref<Component>> stack;
};

}  // namespace slurpkin
