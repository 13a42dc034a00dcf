#include "support/Play.h"

namespace kiboo {
namespace {

struct Answer {
    const char* words;  ///< after the program's name
    int status;
    const char* says;
};

// What the desktop program answers on its command line, with no display to open a window on.
TEST(DesktopCommandLine, AnswersEachOptionAndRefusesWhatItCannotUseWithAReason) {
    const std::array<Answer, 7> answers{{
        {"--help", 0, "usage: kiboo [--size WxH] [--fullscreen]"},
        {"--version", 0, "Kiboo " KIBOO_VERSION "\n"},
        {"--frobnicate", 1, "kiboo: unknown option \"--frobnicate\": see kiboo --help"},
        {"--size", 1, "kiboo: \"\" is no window size"},
        {"--size 12x", 1, "kiboo: \"12x\" is no window size: give WxH, each from 160 to 8192"},
        {"--size 100x100", 1, "kiboo: \"100x100\" is no window size"},
        {"", 1, "kiboo: there is no display to play on"},
    }};
    const TemporaryFolder home;
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.words);
        const Outcome ran = shell("env -u DISPLAY -u WAYLAND_DISPLAY HOME=" + home.path.string() +
                                  " SDL_AUDIODRIVER=dummy " KIBOO_BUILD_DIR "/kiboo " + answer.words);
        EXPECT_EQ(ran.status, answer.status);
        EXPECT_THAT(ran.output, testing::HasSubstr(answer.says));
    }
}

}  // namespace
}  // namespace kiboo
