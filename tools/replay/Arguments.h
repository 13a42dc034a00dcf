#pragma once

#include <charconv>
#include <stdexcept>
#include <string>

namespace kiboo {

/// A whole number given on the command line, all of the word or an error that quotes it.
template <class Number>
Number parseNumber(const std::string& text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || *end != '\0') throw std::runtime_error("\"" + text + "\" is no number");
    return number;
}

}  // namespace kiboo
