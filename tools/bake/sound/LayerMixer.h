#pragma once

#include "bake/sound/Studio.h"
#include "bake/sound/Synthesis.h"

namespace slurpkin::bake {

class Recipe;

/// Turns a recipe's list of layers into sound. Each layer is made by its source, shaped, brought to full scale (so that
/// its `gain` means the same whatever it is made of) and then placed, once or many times.
class LayerMixer {
public:
    LayerMixer(const Recipe& recipe, const Studio& studio) : recipe(recipe), studio(studio) {}

    Wave Mix(const DataNode& layers);

private:
    Wave Source(const DataNode& layer);
    Wave Notes(const DataNode& layer) const;
    Wave Speech(const DataNode& layer) const;
    void Place(const DataNode& layer, const Wave& wave, Wave& mix);
    Wave Repeated(const DataNode& repeat, const Wave& wave);

    const Recipe& recipe;
    const Studio& studio;
    Dice dice;
};

}  // namespace slurpkin::bake
