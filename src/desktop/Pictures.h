#pragma once

#include <ctime>
#include <filesystem>
#include <optional>

namespace kiboo {

/// The user's pictures folder: XDG_PICTURES_DIR from user-dirs.dirs when it is set there, else ~/Pictures.
std::filesystem::path usualPicturesFolder();

/// Copies a picture into the folder, which it makes if need be, under a name that no file there has yet, such as
/// "Kiboo 2026-12-30 07.15.02.png" for the time given, or "Kiboo 2026-12-30 07.15.02 (2).png". Returns the new file;
/// when it cannot, it leaves nothing behind and says why in one line on the standard error.
std::optional<std::filesystem::path> keepPicture(const std::filesystem::path& picture,
                                                 const std::filesystem::path& folder, std::time_t when);

}  // namespace kiboo
