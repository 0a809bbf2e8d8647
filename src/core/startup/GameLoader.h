#pragma once

#include "engine/assets/Templates.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Image;
class Text;

/// The loading scene. It reads the main scene in the background, fills a bar for at least two seconds and then
/// activates that scene.
class GameLoader final : public Component {
public:
    static void Describe(Schema<GameLoader>& schema);

    void Start() override;
    void Update() override;

    void LoadScene() { StartRoutine(Load()); }

private:
    Task<> Load();
    Task<> Interface();

    Ref<Text> text;
    Ref<Image> loadingBar;
    TemplateRef mainScene;
    /// Of the bar, a second.
    float speedLoadin = 0.25f;

    SceneLoad async;
    float timer = 0;
};

}  // namespace slurpkin
