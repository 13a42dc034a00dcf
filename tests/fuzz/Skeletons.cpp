// A skeleton or an atlas: the bytes are read as each. A skeleton gets an atlas with every region that it names, so
// that its animations are read too.

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/Skeleton.h"

namespace {

kiboo::SkeletonFile::Atlas atlasFor(const std::string& skeleton) {
    kiboo::SkeletonFile::Atlas atlas{.page = "page.png"};
    const auto json = nlohmann::json::parse(skeleton, nullptr, false);
    if (!json.is_object() || !json.contains("pictures") || !json["pictures"].is_array()) return atlas;
    for (const auto& picture : json["pictures"]) {
        if (picture.is_object() && picture.contains("region") && picture["region"].is_string()) {
            atlas.regions[picture["region"].get<std::string>()] = {{0, 0}, {16, 16}};
        }
    }
    return atlas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        (void)kiboo::SkeletonFile::parseAtlas(bytes);
    } catch (const std::runtime_error&) {
    }
    try {
        (void)kiboo::SkeletonFile::parse(bytes, atlasFor(bytes));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
