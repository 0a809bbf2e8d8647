#pragma once

#include <string>

#include "bake/pictures/Atlas.h"
#include "bake/pictures/Sheet.h"
#include "engine/render/SpriteLibrary.h"
#include "platform/Services.h"
#include "platform/TempFolder.h"

namespace slurpkin {

/// Bakes symbols written in a test as the sheet "art", and stands in for the game's own pictures while it lives.
class BakedSheet {
public:
    explicit BakedSheet(const std::string& symbols) {
        folder.Write("art.svg", "<svg xmlns='http://www.w3.org/2000/svg'>" + symbols + "</svg>");
        bake::WriteAtlas(bake::Sheet(folder.File("art.svg"), "").DrawAll(), "art", folder.Path());
    }

    TempFolder folder;
    SpriteLibrary library{folder.Path()};

private:
    Provided<SpriteLibrary> provided{library};
};

}  // namespace slurpkin
