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

    bool ended() { return (words >> std::ws).eof(); }

    template <class T>
    T next(const char* expected) {
        T value{};
        if (!(words >> value)) throw std::runtime_error(std::string(expected) + " is expected");
        return value;
    }
    Vec2 point() {
        const auto x = next<float>("X");
        return {x, next<float>("Y")};
    }
    int finger() { return ended() ? 0 : next<int>("a finger's number"); }
    Seconds seconds() {
        constexpr Seconds day = 86'400;
        const auto duration = next<Seconds>("a number of seconds");
        if (duration < 0 || duration > day) throw std::runtime_error("seconds go from 0 to 86400");
        return duration;
    }
    std::string rest(const char* expected) {
        std::string text;
        if (ended() || !std::getline(words, text)) throw std::runtime_error(std::string(expected) + " is expected");
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream words;
};

std::string onOneLine(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "\\n");
    return text;
}

void printDump(const Replay& replay, std::ostream& out) {
    for (const auto& [kind, what, box, opacity, color, toWindow] : replay.dump()) {
        if (kind == "particles") continue;
        out << std::setprecision(3) << replay.now() << '\t' << kind << '\t' << onOneLine(what) << std::setprecision(1);
        for (const float number : {box.left, box.bottom, box.width(), box.height()}) out << '\t' << number;
        out << '\t' << opacity << '\n';
    }
}

// The line is read to its end before anything is done.
std::function<void()> parse(Replay& replay, Words& words, std::ostream& out) {
    const auto command = words.next<std::string>("a command");
    if (command == "open") return [&, name = words.next<std::string>("a class")] { replay.open(name); };
    if (command == "wait") return [&, duration = words.seconds()] { replay.wait(duration); };
    if (command == "frame") return [&, step = words.seconds()] { replay.frame(step); };
    if (command == "back") return [&] { replay.back(); };
    if (command == "pause") return [&] { replay.pause(); };
    if (command == "resume") return [&] { replay.resume(); };
    if (command == "dump") return [&] { printDump(replay, out); };
    if (command == "shot") return [&, file = words.rest("a file")] { replay.machine().shot().save(file); };
    if (command == "tap") return [&, point = words.point()] { replay.tap(point); };
    if (command == "drag") {
        const Vec2 point = words.point();
        return [&, point, duration = words.seconds()] { replay.drag(point, duration); };
    }
    static const std::map<std::string, void (Replay::*)(Vec2, int)> touches{
        {"down", &Replay::down}, {"move", &Replay::move}, {"up", &Replay::up}};
    if (const auto touch = touches.find(command); touch != touches.end()) {
        const Vec2 point = words.point();
        return [&, event = touch->second, point, finger = words.finger()] { (replay.*event)(point, finger); };
    }
    throw std::runtime_error("there is no such command");
}

// Returns what it printed.
std::string printNews(Replay& replay, std::ostream& out, const std::function<void(const Problem&)>& other) {
    std::ostringstream news;
    news << std::fixed;
    for (; replay.eventsPrinted < replay.events.size(); ++replay.eventsPrinted) {
        const auto& [time, kind, what] = replay.events[replay.eventsPrinted];
        news << std::setprecision(3) << time << '\t' << kind << '\t' << what << '\n';
    }
    out << news.str() << std::flush;
    for (const Problem& problem : replay.takeProblems()) {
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
    printNews(replay, out, other);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        Words words(line);
        if (words.ended() || line[line.find_first_not_of(" \t\r\f\v")] == '#') continue;
        const auto atLine = [&](const std::runtime_error& fault) {
            return std::runtime_error("line " + std::to_string(number) + ": \"" + line + "\": " + fault.what());
        };
        try {
            const std::function<void()> act = parse(replay, words, out);
            if (!words.ended()) throw std::runtime_error("there is too much on the line");
            act();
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
