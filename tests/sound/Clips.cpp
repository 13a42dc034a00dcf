/*
 * Lists the sound files that the tests go through, decodes a file to samples and measures those
 * samples in dB. The catalogue is built once and only read afterwards. Decoding needs a live
 * Decoder, since the device it opens fixes the layout of the samples that a Clip counts on.
 * Measuring works on the decoded clip alone.
 */
#include "sound/Clips.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace kiboo {
namespace {

// Puts n in place of the first "%d", which the format must contain: "Animal_%d.mp3" with 3 gives
// "Animal_3.mp3".
std::string numbered(const std::string& format, int n) {
    const auto at = format.find("%d");
    return format.substr(0, at) + std::to_string(n) + format.substr(at + 2);
}

// Takes a mean power, not an amplitude, hence the factor 10. The floor keeps zero away from the
// logarithm, so digital silence reads -120 dB.
double decibels(double power) {
    return 10 * std::log10(std::max(power, 1e-12));
}

}  // namespace

const SoundCatalogue& soundCatalogue() {
    static const SoundCatalogue catalogue = [] {
        SoundCatalogue c;
        for (char letter = 'a'; letter <= 'z'; ++letter) c.speech.push_back(std::string(1, letter) + ".mp3");
        // The word voices are partly WAV files.
        const std::set wavWords{1, 2, 4, 5, 8, 13, 15, 20, 23, 26};
        for (int n = 1; n <= 26; ++n) {
            c.speech.push_back(numbered("Alphabet_name_%d_Name", n) + (wavWords.contains(n) ? ".wav" : ".mp3"));
        }
        for (int n = 1; n <= 20; ++n) c.speech.push_back(numbered("%d.mp3", n));
        for (const char* voice :
             {"One_Voice.mp3",       "Two_Voice.mp3",      "Three_Voice.mp3",    "Four_Voice.mp3",
              "Five_Voice.mp3",      "Six_Voice.mp3",      "Seven_Voice.mp3",    "Eight_Voice.mp3",
              "Nine_Voice.mp3",      "Ten_Voice.mp3",      "Eleven__Voice.mp3",  "Twelve_Voice.mp3",
              "Thirteen_Voice.mp3",  "Fourteen_Voice.mp3", "Fifteen_voice.mp3",  "Sixteen_Voice.mp3",
              "Seventeen_Voice.mp3", "Eighteen_Voice.mp3", "NineTeen_Voice.mp3", "Twenty_Voice.mp3"}) {
            c.speech.emplace_back(voice);
        }
        for (const char* colour :
             {"blue", "purple", "red", "green", "orange", "pink", "yellow", "brown", "gray", "black"}) {
            c.speech.push_back(std::string(colour) + "Color.mp3");
        }
        for (const char* praise :
             {"Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3", "good_job_01.mp3",
              "nice.mp3", "Awesome.mp3", "perfect-04.mp3", "Superb.mp3", "well_done_01.mp3", "woow_01.mp3"}) {
            c.speech.emplace_back(praise);
        }
        for (int n = 1; n <= 10; ++n) {
            c.speech.push_back(numbered("Animal_%d.mp3", n));
            c.speech.push_back(numbered("FruiteVeg_%d.mp3", n));
            c.effects.push_back(numbered("Latest_Voice_%d.mp3", n));
        }
        c.speech.insert(c.speech.end(), {"Four.mp3", "Four.wav", "TitleOFgame.mp3"});
        c.music = {"MainSound.mp3", "SchoolVan.mp3"};
        c.loops = {"Shower.mp3", "Mask.mp3"};
        c.effects.insert(c.effects.end(),
                         {"10 - tools selcet.mp3", "AlarmClock.mp3", "BtnSound.mp3", "Button_Effect.mp3",
                          "cheer_star.mp3", "Click.mp3", "drinkGlass.mp3", "MenuOpen.mp3", "next.mp3", "particle.mp3",
                          "PlayButton.mp3", "shine_sound_1.mp3", "ZoomInOut.mp3"});
        // The loops are listed among the effects as well, so all() must not add them again:
        // SoundFilesTest.cpp names a test after each file, and GoogleTest refuses duplicate names.
        c.effects.insert(c.effects.end(), c.loops.begin(), c.loops.end());
        return c;
    }();
    return catalogue;
}

std::vector<std::string> SoundCatalogue::all() const {
    std::vector<std::string> files = speech;
    files.insert(files.end(), music.begin(), music.end());
    files.insert(files.end(), effects.begin(), effects.end());
    return files;
}

Decoder::Decoder() {
    // SDL reads the hint when its audio subsystem starts, so it has to be set before that.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(Clip::rate, AUDIO_S16SYS, 2, 1024) != 0) {
        throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
    }
}

// Closes in the reverse order of opening, as the mixer's device belongs to the SDL subsystem.
Decoder::~Decoder() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Clip Decoder::decode(const std::filesystem::path& file) const {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) throw std::runtime_error(file.filename().string() + ": " + SDL_GetError());
    Clip clip;
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    // The mixer has converted the chunk to the device's format, so its bytes are 16-bit samples of
    // two channels; alen counts bytes, four to a stereo frame. They are copied because the chunk
    // is freed next.
    clip.samples.assign(samples, samples + chunk->alen / sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return clip;
}

Levels levelsOf(const Clip& clip) {
    // 882 frames, which is 20 ms at 44.1 kHz.
    constexpr size_t frame = Clip::rate / 50;
    Levels levels{};
    double peak = 0;
    double total = 0;
    // The peak looks at each channel by itself, as opposite swings would cancel out in the mean
    // that at() gives.
    for (const int16_t sample : clip.samples) peak = std::max(peak, std::abs(sample / 32768.0));
    double activePower = 0;
    size_t activeFrames = 0;
    for (size_t start = 0; start + frame <= clip.frames(); start += frame) {
        double power = 0;
        for (size_t i = start; i < start + frame; ++i) power += clip.at(i) * clip.at(i);
        total += power;
        power /= frame;
        // A window at a steady 0.02 has a power of 0.0004, about -34 dB, and counts; one at 0.005
        // comes to about -46 dB and is left out as a pause.
        if (decibels(power) > -40) {
            activePower += power;
            ++activeFrames;
        }
    }
    // An amplitude this time, hence the 20: -45 dB is about 0.0056 of full scale.
    const double quiet = std::pow(10.0, -45 / 20.0);
    size_t first = 0;
    while (first < clip.frames() && std::abs(clip.at(first)) < quiet) ++first;
    levels.peak = 20 * std::log10(std::max(peak, 1e-6));
    // An empty clip divides by 1 instead of 0 and reads -120 dB, as do its peak and active level.
    levels.rms = decibels(total / static_cast<double>(std::max<size_t>(clip.frames(), 1)));
    levels.active = activeFrames ? decibels(activePower / static_cast<double>(activeFrames)) : -120;
    levels.leadingQuiet = static_cast<double>(first) / Clip::rate;
    return levels;
}

}  // namespace kiboo
