#include "support/Play.h"

namespace kiboo {
namespace {

namespace fs = std::filesystem;

// A folder of sources from the fixture's sheets, and a folder to bake them into.
struct Baking : testing::Test {
    void take(const std::string& sheet) const {
        fs::create_directories(sources);
        fs::copy_file(fs::path(KIBOO_SOURCE_DIR "/tests/bake/sheets") / sheet, sources / sheet);
    }
    Outcome bake() const { return shell(KIBOO_BUILD_DIR "/kiboo-bake " + sources.string() + " " + output.string()); }

    TemporaryFolder folder;
    fs::path sources = folder.path / "assets";
    fs::path output = folder.path / "baked";
};

// A picture that cannot be baked fails the bake, and so the build, with a line that names it. The others are baked,
// and the next bake tries only the one that failed.
TEST_F(Baking, FailsNamingAPictureThatCannotBeBakedAndKeepsTheRest) {
    take("good.svg");
    take("broken.svg");
    const Outcome first = bake();
    EXPECT_NE(first.status, 0);
    EXPECT_THAT(first.output, testing::HasSubstr("\nkiboo-bake: Block.png: each side must come to between"));
    EXPECT_TRUE(fs::exists(output / "Ball.png"));
    EXPECT_FALSE(fs::exists(output / "Block.png"));

    const Outcome again = bake();
    EXPECT_NE(again.status, 0);
    EXPECT_THAT(again.output, testing::StartsWith("Baking 1 pictures\n"));
}

TEST_F(Baking, BakesNothingWhenNothingChangedAndOnlyWhatChanged) {
    take("good.svg");
    EXPECT_EQ(bake().output, "Baking 1 pictures\n");
    const std::string baked = readFile(output / "Ball.png");
    const auto bakedAt = fs::last_write_time(output / "Ball.png");

    const Outcome again = bake();
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.output, "");
    EXPECT_EQ(fs::last_write_time(output / "Ball.png"), bakedAt);

    std::string sheet = readFile(sources / "good.svg");
    sheet.replace(sheet.find("#e94f64"), 7, "#4fe98a");
    writeFile(sources / "good.svg", sheet);
    EXPECT_EQ(bake().output, "Baking 1 pictures\n");
    EXPECT_NE(readFile(output / "Ball.png"), baked) << "the new colour was not baked";
}

}  // namespace
}  // namespace kiboo
