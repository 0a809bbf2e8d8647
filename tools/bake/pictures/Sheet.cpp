/*
 * Loads an SVG sheet, checks it, and renders its symbols one at a time. The constructor parses the
 * file, verifies ids and references, then reads each symbol and rewrites it as a group at a fixed
 * place near the origin. The changed document is written back to text and loaded into the
 * renderer. `Draw` and `CutOffSides` both go through `Render`, which draws a single group by its
 * id; the groups overlap in the document but never in a bitmap. Mistakes in the sheet throw with
 * the file and the line.
 */
#include "bake/pictures/Sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

namespace slurpkin::bake {
namespace {

constexpr int kMaxPixels = 4080;
// Symbols at least this wide, in canvas units, are not checked for art that runs over the box.
constexpr double kBackdropWidth = 1400;
/// Room around a symbol, in pixels, in which art that runs over its box can be seen.
constexpr int kMargin = 4;
// Ink at this alpha or fainter does not count as cut off, so a soft edge raises no warning.
constexpr uint8_t kVisibleAlpha = 48;

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

[[noreturn]] void Fail(const Path& file, long line, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, problem));
}

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Takes ownership of the text and frees it. Null becomes an empty string, so a missing attribute
// and an empty one look the same to callers.
std::string TakeText(xmlChar* text) {
    std::string copy = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

std::string Attribute(const xmlNode* node, const char* name) {
    return TakeText(xmlGetProp(node, Xml(name)));
}

bool IsSymbol(const xmlNode* node) {
    return xmlStrEqual(node->name, Xml("symbol")) != 0;
}

void ForEachElement(xmlNode* node, const std::function<void(xmlNode*)>& visit) {
    // The node comes before its children, so a visitor may rename it or set its attributes, but
    // must not remove it.
    visit(node);
    for (xmlNode* child = xmlFirstElementChild(node); child != nullptr; child = xmlNextElementSibling(child)) {
        ForEachElement(child, visit);
    }
}

Document Parse(const Path& file) {
    static std::once_flag initialised;
    std::call_once(initialised, xmlInitParser);

    // The parser carries on after a mistake; only its first complaint points at the cause.
    std::pair<int, std::string> first;
    xmlSetStructuredErrorFunc(&first, [](void* target, auto* error) {
        auto& [line, message] = *static_cast<decltype(first)*>(target);
        // Keeps the first real error and passes over warnings.
        if (!message.empty() || error->level < XML_ERR_ERROR) return;
        line = error->line;
        message = error->message;
        // The library ends its messages with a line break; only the first line is kept.
        message.resize(std::min(message.size(), message.find('\n')));
    });
    const std::string text = ReadFile(file);
    // Parsing never reaches for the network, and line numbers stay right beyond 65535.
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_BIG_LINES),
                      xmlFreeDoc);
    // The handler points at the local `first`, so it has to be removed before this function
    // returns.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) Fail(file, first.first, first.second.empty() ? "not an SVG file" : first.second);
    return document;
}

/// The id that an attribute refers to, as `href="#id"` or as `url(#id)`; empty when it refers to none.
std::string ReferencedId(const xmlAttr* attribute) {
    constexpr std::string_view kUrl = "url(#";
    const std::string value = TakeText(xmlNodeGetContent(attribute->children));
    // A namespace prefix is not part of the name here, so `xlink:href` matches as well.
    if (xmlStrEqual(attribute->name, Xml("href")) != 0 && value.starts_with('#')) return value.substr(1);
    // For `url(#shade)` the bracket is at 10, and 10 - 5 leaves the 5 letters of `shade`.
    if (value.starts_with(kUrl)) return value.substr(kUrl.size(), value.find(')') - kUrl.size());
    return {};
}

/// The renderer passes over these mistakes in silence, and draws nothing or the wrong thing.
void CheckReferences(const Path& file, xmlNode* root) {
    std::map<std::string, const xmlNode*> ids;
    // All ids are gathered before any reference is checked, so a reference may point further down
    // the file. When an id is taken, `emplace` keeps the first node, whose line the message names.
    ForEachElement(root, [&](xmlNode* node) {
        const std::string id = Attribute(node, "id");
        if (id.empty() || ids.emplace(id, node).second) return;
        Fail(file, xmlGetLineNo(node), fmt::format("the id '{}' is taken, by line {}", id, xmlGetLineNo(ids[id])));
    });
    ForEachElement(root, [&](xmlNode* node) {
        for (const xmlAttr* attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
            const std::string id = ReferencedId(attribute);
            if (id.empty()) continue;
            if (!ids.contains(id)) Fail(file, xmlGetLineNo(node), fmt::format("nothing has the id '{}'", id));
            // Works only while symbols still carry their own element name, so this check has to
            // come before `PlaceAsGroup`.
            if (IsSymbol(ids[id])) {
                Fail(file, xmlGetLineNo(node), fmt::format("'{}' is a sprite: share its art through <defs>", id));
            }
        }
    });
}

