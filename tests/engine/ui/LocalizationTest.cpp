/*
 * Checks that keyed texts change with the language, and that an unknown language is refused and
 * leaves them alone.
 */
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, KeyedTextsFollowTheLanguageAndFallBackToTheirOwnText) {
    assets.AddFile("ui/languages/nl.table.yaml", "Common/Page: Pagina");
    const Text& page = Build("Text: {key: /Common/Page}").Require<Text>();
    // The nl table has no Daily/Day, so there this one shows its own text, Today.
    const Text& day = Build("Text: {key: Daily/Day, text: Today}").Require<Text>();
    EXPECT_FALSE(Localization::SetLanguage("xx"));
    EXPECT_EQ(page.GetText() + day.GetText(), "PageDay");

    EXPECT_TRUE(Localization::SetLanguage("nl"));
    EXPECT_EQ(page.GetText() + day.GetText(), "PaginaToday");
}

}  // namespace
}  // namespace slurpkin
