/*
 * Turns icon settings files into bake jobs, one for each atlas. Adding a job only reads the
 * sources and gathers the text it depends on; the rig is posed and painted when the job runs. Each
 * icon is then posed, cropped to its visible parts, scaled to a common size and given a rim before
 * the atlas is written. An icon's own settings win over those at the top of its file.
 */
#include "bake/rigs/RigIconJobs.h"

#include <algorithm>

#include <cairo.h>
#include <fmt/core.h>

#include "bake/pictures/Atlas.h"
#include "bake/rigs/RigPainter.h"
#include "engine/assets/DataNode.h"
#include "engine/math/Palette.h"

namespace slurpkin::bake {
namespace {

/// Raise this when the same sources would bake differently.
constexpr const char* kVersion = "rig icons 1\n";
constexpr const char* kEnding = ".icons.yaml";
constexpr float kPixelsPerIconUnit = 1.5f;
constexpr int kRimDirections = 16;

/// The settings of one icon: its own, or else those at the top of the file.
struct IconSettings {
    // Both nodes are only referred to, so they must outlive the settings.
    const DataNode& icon;
    const DataNode& file;

    const DataNode* Find(std::string_view name) const { return icon.Find(name) ? icon.Find(name) : file.Find(name); }
    std::string Text(std::string_view name) const { return Find(name) ? Find(name)->AsText() : ""; }
    // A missing number counts as 0, so an icon without "time" is posed at its start and one
    // without "rim" gets no spread. Where 0 and absence differ, as for "above", callers ask Find
    // first.
    float Number(std::string_view name) const { return Find(name) ? Find(name)->AsFloat() : 0; }
};

/// Shrinking thins a rig's outlines; a rim of ink around the whole figure gives the icon its weight back.
Bitmap WithRim(const Bitmap& figure, float rimPixels, int sidePixels) {
    const Vec2 corner = (Vec2(sidePixels) - Vec2{figure.Width(), figure.Height()}) / 2.0f;
    Bitmap icon(sidePixels, sidePixels);
    icon.Paint([&](cairo_t* context) {
        const auto drawAt = [&](Vec2 at) {
            cairo_identity_matrix(context);
            cairo_translate(context, at.x, at.y);
            figure.DrawOn(context);
        };
        // Sixteen copies, 22.5 degrees apart, are pushed outwards by the rim's width; together
        // they form the widened silhouette.
        for (int i = 0; i < kRimDirections; ++i) drawAt(corner + Direction(360.0f * i / kRimDirections) * rimPixels);
        const Color ink = ParseColor("ink").value_or(kWhite);
        // IN keeps the coverage already drawn and replaces its colour, so the copies become flat
        // ink. It has to happen before the real figure is drawn, or that would be inked over too.
        cairo_set_operator(context, CAIRO_OPERATOR_IN);
        cairo_set_source_rgb(context, ink.r, ink.g, ink.b);
        cairo_paint(context);
        cairo_set_operator(context, CAIRO_OPERATOR_OVER);
        // Whole pixels keep the figure from being resampled and blurred when the margin is odd.
        drawAt({std::round(corner.x), std::round(corner.y)});
    });
    return icon;
}

Puppet PoseIcon(const RigPainter& painter, const IconSettings& settings, const std::string& atlasSkin) {
    try {
        const Skin skin = painter.ComposeSkin(atlasSkin + "+" + settings.Text("skin"));
        return painter.Pose(skin, settings.Text("animation"), settings.Number("time"));
    } catch (const std::runtime_error& error) {
        // Reports an unknown skin or animation at the icon's own entry, as the painter knows
        // nothing of the settings file.
        settings.icon.Fail(error.what());
    }
}

DrawnSprite DrawIcon(RigPainter& painter, const IconSettings& settings, const std::string& atlasSkin) {
    settings.icon.AllowOnly({"skin", "animation", "time", "above", "rim", "skinOnly"});
    const Puppet puppet = PoseIcon(painter, settings, atlasSkin);
    std::vector<Puppet::Part> parts = puppet.Parts();
    if (const DataNode* skinOnly = settings.Find("skinOnly"); skinOnly && skinOnly->AsBool()) {
        std::set<std::string> own;
        puppet.GetSkin().CollectSprites(own);
        std::erase_if(parts, [&own](const Puppet::Part& part) { return !own.contains(part.attachment->sprite); });
    }
    Rect view = painter.Bounds(parts);
    // The rig's y points up, so raising the minimum cuts off what lies below "above". A cut higher
    // than the figure leaves a negative height, which the next check catches before the zoom
    // divides by it.
    if (settings.Find("above")) view.min.y = std::max(view.min.y, settings.Number("above"));
    if (view.Size().x <= 0 || view.Size().y <= 0) settings.icon.Fail("the icon shows nothing");

    const float size = settings.file.At("size").AsFloat();
    const float rim = settings.Number("rim");
    // The rim and one more unit stay free on each side: with size 64 and rim 3, the figure's
    // longer side gets 64 - 8 = 56 units.
    const float zoom = (size - 2 * (rim + 1)) / std::max(view.Size().x, view.Size().y);
    const Bitmap figure = painter.Paint(parts, view, zoom * kPixelsPerIconUnit);
    return {settings.icon.key,
            {-size / 2, -size / 2, size, size},
            {},
            WithRim(figure, rim * kPixelsPerIconUnit, static_cast<int>(size * kPixelsPerIconUnit))};
}

BakeJob AtlasJob(const Path& assets, const DataNode& file, const std::string& key, const std::string& skin,
                 const std::string& inputs) {
    // Captures by value, since the job runs after the loop that made it has moved on; that
    // includes a copy of the file's node. One painter serves all icons of the atlas, so they share
    // its loaded sheets.
    return {key + kEnding, inputs, [=](const Path& out) {
                const DataNode* style = file.Find("style");
                RigPainter painter(assets, file.At("rig").AsText(), style ? style->AsText() : "");
                std::vector<DrawnSprite> icons;
                for (const DataNode& icon : file.At("icons").Entries()) {
                    icons.push_back(DrawIcon(painter, {icon, file}, skin));
                }
                return WriteAtlas(icons, key, out);
            }};
}

}  // namespace

void AddRigIconJobs(BakeJobs& jobs, const Path& assets) {
    for (const std::string& key : FindKeys(assets, kEnding)) {
        const Path path = assets / (key + kEnding);
        const std::string text = ReadFile(path);
        const DataNode file = DataNode::Parse(text, path.string());
        file.AllowOnly(
            {"rig", "size", "style", "atlases", "icons", "skin", "animation", "time", "above", "rim", "skinOnly"});
        // The file's text also covers its "style", which RigSources does not include.
        const std::string inputs = kVersion + text + RigSources(assets, file.At("rig").AsText());

        const DataNode* atlases = file.Find("atlases");
        if (!atlases) {
            jobs.push_back(AtlasJob(assets, file, key, "", inputs));
            continue;
        }
        for (const DataNode& atlas : atlases->Entries()) {
            // An entry "night" in "cups.icons.yaml" makes the atlas "cups/night"; the entry's
            // value names the skins put in front of each icon's own.
            jobs.push_back(AtlasJob(assets, file, fmt::format("{}/{}", key, atlas.key), atlas.AsText(), inputs));
        }
    }
}

}  // namespace slurpkin::bake
