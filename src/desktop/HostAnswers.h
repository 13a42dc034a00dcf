#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace kiboo {

/// The user's pictures folder: XDG_PICTURES_DIR from user-dirs.dirs when it is set there, else ~/Pictures.
std::filesystem::path usualPicturesFolder();

/// Copies a picture into the folder, which it makes if need be, under a name that no file there has yet, such as
/// "Kiboo 2026-12-30 07.15.02.png" for the time given, or "Kiboo 2026-12-30 07.15.02 (2).png". Returns the new file;
/// when it cannot, it leaves nothing behind and says why in one line on the standard error.
std::optional<std::filesystem::path> keepPicture(const std::filesystem::path& picture,
                                                 const std::filesystem::path& folder, std::time_t when);

/// The desktop shows no advertising and opens no link, so it lets those calls pass; on "ImageAddInJava" it keeps the
/// coloured picture that the game wrote into its data folder in a Kiboo folder of the user's pictures.
void answerHostCall(const std::string& method, const std::filesystem::path& dataFolder);

}  // namespace kiboo
