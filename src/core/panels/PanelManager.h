#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "core/panels/Panel.h"

namespace slurpkin {

/// The holder of all panels. It creates a `NewPanel<T>` on request and keeps the open one of each class, and it
/// initialises the panels that the main scene places below it.
class PanelManager final : public Component {
public:
    static inline Ref<PanelManager> Instance;

    void Awake() override { Init(); }
    void Start() override;
    void Init() { Instance = this; }

    /// Opens a panel in a later frame and hands it to `onLoaded`, which sets it up. An open panel of the same class is
    /// closed after that. When the template fails to load, `onLoaded` is never called.
    template <class T>
    static void GetPanel(std::function<void(T&)> onLoaded) {
        StartDetached(Create(typeid(T), [onLoaded = std::move(onLoaded)](Panel& panel) {
            if (onLoaded) onLoaded(dynamic_cast<T&>(panel));
        }));
    }
    /// Opens a panel and calls its `SetUp` with these arguments.
    template <class T, class... Args>
    static void Open(Args... args) {
        GetPanel<T>([args...](T& panel) { panel.SetUp(args...); });
    }

    /// The worker of `GetPanel`.
    static Task<> Create(const std::type_info& type, std::function<void(Panel&)> onLoaded);

    static bool HasPanel(const std::type_info& type);
    /// Throws when none is registered.
    static Panel& GetPanel(const std::type_info& type);
    /// The created panels that are open.
    static int TotalPanel();

    static void AddPanel(const std::type_info& type, Panel& panel);
    /// Leaves the entry alone when it is another panel of that class.
    static void RemovePanel(const std::type_info& type, const Panel& panel);
    static void CloseOldPanel(Panel& panel) { panel.Deactive(); }
    static void OnPanelHidden() {}
    /// A panel of the scene was there before every created one, and would otherwise open behind them.
    static void RaiseScenePanel(const Panel& panel);

private:
    std::map<std::type_index, Ref<Panel>> panels;
};

}  // namespace slurpkin