template <size_t Count>
std::array<double, Count> Numbers(const Path& file, const xmlNode* node, const char* name, const char* fallback) {
    // Commas count as blanks. An empty fallback makes the attribute required, since reading the
    // first number then fails.
    std::string text = Attribute(node, name);
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text.empty() ? fallback : text);
    std::array<double, Count> numbers{};
    for (double& number : numbers) words >> number;
    // Catches both too few and too many: for four numbers, `0,0,64` fails while reading and `0 0
    // 64 64 1` leaves a rest.
    if (std::string rest; !words || words >> rest) {
        Fail(file, xmlGetLineNo(node), fmt::format("{} must be {} number{}", name, Count, Count > 1 ? "s" : ""));
    }
    return numbers;
}

int Pixels(double units, double scale) {
    // A tiny symbol still gets one pixel. The upper bound is one over the limit, so that
    // `ReadSymbol` can tell an oversized symbol while the conversion to int cannot overflow.
    return static_cast<int>(std::clamp(std::round(units * scale), 1.0, kMaxPixels + 1.0));
}

Sheet::Symbol ReadSymbol(const Path& file, const xmlNode* node) {
    const auto [x, y, width, height] = Numbers<4>(file, node, "viewBox", "");
    const Sheet::Symbol symbol{Attribute(node, "id"),
                               {x, y, width, height},
                               Numbers<4>(file, node, "data-slice", "0 0 0 0"),
                               Numbers<1>(file, node, "data-scale", "1")[0],
                               xmlGetLineNo(node)};
    const auto [left, top, right, bottom] = symbol.slice;
    // The id becomes the sprite's name in the atlas index, whose fields are separated by blanks:
    // `a b` would shift all the fields after it.
    if (symbol.id.empty() || symbol.id.find_first_of(" /") != std::string::npos) {
        Fail(file, symbol.line, "a symbol needs an id without blanks or slashes");
    }
    if (width <= 0 || height <= 0 || symbol.scale <= 0) Fail(file, symbol.line, "the symbol has no size");
    if (Pixels(std::max(width, height), symbol.scale) > kMaxPixels) {
        Fail(file, symbol.line, fmt::format("the symbol is over {} pixels long: lower its data-scale", kMaxPixels));
    }
    if (left + right > width || top + bottom > height) Fail(file, symbol.line, "the slice borders overlap");
    return symbol;
}

/// Turns a symbol into a plain group that lands, at its baked size, just inside the top left corner of the document.
void PlaceAsGroup(xmlNode* node, const Sheet::Symbol& symbol) {
    // The transform applies from right to left: the box's corner goes to the origin, is scaled,
    // then moves in by the margin. A box of -32 -32 64 64 at scale 2 ends up between 4 and 132.
    // Scales come from rounded pixel sizes, so a width of 100.4 is squeezed to exactly 100 pixels.
    const ViewBox& box = symbol.box;
    const std::string transform = fmt::format("translate({0} {0}) scale({1} {2}) translate({3} {4})", kMargin,
                                              Pixels(box.width, symbol.scale) / box.width,
                                              Pixels(box.height, symbol.scale) / box.height, -box.x, -box.y);
    xmlNodeSetName(node, Xml("g"));
    xmlSetProp(node, Xml("transform"), Xml(transform.c_str()));
}

void PrepareRoot(xmlNode* root, const std::string& style) {
    // Without these, one unit of the document is one pixel, as the groups' transforms assume.
    for (const char* name : {"viewBox", "width", "height"}) xmlUnsetProp(root, Xml(name));
    // The style goes first, so that the sheet's own rules win when equally specific. It needs the
    // root's namespace to count as SVG, and a raw node so that `&` in the CSS is kept as text. The
    // root must have a child, which the caller ensures by requiring a symbol first.
    xmlAddPrevSibling(root->children, xmlNewDocRawNode(root->doc, root->ns, Xml("style"), Xml(style.c_str())));
}

