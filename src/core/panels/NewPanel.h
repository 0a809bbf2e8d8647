#pragma once

#include "core/panels/Panel.h"
#include "engine/scene/Event.h"

namespace slurpkin {

/// The part of `NewPanel<T>` that is the same for every `T`.
class CreatedPanel : public Panel {
public:
    /// Switches the panel off, runs `hidePanel` and releases it. A second call does nothing.
    void Deactive() override;
    /// Releases the panel: it leaves the registry now and is gone at the end of the frame.
    virtual void Destroy();

    /// For an override of `Deactive` that does something which must not happen twice.
    bool IsDeactivated() const { return deactivated; }

    /// Runs once, when the panel has closed. Its opener adds to it.
    Event<> hidePanel;

private:
    bool deactivated = false;
};

/// A panel that `PanelManager::GetPanel<T>` creates from the template named after its class, and that is released
/// when it closes. Panels that share an implementation name it as `Base`.
template <class T, class Base = CreatedPanel>
class NewPanel : public Base {
public:
    /// The open panel of this class, if there is one.
    static inline Ref<T> Instance;

    void PostInit() override { Instance = static_cast<T*>(this); }
    void Destroy() override {
        if (Instance.Get() == this) Instance = nullptr;
        Base::Destroy();
    }
};

}  // namespace slurpkin
