/*
 * Reads a sheet's index at the first lookup that needs it and keeps it from then on, while sprites
 * and page textures are held by weak pointers alone. A lookup goes from FindSheet, through
 * FindEntry when a single sprite is wanted, to Load, which shares one `Sprite::Data` per sprite
 * and one Texture per page among the handles alive. The last slash of a sprite's key parts its
 * sheet from its name.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>

#include "engine/assets/DataNode.h"
#include "engine/render/Texture.h"
#include "platform/Services.h"
#include "platform/ShareFolder.h"

namespace slurpkin {
namespace {

struct Page {
    std::string path;
    int width = 0;
    int height = 0;
    // Expires with the page's last texture handle; Load then makes a new Texture.
    std::weak_ptr<Texture> loaded;
};

std::istream& operator>>(std::istream& in, Rect& rect) {
    return in >> rect.min.x >> rect.min.y >> rect.max.x >> rect.max.y;
}

}  // namespace

struct SpriteLibrary::Entry {
    /// All but the texture.
    Sprite::Data data;
    // An index into the sheet's pages.
    size_t page = 0;
    std::weak_ptr<const Sprite::Data> loaded;
};

/// The index that the bake writes beside a sheet's pages; tools/bake/pictures/Atlas.h describes it.
struct SpriteLibrary::Sheet {
    std::vector<Page> pages;
    std::vector<Entry> entries;

    Sheet(std::istream& in, const std::string& stem, std::string_view key) {
        for (std::string kind; in >> kind;) {
            if (kind == "page") {
                // The size is taken before the page is added, so with the stem `baked/ui` the
                // first page is `baked/ui.0.png` and the second `baked/ui.1.png`.
                Page& page = pages.emplace_back(fmt::format("{}.{}.png", stem, pages.size()));
                in >> page.width >> page.height;
            } else {
                ReadSprite(in, key);
            }
            // A missing or malformed field leaves the stream failed. Without this check the loop
            // would end as it does at the end of the file and keep a half-read sheet.
            if (!in) throw DataError(stem + ".atlas: is damaged; build the game again");
        }
    }

    void ReadSprite(std::istream& in, std::string_view key) {
        Entry& entry = entries.emplace_back();
        Sprite::Data& data = entry.data;
        std::string name;
        Vec2 topLeft{0}, size{0};
        in >> name >> entry.page >> topLeft.x >> topLeft.y >> size.x >> size.y >> data.bounds >> data.trimmed;
        in >> data.border.left >> data.border.top >> data.border.right >> data.border.bottom >> data.isOpaque;
        // A page's line must come before those of its sprites, whose uv needs its size. The failed
        // state makes the constructor throw.
        if (entry.page >= pages.size()) return in.setstate(std::ios::failbit);

        const Vec2 pageSize{pages[entry.page].width, pages[entry.page].height};
        // The index measures down from the top of the page, uv up from its bottom. On a page 100
        // high, a sprite 20 high with its top at 30 has its bottom at 100 - 30 - 20 = 50, so its v
        // runs from 0.5 to 0.7.
        const Vec2 bottomLeft{topLeft.x, pageSize.y - topLeft.y - size.y};
        data.uv = {bottomLeft / pageSize, (bottomLeft + size) / pageSize};
        data.key = fmt::format("{}/{}", key, name);
    }
};

SpriteLibrary::SpriteLibrary(std::string bakedFolder) : folder(std::move(bakedFolder)) {}

// Defined here because destroying the map needs the complete Sheet.
SpriteLibrary::~SpriteLibrary() = default;

SpriteLibrary& SpriteLibrary::Get() {
    static SpriteLibrary own(ShareFolder() + "/baked");
    SpriteLibrary* provided = FindService<SpriteLibrary>();
    return provided != nullptr ? *provided : own;
}

Sprite SpriteLibrary::Find(std::string_view key) {
    const auto [sheet, entry] = FindEntry(key);
    return entry != nullptr ? Load(*sheet, *entry) : Sprite();
}

SpriteAtlas SpriteLibrary::FindAtlas(std::string_view key) {
    Sheet* sheet = FindSheet(key);
    if (sheet == nullptr) return {};
    std::vector<Sprite> sprites;
    sprites.reserve(sheet->entries.size());
    for (Entry& entry : sheet->entries) sprites.push_back(Load(*sheet, entry));
    return {std::string(key), std::move(sprites)};
}

bool SpriteLibrary::Has(std::string_view key) {
    return FindEntry(key).second != nullptr;
}

bool SpriteLibrary::HasAtlas(std::string_view key) {
    return FindSheet(key) != nullptr;
}

int SpriteLibrary::LoadedPageCount() const {
    int count = 0;
    for (const auto& [key, sheet] : sheets) count += LoadedPageCount(key);
    return count;
}

// Looks in the map and not through FindSheet, so that counting never reads an index.
int SpriteLibrary::LoadedPageCount(std::string_view sheet) const {
    const auto known = sheets.find(sheet);
    if (known == sheets.end()) return 0;
    return static_cast<int>(
        std::ranges::count_if(known->second->pages, [](const Page& page) { return !page.loaded.expired(); }));
}

// A key without an index is not remembered, so each call for it tries the disk again. The pointer
// stays good while other sheets are added, since the map holds each through a `unique_ptr`.
SpriteLibrary::Sheet* SpriteLibrary::FindSheet(std::string_view key) {
    if (const auto known = sheets.find(key); known != sheets.end()) return known->second.get();
    const std::string stem = fmt::format("{}/{}", folder, key);
    std::ifstream index(stem + ".atlas");
    if (!index) return nullptr;
    return sheets.emplace(key, std::make_unique<Sheet>(index, stem, key)).first->second.get();
}

// `ui/icons/star` is sought in the sheet `ui/icons`. A key without a slash is taken whole as the
// sheet's, and no entry can match it, since an entry's key is longer than its sheet's.
std::pair<SpriteLibrary::Sheet*, SpriteLibrary::Entry*> SpriteLibrary::FindEntry(std::string_view key) {
    Sheet* sheet = FindSheet(key.substr(0, key.rfind('/')));
    if (sheet == nullptr) return {};
    const auto found = std::ranges::find_if(sheet->entries, [&](const Entry& entry) { return entry.data.key == key; });
    return {sheet, found != sheet->entries.end() ? &*found : nullptr};
}

Sprite SpriteLibrary::Load(Sheet& sheet, Entry& entry) const {
    if (auto data = entry.loaded.lock()) return Sprite(std::move(data));
    Page& page = sheet.pages[entry.page];
    // The texture goes into a copy. Set in the entry itself, it would keep the page loaded for as
    // long as the library lives.
    auto data = std::make_shared<Sprite::Data>(entry.data);
    data->texture = page.loaded.lock();
    if (!data->texture) {
        page.loaded = data->texture = std::make_shared<Texture>(page.path, page.width, page.height);
        if (prefetch) data->texture->Prefetch();
    }
    // Must come before the move below, which empties `data`.
    entry.loaded = data;
    return Sprite(std::move(data));
}

}  // namespace slurpkin
