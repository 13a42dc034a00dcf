#include <pwd.h>
#include <unistd.h>

#include "support/Play.h"

namespace kiboo {
namespace {

namespace fs = std::filesystem;

// A sudo that asks for the password on the terminal, if there is one, and takes none that is typed; or one that lets
// the user do anything without asking, and runs it.
constexpr const char* askingSudo = R"(#!/bin/sh
[ "$1" = --non-interactive ] && { echo "sudo: a password is required" >&2; exit 1; }
if ! { : </dev/tty; } 2>/dev/null; then
    echo "sudo: a terminal is required to read the password; either use the -S option to read from standard input or configure an askpass helper" >&2
    exit 1
fi
echo "sudo: 3 incorrect password attempts" >&2
exit 1
)";
constexpr const char* lettingSudo = R"(#!/bin/sh
case $1 in --*) exit 0 ;; esac
exec "$@"
)";

struct Start {
    const char* how;
    const char* sudo;
    bool inATerminal;
    int status;
    std::string says;
    const char* aptGetRan;
};

// The set-up of ./play and ./test, sourced as they source it, on a system that lacks two of the packages in its list,
// for a user who is not root. dpkg-query, sudo and apt-get are stand-ins, the last of which writes down what it is
// asked to do. Run by root, it runs as nobody, as sudo is asked only for others.
struct SetUp : testing::Test {
    SetUp() {
        fs::copy_file(KIBOO_SOURCE_DIR "/tools/setup.sh", folder.path / "setup.sh");
        writeFile(folder.path / "packages.txt", "# What the game needs.\npkg-a\npkg-b\n");
        fs::create_directory(folder.path / "bin");
        standIn("dpkg-query", "#!/bin/sh\nexit 1\n");
        standIn("apt-get", "#!/bin/sh\necho \"$*\" >>" + (folder.path / "apt-get.log").string() + "\n");
    }

    void standIn(const std::string& command, const std::string& script) const {
        const fs::path file = folder.path / "bin" / command;
        writeFile(file, script);
        fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read |
                                  fs::perms::group_exec | fs::perms::others_exec);
    }

    Outcome setUp(bool inATerminal) const {
        const bool asRoot = geteuid() == 0;
        if (asRoot) shell("chown -R nobody:nogroup " + folder.path.string());
        const std::string user = asRoot ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
        const std::string command = "cd " + folder.path.string() + " && PATH=" + (folder.path / "bin").string() +
                                    ":$PATH bash -c \"source ./setup.sh && set_up packages.txt\" ./play";
        // `setsid` starts the set-up with no terminal, as an editor does; `script` gives it one.
        return shell(inATerminal ? user + "script --quiet --return --command '" + command + "' /dev/null </dev/null"
                                 : user + "setsid --wait sh -c '" + command + "' </dev/null");
    }

    static std::string userName() { return geteuid() == 0 ? "nobody" : getpwuid(geteuid())->pw_name; }

    TemporaryFolder folder;
};

TEST_F(SetUp, SaysWhySudoCannotInstallThePackagesAndTheLineToRunAsRoot) {
    const std::string user = userName();
    const std::array<Start, 3> starts{{
        {"with no terminal, where sudo would ask for the password", askingSudo, false, 1,
         "Installing them takes root, and sudo needs a terminal to ask for " + user +
             "'s password, and there is none here. Run this as root, then ./play again:\n"
             "    apt-get install pkg-a pkg-b\n",
         ""},
        {"in a terminal, where sudo takes no password", askingSudo, true, 1,
         "Installing them takes root, and sudo would not let " + user +
             " do it. Run this as root, then ./play again:\n    apt-get install pkg-a pkg-b\n",
         ""},
        {"with no terminal, where sudo asks for no password", lettingSudo, false, 0, "",
         "update\ninstall --yes --no-install-recommends pkg-a pkg-b\n"},
    }};
    for (const Start& start : starts) {
        SCOPED_TRACE(start.how);
        standIn("sudo", start.sudo);
        fs::remove(folder.path / "apt-get.log");
        Outcome ran = setUp(start.inATerminal);
        std::erase(ran.output, '\r');

        EXPECT_EQ(ran.status, start.status) << ran.output;
        EXPECT_THAT(ran.output, testing::HasSubstr("Installing what is missing: pkg-a pkg-b"));
        EXPECT_THAT(ran.output, testing::HasSubstr(start.says));
        EXPECT_EQ(ran.output.find("sudo:") != std::string::npos, start.inATerminal)
            << "sudo's own words: " << ran.output;
        EXPECT_EQ(readFile(folder.path / "apt-get.log"), start.aptGetRan);
    }
}

}  // namespace
}  // namespace kiboo
