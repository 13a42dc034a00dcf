/*
 * Stands in for real devices with plain memory: pictures carry a name and size but no pixels,
 * sounds are ignored, and files live in maps. Work that a real device would finish in a later
 * frame is finished here before the call returns, so callbacks run inside readPixels and add.
 */
#include "engine/Devices.h"

#include "engine/Problems.h"

namespace kiboo {
namespace {

PicturePtr pictureOf(const std::string& name, Size size) {
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    picture->size = size;
    // A zero size makes the ink empty, and DrawList::addPiece then drops the picture.
    picture->ink = Rect::of(size);
    return picture;
}

}  // namespace

// Out of line, so that a call through a device's interface compiles as it would with no null device beside it.

Size NullGraphics::windowSize() const {
    return window;
}

PicturePtr NullGraphics::loadPicture(const std::string& file) {
    const auto known = pictures.find(file);
    return pictureOf(file, known == pictures.end() ? Size{} : known->second);
}

PicturePtr NullGraphics::renderText(const Text& text) {
    return pictureOf(text.words, {});
}

PicturePtr NullGraphics::createTarget(Size pixels) {
    auto target = pictureOf("target", pixels);
    target->opaque = true;
    return target;
}

void NullGraphics::readPixels(const PicturePtr& target, std::function<void(std::optional<Pixels>)> whenRead) {
    // Four bytes a pixel: a target of 2 by 3 gives 24. Each side is converted before multiplying,
    // so the product is not rounded as a float.
    const auto values = static_cast<size_t>(target->size.width) * static_cast<size_t>(target->size.height) * 4;
    whenRead(Pixels{target->size, std::vector<uint8_t>(values, 255)});
}

void NullGraphics::drawInto(Picture& /*target*/, const DrawList& /*list*/) {}

std::optional<std::string> NullGraphics::encodePng(const Pixels& /*pixels*/) const {
    return std::nullopt;
}

void NullSpeaker::playEffect(EffectId /*id*/, const std::string& /*file*/, bool /*loop*/) {}
void NullSpeaker::stopEffect(EffectId /*id*/) {}
void NullSpeaker::fadeOutEffect(EffectId /*id*/, Seconds /*fade*/) {}
void NullSpeaker::stopAllEffects() {}
void NullSpeaker::playMusic(const std::string& /*file*/) {}
void NullSpeaker::setMusicPaused(bool /*paused*/) {}
void NullSpeaker::stopMusic() {}
void NullSpeaker::setSuspended(bool /*suspended*/) {}

std::optional<std::string> NullStorage::readAsset(const std::string& file) {
    const auto found = assets.find(file);
    if (found != assets.end()) return found->second;
    reportBadAsset(file, "it is missing");
    return std::nullopt;
}

std::optional<std::string> NullStorage::readData(const std::string& file) {
    // The lock covers `data` alone; `assets` is read without it. The bytes are copied out while it
    // is held, so a later write cannot change what the caller got.
    const std::scoped_lock lock(keeping);
    const auto found = data.find(file);
    return found == data.end() ? std::nullopt : std::optional(found->second);
}

bool NullStorage::writeData(const std::string& file, const std::string& bytes) {
    const std::scoped_lock lock(keeping);
    data[file] = bytes;
    return true;
}

void NullBackground::add(std::function<bool()> job, std::function<void(bool)> done) {
    // The job runs on the caller's thread, and `done` has returned before add does, so a caller
    // must have its own state ready first.
    done(job());
}

}  // namespace kiboo
