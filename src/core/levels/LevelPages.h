#pragma once

namespace slurpkin::pages {

/// The level select shows the main mode's levels twelve to a page, on pages that wrap around.
inline constexpr int kLevelsPerPage = 12;

/// Pages are counted from 1.
constexpr int PageCount(int levels) {
    return (levels + kLevelsPerPage - 1) / kLevelsPerPage;
}

/// The page of a level, kept within the pages there are.
constexpr int PageOf(int level, int pageCount) {
    const int page = PageCount(level);
    return page < 1 ? 1 : page > pageCount ? pageCount : page;
}

constexpr int PreviousPage(int page, int pageCount) {
    return page == 1 ? pageCount : page - 1;
}

constexpr int NextPage(int page, int pageCount) {
    return page == pageCount ? 1 : page + 1;
}

/// The level of the `slot`th button (from 0) of a page.
constexpr int LevelAt(int page, int slot) {
    return page * kLevelsPerPage + slot - (kLevelsPerPage - 1);
}

constexpr bool IsBoss(int level) {
    return level % kLevelsPerPage == 0;
}

}  // namespace slurpkin::pages
