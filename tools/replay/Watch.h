#pragma once

#include <string>
#include <vector>

namespace kiboo {

/// What no play may do, whatever it is: leave a game index outside its range, or let a looping sound outlive its
/// scene. The monkey keeps this watch, and so does `kiboo-replay`, which thus repeats what the monkey found.
class Watch {
public:
    /// Reads what the game did, in lines as a script prints them. Throws `std::runtime_error` once a loop sounds on
    /// into another scene.
    void listen(const std::string& news);
    /// Throws `std::runtime_error` for a game index outside its range.
    static void checkIndices();

private:
    std::vector<std::string> loops;  ///< that sound now
};

}  // namespace kiboo
