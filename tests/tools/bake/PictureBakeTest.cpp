/*
 * Bakes small sheets from a temporary asset folder and checks which are baked again, how mistakes
 * are reported and whether clipped art is noticed. Each bake collects its jobs afresh, so only the
 * files in the output folder, the manifest among them, carry over from one bake to the next.
 */
#include <gtest/gtest.h>

#include "bake/pictures/PictureJobs.h"
#include "bake/pictures/Sheet.h"
#include "platform/TempFolder.h"

namespace slurpkin::bake {
namespace {

// The circle reaches 7 units from the centre and the box 8, so nothing is cut off. Its colour
// comes from the shared style, which lets a test change the picture without touching the sheet.
constexpr const char* kDot = "<symbol id='dot' viewBox='-8 -8 16 16'><circle r='7' class='o'/></symbol>";

class PictureBakeTest : public testing::Test {
protected:
    PictureBakeTest() { WriteFile(assets / "ui/style.css", ".o { fill: red }"); }

    /// The body starts on line 2.
    void WriteSheet(const std::string& name, const std::string& body) const {
        WriteFile(assets / name, "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "</svg>");
    }

    BakeReport Bake() const {
        BakeJobs jobs;
        AddPictureJobs(jobs, assets);
        return RunJobs(jobs, out);
    }

    TempFolder folder;
    Path assets = folder.File("assets");
    Path out = folder.File("baked");
};

TEST_F(PictureBakeTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    WriteSheet("a.svg", kDot);
    WriteSheet("deep/b.svg", kDot);
    EXPECT_EQ(Bake().baked, 2);

    WriteSheet("a.svg", kDot);
    EXPECT_EQ(Bake().baked, 0) << "a newer file with the same content";
    // The inputs still match the manifest here. The sheet is baked again because a job is current
    // only while all its recorded files exist.
    remove(out / "a.0.png");
    EXPECT_EQ(Bake().baked, 1) << "a lost page";

    const std::string red = ReadFile(out / "a.0.png");
    WriteFile(assets / "ui/style.css", ".o { fill: blue }");
    EXPECT_EQ(Bake().baked, 2) << "a new house style";
    EXPECT_NE(ReadFile(out / "a.0.png"), red);

    remove(assets / "deep/b.svg");
    // No job is due, yet the outputs of the vanished sheet must go, since no remaining record
    // lists them.
    EXPECT_EQ(Bake().baked, 0);
    EXPECT_FALSE(exists(out / "deep/b.atlas") || exists(out / "deep/b.0.png"));
    EXPECT_TRUE(exists(out / "a.atlas"));
}

TEST_F(PictureBakeTest, AMistakeIsReportedWithItsLineEveryTimeAndStopsNoOtherSheet) {
    WriteSheet("good.svg", kDot);
    const std::pair<std::string, std::string> cases[] = {
        {"<g></symbol>", "mismatch"},
        {"<symbol id='x' viewBox='0 0 9'/>", "viewBox must be 4 numbers"},
        {"<symbol viewBox='0 0 9 9'/>", "needs an id"},
        {"<symbol id='x' viewBox='0 0 9000 9'/>", "data-scale"},
        {"<symbol id='x' viewBox='0 0 9 9' data-slice='5 0 5 0'/>", "overlap"},
        {"<g id='dot'/>", "'dot' is taken, by line 2"},
        {"<g fill='url(#none)'/>", "nothing has the id 'none'"},
        {"<use href='#dot'/>", "'dot' is a sprite"}};
    for (const auto& [mistake, message] : cases) {
        WriteSheet("bad.svg", kDot + ("\n" + mistake));
        // A failed job gets no record in the manifest, so the second bake tries it again and must
        // report the same error.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::vector<std::string> errors = Bake().errors;
            ASSERT_EQ(errors.size(), 1u) << mistake;
            EXPECT_TRUE(errors[0].starts_with((assets / "bad.svg:3: ").string())) << errors[0];
            EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
        }
    }
    EXPECT_TRUE(exists(out / "good.atlas"));
}

TEST_F(PictureBakeTest, NoticesArtThatItsViewBoxCutsOff) {
    WriteSheet("a.svg", kDot + std::string("<symbol id='cut' viewBox='-4 -8 16 12'><circle r='7'/></symbol>"));
    const Sheet sheet(assets / "a.svg", "");
    EXPECT_EQ(sheet.CutOffSides(sheet.Find("dot")), "");
    // The box spans -4 to 12 across and -8 to 4 down, while the circle spans -7 to 7 both ways. It
    // passes the left edge and the bottom one. Each side is reported with a space before it.
    EXPECT_EQ(sheet.CutOffSides(sheet.Find("cut")), " left bottom");
}

}  // namespace
}  // namespace slurpkin::bake
