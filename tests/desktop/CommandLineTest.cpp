#include "support/Play.h"

namespace kiboo {
namespace {

using namespace std::string_literals;

struct Answer {
    const char* words;  ///< after the program's name
    int status;
    const char* says;
};

// What the desktop program answers on its command line, with no display to open a window on.
TEST(DesktopCommandLine, AnswersEachOptionAndRefusesWhatItCannotUseWithAReason) {
    const std::array<Answer, 8> answers{{
        {"--help", 0, "usage: kiboo [--size WxH] [--fullscreen] [--debug]"},
        {"--version", 0, "Kiboo " KIBOO_VERSION "\n"},
        {"--frobnicate", 1, "kiboo: unknown option \"--frobnicate\": see kiboo --help"},
        {"--size", 1, "kiboo: the window size is missing after --size: give WxH\n"},
        {"--size 12x", 1, "kiboo: \"12x\" is no window size: give WxH, each from 160 to 8192"},
        {"--size 100x100", 1, "kiboo: \"100x100\" is no window size"},
        {"", 1, "kiboo: there is no display to play on"},
        {"--debug", 1, "DEBUG: main: Kiboo " KIBOO_VERSION " starts\n"},
    }};
    const TemporaryFolder home;
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.words);
        const Outcome ran = shell("env -u DISPLAY -u WAYLAND_DISPLAY HOME=" + home.path.string() +
                                  " SDL_AUDIODRIVER=dummy " KIBOO_BUILD_DIR "/kiboo " + answer.words);
        EXPECT_EQ(ran.status, answer.status);
        EXPECT_THAT(ran.output, testing::HasSubstr(answer.says));
        // A shipped game says nothing of its own beyond the answer, unless it is asked for its debug lines.
        EXPECT_EQ(ran.output.find("DEBUG") != std::string::npos, answer.words == "--debug"s) << ran.output;
    }
}

}  // namespace
}  // namespace kiboo
