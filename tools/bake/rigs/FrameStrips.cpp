/*
 * Poses a rig at chosen moments and lays the frames out as one labelled picture. Requests and
 * skins first become a flat list of posed puppets, because the view they share, and from it the
 * zoom and the cell size, can only be worked out once all are posed. The cells are then painted
 * row by row. Measuring and painting both fill the painter's sprite cache, so the painter is not
 * const.
 */
#include "bake/rigs/FrameStrips.h"

#include <algorithm>

#include <cairo.h>
#include <fmt/core.h>

#include "engine/skeleton/RigNames.h"

namespace slurpkin::bake {
namespace {

constexpr int kFramesPerStrip = 8;
constexpr int kPictureWidth = 2000;
constexpr int kLabelHeight = 24;
constexpr double kLabelSize = 18;
constexpr size_t kFewFrames = 15;
constexpr int kColumnsForFew = 5;

struct Frame {
    std::string label;
    Puppet puppet;
};

void AddFrames(std::vector<Frame>& frames, const RigPainter& painter, const Skin& skin, const std::string& request) {
    const size_t at = request.find('@');
    const std::string names = request.substr(0, at);
    const auto add = [&](float time) {
        frames.push_back({fmt::format("{} {:.2f}  {}", names, time, skin.name), painter.Pose(skin, names, time)});
    };
    if (at != std::string::npos) return add(std::stof(request.substr(at + 1)));

    // The last animation named sets the length: "idle+emo/shy" is sampled over "emo/shy". An
    // unknown name gets length 0 here, and Pose then throws.
    const RigAnimation* topmost = painter.GetRig().FindAnimation(names.substr(names.rfind('+') + 1));
    const float length = topmost ? topmost->length : 0;
    // Takes the middle of eight equal slices: a length of 2 gives 0.125, 0.375 and so on up to
    // 1.875.
    for (int i = 0; i < kFramesPerStrip; ++i) add(length * (static_cast<float>(i) + 0.5f) / kFramesPerStrip);
}

Rect CommonView(RigPainter& painter, const std::vector<Frame>& frames) {
    // Starting from a small box around the origin keeps the view from being empty, so the zoom
    // never divides by zero.
    Rect view{Vec2{-1}, Vec2{1}};
    for (const Frame& frame : frames) {
        const Rect bounds = painter.Bounds(frame.puppet.Parts());
        view.Include(bounds.min);
        view.Include(bounds.max);
    }
    return view;
}

}  // namespace

Bitmap FrameStrips(RigPainter& painter, std::string_view skins, std::span<const std::string> animations) {
    std::vector<std::string> requests(animations.begin(), animations.end());
    if (requests.empty()) {
        for (const auto& [name, animation] : painter.GetRig().animations) requests.push_back(name);
    }
    std::vector<Frame> frames;
    for (const std::string& request : requests) {
        for (std::string_view names : SplitTrimmed(skins, ',')) {
            Skin skin = painter.ComposeSkin(names);
            if (names != skins) skin.name = names.substr(names.rfind('+') + 1);
            AddFrames(frames, painter, skin, request);
        }
    }

    const Rect view = CommonView(painter, frames);
    const int columns = frames.size() <= kFewFrames ? kColumnsForFew : kFramesPerStrip;
    const int cellWidth = kPictureWidth / columns;
    // The longer side spans the cell's width: a view of 200 by 100 in a cell 250 wide gives a zoom
    // of 1.25 and a cell 125 + 24 high.
    const float zoom = static_cast<float>(cellWidth) / std::max(view.Size().x, view.Size().y);
    const int cellHeight = static_cast<int>(view.Size().y * zoom) + kLabelHeight;

    // The row count is rounded up: 11 frames in 5 columns take 3 rows.
    Bitmap picture(kPictureWidth, cellHeight * ((static_cast<int>(frames.size()) + columns - 1) / columns));
    picture.Paint([&](cairo_t* context) {
        cairo_select_font_face(context, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(context, kLabelSize);
        cairo_set_source_rgb(context, 1, 0.9, 0.88);
        cairo_paint(context);
        for (int i = 0; i < std::ssize(frames); ++i) {
            const int row = i / columns;
            cairo_identity_matrix(context);
            // The origin lies below the label band, so the text's baseline at 0, 0 is the top edge
            // of the frame.
            cairo_translate(context, i % columns * cellWidth, row * cellHeight + kLabelHeight);
            painter.Paint(frames[i].puppet.Parts(), view, zoom).DrawOn(context);
            cairo_set_source_rgb(context, 0, 0, 0);
            cairo_move_to(context, 0, 0);
            cairo_show_text(context, frames[i].label.c_str());
        }
    });
    return picture;
}

}  // namespace slurpkin::bake