std::string TakeMessage(GError* error) {
    std::string message = error->message;
    g_error_free(error);
    return message;
}

}  // namespace

Sheet::Sheet(const Path& file, const std::string& style) : file(file) {
    const Document document = Parse(file);
    xmlNode* root = xmlDocGetRootElement(document.get());
    CheckReferences(file, root);
    ForEachElement(root, [&](xmlNode* node) {
        if (!IsSymbol(node)) return;
        // Inside another group, that group's transform would be added to the one set by
        // `PlaceAsGroup`. This also rejects a symbol nested in a symbol.
        if (node->parent != root) Fail(file, xmlGetLineNo(node), "a symbol belongs directly inside <svg>");
        // The symbol is read before its node is rewritten, and the reference is used before
        // `symbols` can grow again.
        PlaceAsGroup(node, symbols.emplace_back(ReadSymbol(file, node)));
    });
    if (symbols.empty()) Fail(file, xmlGetLineNo(root), "the sheet has no <symbol>");
    PrepareRoot(root, style);

    xmlChar* dumped = nullptr;
    int size = 0;
    xmlDocDumpMemory(document.get(), &dumped, &size);
    const std::string svg = TakeText(dumped);
    GError* error = nullptr;
    RsvgHandle* loaded = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    // The renderer's error gives no line of its own, so the root's is named.
    if (loaded == nullptr) Fail(file, xmlGetLineNo(root), TakeMessage(error));
    handle.reset(loaded, g_object_unref);
}

// The reference points into `symbols`, so it is valid only as long as the sheet.
const Sheet::Symbol& Sheet::Find(const std::string& id) const {
    const auto found = std::ranges::find(symbols, id, &Symbol::id);
    if (found == symbols.end()) throw std::runtime_error(fmt::format("{}: has no symbol '{}'", file.string(), id));
    return *found;
}

DrawnSprite Sheet::Draw(const Symbol& symbol) const {
    return {symbol.id, symbol.box, symbol.slice, Render(symbol, 0)};
}

std::vector<DrawnSprite> Sheet::DrawAll() const {
    std::vector<DrawnSprite> sprites;
    sprites.reserve(symbols.size());
    for (const Symbol& symbol : symbols) sprites.push_back(Draw(symbol));
    return sprites;
}

std::string Sheet::CutOffSides(const Symbol& symbol) const {
    if (symbol.box.width >= kBackdropWidth) return {};
    // Rendered with the margin, ink outside the box becomes visible. A symbol 100 pixels wide
    // fills columns 4 to 103 of 108: ink that starts at 2 is cut off on the left, ink that reaches
    // column 104 on the right.
    const Bitmap bitmap = Render(symbol, kMargin);
    const PixelBox ink = bitmap.InkBounds(kVisibleAlpha);
    if (ink.width == 0) return {};
    // Each side brings its own leading blank, which the warning's text counts on.
    std::string sides;
    if (ink.x < kMargin) sides += " left";
    if (ink.y < kMargin) sides += " top";
    if (ink.x + ink.width > bitmap.Width() - kMargin) sides += " right";
    if (ink.y + ink.height > bitmap.Height() - kMargin) sides += " bottom";
    return sides;
}

Bitmap Sheet::Render(const Symbol& symbol, int margin) const {
    const int width = Pixels(symbol.box.width, symbol.scale);
    const int height = Pixels(symbol.box.height, symbol.scale);
    Bitmap bitmap(width + 2 * margin, height + 2 * margin);
    bitmap.Paint([&](cairo_t* context) {
        // The groups sit `kMargin` in from the corner. A margin of 0 shifts them by -4, so that
        // the box starts at the bitmap's first pixel; a margin of 4 leaves them in place.
        cairo_translate(context, margin - kMargin, margin - kMargin);
        const RsvgRectangle viewport{0, 0, width + 2.0 * kMargin, height + 2.0 * kMargin};
        GError* error = nullptr;
        // Draws just the element with this id, where it stands in the document.
        if (rsvg_handle_render_layer(handle.get(), context, ("#" + symbol.id).c_str(), &viewport, &error) == 0) {
            Fail(file, symbol.line, TakeMessage(error));
        }
    });
    return bitmap;
}

}  // namespace slurpkin::bake

// Read by LeakSanitizer. Text in a sheet starts fontconfig, which never frees its configuration.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}
