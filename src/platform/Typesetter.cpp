#include "platform/Typesetter.h"

#include "engine/Problems.h"

namespace kiboo {

Typesetter::Typesetter(std::filesystem::path fontFolder, float density)
    : density(density), fontFolder(std::move(fontFolder)) {
    TTF_Init();
}

Typesetter::~Typesetter() {
    fonts.clear();
    TTF_Quit();
}

TTF_Font* Typesetter::fontFor(const Text& text) {
    const auto pixels = static_cast<int>(std::lround(text.size * density));
    const auto [entry, isNew] = fonts.try_emplace({text.font, pixels});
    auto& font = entry->second;
    if (!isNew) return font.get();

    font.reset(TTF_OpenFont((fontFolder / text.font).c_str(), pixels));
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
    } else {
        reportBadAsset(text.font, "it is missing, or not a font");
    }
    return font.get();
}

Surface Typesetter::render(const Text& text) {
    TTF_Font* font = fontFor(text);
    if (!font || text.words.empty()) return nullptr;
    constexpr SDL_Color ink{255, 255, 255, 255};
    const bool oneLine = text.words.find('\n') == std::string::npos;
    return Surface{oneLine ? TTF_RenderUTF8_Blended(font, text.words.c_str(), ink)
                           : TTF_RenderUTF8_Blended_Wrapped(font, text.words.c_str(), ink, 0)};
}

}  // namespace kiboo
