#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace kiboo {

/// A file name from a printf format that holds one number: numbered("Fruit_Line_%d.png", 3).
inline std::string numbered(const char* format, int number) {
    std::array<char, 64> name{};
    std::snprintf(name.data(), name.size(), format, number);
    return name.data();
}

}  // namespace kiboo
