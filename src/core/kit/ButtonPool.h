#pragma once

#include <vector>

#include "core/kit/AddressManager.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// The buttons of a grid, created as they are first needed and reused by every later fill.
template <class T>
class ButtonPool {
public:
    /// Button `index`. One beyond those made so far is created from `asset` under `parent`, which takes a frame.
    Task<Ref<T>> At(int index, TemplateRef asset, Ref<GameObject> parent) {
        while (index >= Count()) {
            const Ref<GameObject> object = co_await AddressManager::InstantiateAsync(asset, parent);
            object->SetActive(false);
            buttons.emplace_back(&object->Require<T>());
        }
        co_return buttons[index];
    }

    void HideAll() const {
        for (const Ref<T>& button : buttons) button->Object().SetActive(false);
    }

    int Count() const { return static_cast<int>(buttons.size()); }
    /// In grid order, the hidden ones included. A new button is hidden until its user shows it.
    const std::vector<Ref<T>>& All() const { return buttons; }

private:
    std::vector<Ref<T>> buttons;
};

}  // namespace slurpkin
