#pragma once

#include "engine/assets/Templates.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// All there is to the boot scene: it asks for the loading scene.
class EmptyScene final : public Component {
public:
    static void Describe(Schema<EmptyScene>& schema);

    void Awake() override { StartTask(DoLoadingScene()); }
    /// Readies the assets ahead of their first use, by reading the next scene.
    void Load() const;

private:
    Task<> DoLoadingScene() const { return LoadScene(scene); }

    TemplateRef scene;
};

}  // namespace slurpkin
