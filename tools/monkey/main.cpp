// Lets a seeded monkey loose on the real game, with no display. A failure ends it with status 1; the script that it
// wrote repeats it with kiboo-replay.

#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

#include "monkey/Monkey.h"
#include "platform/Machine.h"
#include "replay/Arguments.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace kiboo;

constexpr const char* usage =
    "usage: kiboo-monkey [--seed N] [--events N] [--size WxH] [--scene CLASS] [--script FILE]\n";

/// How to repeat the run, said as a failure ends it. It is kept where no destructor frees it, as a leak is only found
/// once they have all run.
std::array<char, 512> repeatIt{};
size_t repeatLength = 0;

void sayHowToRepeat() {
    (void)!write(STDERR_FILENO, repeatIt.data(), repeatLength);
}

// A crash ends the run before any handler of ours could print a word, so the way to repeat it is said from the
// sanitizers' last call, or from the signal, which then ends the run as it would have. The sanitizers leave an abort,
// such as a failed assertion of the standard library, to the signal.
void sayHowToRepeatOnCrash() {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(sayHowToRepeat);
    const auto fatal = std::to_array({SIGABRT, SIGILL});
#else
    const auto fatal = std::to_array({SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT});
#endif
    for (const int signal : fatal) {
        std::signal(signal, [](int caught) {
            sayHowToRepeat();
            std::signal(caught, SIG_DFL);
            std::raise(caught);
        });
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Monkey::Options options;
    std::string scriptFile = "monkey.replay";
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (i + 1 >= argc) throw std::runtime_error(usage);
        const std::string value = argv[++i];
        if (word == "--seed") {
            options.seed = parseNumber<uint32_t>(value);
        } else if (word == "--events") {
            options.events = parseNumber<uint64_t>(value);
        } else if (word == "--size") {
            options.size = parseWindowSize(value);
        } else if (word == "--scene") {
            options.scene = value;
        } else if (word == "--script") {
            scriptFile = value;
        } else {
            throw std::runtime_error(usage);
        }
    }
    std::ofstream script(scriptFile);
    if (!script) throw std::runtime_error("cannot write " + scriptFile);
    std::ostringstream repeat;
    repeat << "kiboo-monkey: kiboo-replay --size " << options.size.width << 'x' << options.size.height << " --seed "
           << options.seed << ' ' << scriptFile << " repeats it\n";
    repeatLength = repeat.str().copy(repeatIt.data(), repeatIt.size());
    sayHowToRepeatOnCrash();
    try {
        Monkey(options, script).run();
    } catch (const std::exception& fault) {
        // The script ends where the fault was found, and says what it was.
        std::istringstream lines(fault.what());
        for (std::string line; std::getline(lines, line);) script << "# " << line << '\n';
        std::cerr << "kiboo-monkey: " << fault.what() << '\n';
        sayHowToRepeat();
        return 1;
    }
    std::cout << "kiboo-monkey: " << options.events << " events, no fault\n";
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "kiboo-monkey: " << fault.what() << '\n';
    return 1;
}
