#pragma once

#include "core/panels/IBack.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;

/// A dialog or a screen. A direct subclass lives in the main scene, switched off under the `PanelManager`, which
/// initialises it; one that is created on demand derives from `NewPanel<T>`.
///
/// Closing fires the trigger "Close" of the panel's own animator, whose clip ends in `Deactive`. A panel without an
/// animator goes at once.
class Panel : public Component, public IBack {
public:
    static void Describe(Schema<Panel>& schema);

    void Init();

    /// `Active`, with the opening sound.
    virtual void Show();
    virtual void Hide();
    virtual void Deactive();
    virtual void Active();
    /// For panels that come back after an interstitial.
    virtual void ShowAfterAd() {}
    virtual void Close() { Hide(); }
    /// Where a panel stores itself as its class's `Instance`.
    virtual void PostInit() = 0;
    void OnBack() override { Close(); }

    /// Keeps the back control off after the next opening.
    bool overrideBack = false;

protected:
    void LeaveBackStack();

    Ref<Animator> ani;
};

}  // namespace slurpkin
