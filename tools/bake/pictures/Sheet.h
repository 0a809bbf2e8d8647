#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/pictures/DrawnSprite.h"

// The library names its handle so; the declaration has to match it.
using RsvgHandle = struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier)

namespace slurpkin::bake {

/// An SVG file in which every top-level `<symbol>` is a sprite. Its errors start with the file and the line.
class Sheet {
public:
    struct Symbol {
        std::string id;
        ViewBox box;
        Slice slice{};
        /// Pixels per canvas unit.
        double scale = 1;
        long line = 0;
    };

    /// `style` is CSS that goes in front of the sheet's own.
    Sheet(const Path& file, const std::string& style);

    /// In the order written.
    const std::vector<Symbol>& Symbols() const { return symbols; }
    const Symbol& Find(const std::string& id) const;
    DrawnSprite Draw(const Symbol& symbol) const;
    std::vector<DrawnSprite> DrawAll() const;
    /// The sides at which the art runs over its viewBox (" left top"). Backdrops, which are meant to, have none.
    std::string CutOffSides(const Symbol& symbol) const;

private:
    Bitmap Render(const Symbol& symbol, int margin) const;

    Path file;
    std::vector<Symbol> symbols;
    std::shared_ptr<RsvgHandle> handle;
};

}  // namespace slurpkin::bake
