/*
 * Turns the lines of a script into calls on a replay. `readLine` parses a whole line into a step
 * before anything of it runs, `playScript` runs the step, and `printNews` then prints the events
 * that are new and passes on the problems. How far the events are printed is kept in the replay,
 * not here, so a script may be played in pieces on one game without printing an event twice.
 */
#include "replay/Script.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace kiboo {
namespace {

// The words of one line.
class Words {
public:
    explicit Words(const std::string& line) : words(line) {}

    // Skips blanks first, so that those at the end of a line do not count as more words.
    bool ended() { return (words >> std::ws).eof(); }

    template <class T>
    T next(const char* expected) {
        // Reads only as far as the type goes: of "1.5" an int takes the 1, and the ".5" left over
        // is refused by the check at the end of `readLine`.
        T value{};
        if (!(words >> value)) throw std::runtime_error(std::string(expected) + " is expected");
        return value;
    }
    Vec2 point() {
        constexpr float farthest = 10'000;  // pixels: well past the largest window on every side
        const auto x = next<float>("X");
        const auto y = next<float>("Y");
        // Said as a negation, so that a NaN, for which every such comparison is false, would be
        // refused as well.
        if (!(std::abs(x) <= farthest && std::abs(y) <= farthest)) {
            throw std::runtime_error("X and Y go from -10000 to 10000");
        }
        return {x, y};
    }
    int finger() { return ended() ? 0 : next<int>("a finger's number"); }
    Seconds seconds() {
        // Bounds a wait to 5,184,000 frames.
        constexpr Seconds day = 86'400;
        const auto duration = next<Seconds>("a number of seconds");
        if (duration < 0 || duration > day) throw std::runtime_error("seconds go from 0 to 86400");
        return duration;
    }
    std::string rest(const char* expected) {
        std::string text;
        // `ended` has skipped the blanks before the text; those inside it stay, and those after it
        // are cut with the carriage return of a Windows line: " a b.png \r" gives "a b.png".
        if (ended() || !std::getline(words, text)) throw std::runtime_error(std::string(expected) + " is expected");
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream words;
};

std::string onOneLine(std::string text) {
    // A label may have several lines, but a node must stay one row of the output.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "\\n");
    return text;
}

void printDump(const Replay& replay, std::ostream& out) {
    for (const auto& [kind, what, box, opacity, color, toWindow] : replay.dump()) {
        if (kind == "particles") continue;
        // The precisions count decimals only while `std::fixed` is set on the stream, as
        // `playScript` does.
        out << std::setprecision(3) << replay.now() << '\t' << kind << '\t' << onOneLine(what) << std::setprecision(1);
        for (const float number : {box.left, box.bottom, box.width(), box.height()}) out << '\t' << number;
        out << '\t' << opacity << '\n';
    }
}

}  // namespace

Step readLine(const std::string& line) {
    Words words(line);
    // `ended` has to come first: it makes sure that there is a character to look at. Blank lines
    // and comments give an empty step, which must not be called.
    if (words.ended() || line[line.find_first_not_of(" \t\r\f\v")] == '#') return {};
    const auto command = words.next<std::string>("a command");
    Step step;
    if (command == "open") {
        // Arguments are read as the step is made and kept in it by value, so a bad one is found
        // before the game is touched, and the step does not depend on the line.
        step = [name = words.next<std::string>("a class")](Replay& replay, std::ostream&) { replay.open(name); };
    } else if (command == "wait") {
        step = [duration = words.seconds()](Replay& replay, std::ostream&) { replay.wait(duration); };
    } else if (command == "frame") {
        // The range here is wider than a frame's: "frame 0" is parsed, and refused by
        // `Replay::frame` when the step runs.
        step = [duration = words.seconds()](Replay& replay, std::ostream&) { replay.frame(duration); };
    } else if (command == "back") {
        step = [](Replay& replay, std::ostream&) { replay.back(); };
    } else if (command == "pause") {
        step = [](Replay& replay, std::ostream&) { replay.pause(); };
    } else if (command == "resume") {
        step = [](Replay& replay, std::ostream&) { replay.resume(); };
    } else if (command == "dump") {
        step = printDump;
    } else if (command == "shot") {
        step = [file = words.rest("a file")](Replay& replay, std::ostream&) { replay.machine().shot().save(file); };
    } else if (command == "tap") {
        step = [point = words.point()](Replay& replay, std::ostream&) { replay.tap(point); };
    } else if (command == "drag") {
        const Vec2 point = words.point();
        step = [point, duration = words.seconds()](Replay& replay, std::ostream&) { replay.drag(point, duration); };
    } else {
        // A call through these pointers still reaches an override of `down` or `up`.
        static const std::map<std::string, void (Replay::*)(Vec2, int)> touches{
            {"down", &Replay::down}, {"move", &Replay::move}, {"up", &Replay::up}};
        const auto touch = touches.find(command);
        if (touch == touches.end()) throw std::runtime_error("there is no such command");
        const Vec2 point = words.point();
        step = [event = touch->second, point, finger = words.finger()](Replay& replay, std::ostream&) {
            (replay.*event)(point, finger);
        };
    }
    if (!words.ended()) throw std::runtime_error("there is too much on the line");
    return step;
}

namespace {

// Returns what it printed.
std::string printNews(Replay& replay, std::ostream& out, const std::function<void(const Problem&)>& other) {
    std::ostringstream news;
    news << std::fixed;
    for (; replay.eventsPrinted < replay.events.size(); ++replay.eventsPrinted) {
        const auto& [time, kind, what] = replay.events[replay.eventsPrinted];
        news << std::setprecision(3) << time << '\t' << kind << '\t' << what << '\n';
    }
    // Printed before the problems are looked at, so that the events that led to an error are seen
    // even if it is thrown.
    out << news.str() << std::flush;
    for (const Problem& problem : replay.takeProblems()) {
        // A problem of an asset ends the script even when there is an `other` to hear of problems.
        if (problem.isAsset) throw std::runtime_error(problem.line);
        if (other) {
            other(problem);
        } else {
            std::cerr << "kiboo-replay: " << problem.line << '\n';
        }
    }
    return news.str();
}

}  // namespace

void playScript(Replay& replay, std::istream& script, std::ostream& out,
                const std::function<void(const Problem&)>& other, Watch* watch) {
    out << std::fixed;
    // Prints what happened before the first line, such as during the launch, so that it is not
    // taken for that line's doing.
    printNews(replay, out, other);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so the number is that of the line in the file.
        ++number;
        const auto atLine = [&](const std::runtime_error& fault) {
            return std::runtime_error("line " + std::to_string(number) + ": \"" + line + "\": " + fault.what());
        };
        try {
            const Step step = readLine(line);
            if (!step) continue;
            step(replay, out);
        } catch (const std::runtime_error& fault) {
            throw atLine(fault);
        }
        const std::string news = printNews(replay, out, other);
        if (!watch) continue;
        try {
            watch->listen(news);
            Watch::checkIndices();
        } catch (const std::runtime_error& fault) {
            throw atLine(fault);
        }
    }
}

}  // namespace kiboo
