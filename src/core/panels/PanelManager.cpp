/*
 * Opens panels and keeps track of those created on demand, one per class. `Create` instantiates
 * the template below the manager, initialises it, lets the caller set it up and then registers it,
 * which closes the predecessor. `Start` initialises just the panels the scene itself holds, since
 * `Create` has its own call to `Init`.
 */
#include "core/panels/PanelManager.h"

#include "core/kit/AddressManager.h"
#include "core/panels/NewPanel.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(PanelManager);

void PanelManager::Start() {
    for (Panel* panel : Object().GetAllInChildren<Panel>()) {
        if (dynamic_cast<CreatedPanel*>(panel) == nullptr) panel->Init();
    }
}

Task<> PanelManager::Create(const std::type_info& type, std::function<void(Panel&)> onLoaded) {
    const Ref<GameObject> object = co_await AddressManager::InstantiateAsync({ReadableName(type)}, &Instance->Object());
    auto& panel = object->Require<CreatedPanel>();
    panel.Init();
    Guarded(type, [&] { onLoaded(panel); });
    // A set-up may decide that there is nothing to show.
    if (!object->IsBeingDestroyed()) AddPanel(type, panel);
}

bool PanelManager::HasPanel(const std::type_info& type) {
    return Instance && Instance->panels.contains(type);
}

Panel& PanelManager::GetPanel(const std::type_info& type) {
    return *Instance->panels.at(type);
}

int PanelManager::TotalPanel() {
    return Instance ? static_cast<int>(Instance->panels.size()) : 0;
}

void PanelManager::AddPanel(const std::type_info& type, Panel& panel) {
    if (HasPanel(type)) CloseOldPanel(GetPanel(type));
    Instance->panels[type] = &panel;
}

void PanelManager::RemovePanel(const std::type_info& type, const Panel& panel) {
    // The identity test keeps a late removal by a replaced panel from erasing its successor.
    if (HasPanel(type) && &GetPanel(type) == &panel) Instance->panels.erase(type);
}

void PanelManager::RaiseScenePanel(const Panel& panel) {
    if (!Instance || dynamic_cast<const CreatedPanel*>(&panel) != nullptr) return;
    // A panel may sit deeper in the hierarchy, so the climb ends at its ancestor directly below
    // the manager, where the sibling order counts.
    GameObject* entry = &panel.Object();
    while (entry != nullptr && entry->Parent() != &Instance->Object()) entry = entry->Parent();
    if (entry != nullptr) entry->SetAsLastSibling();
}

}  // namespace slurpkin
