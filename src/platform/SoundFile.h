#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kiboo {

/// What is wrong with the bytes of a WAV or MP3 sound before the decoder is given them: a length in a header that the
/// file does not hold, or frames that break off. Nothing when they hold together, and for any other kind of file,
/// which the decoder judges alone.
std::optional<std::string> soundFault(std::string_view bytes);

/// What of a sound's bytes the decoder is given: an MP3's frames alone, without the tags that the game has no use for,
/// so that a damaged tag can neither stop the sound nor make the decoder complain of it; all of any other.
std::string_view soundPart(std::string_view bytes);

}  // namespace kiboo
