#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "bake/pictures/Sheet.h"
#include "engine/skeleton/Puppet.h"

namespace slurpkin::bake {

/// Poses a rig and composites it on the CPU, straight from its SVG sheets.
class RigPainter {
public:
    /// `style` is CSS that follows the house style in front of every sheet.
    RigPainter(Path assets, const std::string& rigKey, const std::string& style = {});

    const Rig& GetRig() const { return *rig; }
    /// The sum of the skins named, such as "base+hat/2"; "-" is no skin. Throws for an unknown one.
    Skin ComposeSkin(std::string_view names) const;
    /// The rig `seconds` into its animations, such as "idle+emo/shy": one on each track. Throws for an unknown one.
    Puppet Pose(const Skin& skin, std::string_view animations, float seconds) const;

    /// The bounds of what the parts really cover, in the rig's units.
    Rect Bounds(std::span<const Puppet::Part> parts);
    /// Draws the part of the rig's space that `view` spans.
    Bitmap Paint(std::span<const Puppet::Part> parts, const Rect& view, float pixelsPerUnit);

private:
    const DrawnSprite& Sprite(const std::string& key);

    Path assets;
    std::string style;
    std::shared_ptr<const Rig> rig;
    std::map<std::string, Sheet> sheets;
    std::map<std::string, DrawnSprite> sprites;
};

/// The text of a rig's file and of every sheet it uses: all that a picture of it depends on.
std::string RigSources(const Path& assets, const std::string& rigKey);

}  // namespace slurpkin::bake
