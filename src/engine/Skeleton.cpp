/*
 * Turns an atlas and a skeleton, both JSON, into checked tables, then poses and draws a figure
 * from them. The atlas is parsed first, since pictures look up their regions in it, and bones are
 * put in order before pictures and animations refer to them by index. A fault in either file is
 * thrown as a `std::runtime_error`, which the constructor catches and reports. After loading,
 * `play` and `update` set the clock and call `pose`, which fills `boneToNode`; `draw`, `bounds`
 * and `jointOf` read that list and never change it.
 */
#include "engine/Skeleton.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/Problems.h"
#include "engine/Services.h"

namespace kiboo {
namespace {

using nlohmann::json;
using File = SkeletonFile;

std::runtime_error fault(const std::string& what) {
    return std::runtime_error(what);
}

// Our files nest a few lists deep; a deeper one is damage, and reading it would take a stack as deep.
json parseJson(const std::string& text) {
    constexpr int deepest = 16;
    const json::parser_callback_t notTooDeep = [](int depth, json::parse_event_t, json&) {
        // This is a `std::runtime_error`, not a JSON exception, so it passes the catch below with
        // its own message.
        if (depth > deepest) throw fault("it is nested deeper than " + std::to_string(deepest));
        return true;
    };
    try {
        return json::parse(text, notTooDeep);
    } catch (const json::exception& error) {  // a number too large for a double is out of range, not a parse error
        throw fault(std::string("it is not JSON: ") + error.what());
    }
}

std::string inQuotes(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// The reference returned points into `object`, so the parsed document has to outlive it. `where`
// names the object in the message.
const json& member(const json& object, const char* key, const std::string& where) {
    if (!object.is_object()) throw fault(where + " is not an object");
    const auto found = object.find(key);
    if (found == object.end()) throw fault(where + " has no " + inQuotes(key));
    return *found;
}

// The limit ignores the sign: -100000 passes, and -100001 is refused.
double number(const json& value, const std::string& what) {
    constexpr double largest = 100'000;
    if (!value.is_number() || !(std::abs(value.get<double>()) <= largest)) {
        throw fault(what + " needs a number up to 100000");
    }
    return value.get<double>();
}

// Only an absent key gives `otherwise`; one that is present but holds null or a string is a fault.
double numberOr(const json& object, const char* key, double otherwise, const std::string& where) {
    const auto found = object.find(key);
    return found == object.end() ? otherwise : number(*found, where + "'s " + inQuotes(key));
}

std::string text(const json& value, const std::string& what) {
    if (!value.is_string()) throw fault(what + " needs a name in quotes");
    return value.get<std::string>();
}

const json& list(const json& value, const std::string& what) {
    if (!value.is_array()) throw fault(what + " needs a list in [ ]");
    return value;
}

std::vector<double> numbers(const json& value, size_t count, const std::string& what) {
    if (!value.is_array() || value.size() != count) {
        throw fault(what + " needs " + std::to_string(count) + " numbers");
    }
    std::vector<double> all;
    for (const json& one : value) all.push_back(number(one, what));
    return all;
}

// A key is a list of its time, its values and perhaps the word "smooth". With two values, [0.5,
// 10, -4, "smooth"] has 2 + 2 parts: the word is dropped, and the rest gives time 0.5 and value
// (10, -4). With one value, [0.5, 90] gives (90, 0).
File::Keys keysOf(const json& value, size_t values, const std::string& what) {
    File::Keys keys;
    for (const json& key : list(value, what)) {
        const bool smooth = key.is_array() && key.size() == values + 2 && key.back() == "smooth";
        json plain = key;
        if (smooth) plain.erase(plain.size() - 1);
        const std::vector<double> parts = numbers(plain, values + 1, "a key of " + what);
        // Equal times are allowed, and make the value jump. `sample` searches by time and relies
        // on this order.
        if (!keys.empty() && parts[0] < keys.back().time) throw fault("the keys of " + what + " are out of order");
        keys.push_back({parts[0], {parts[1], values == 2 ? parts[2] : 0.0}, smooth});
    }
    return keys;
}

/// Puts parents before their children, and refuses a loop. Each bone is walked through once.
std::vector<File::Bone> inFamilyOrder(const std::vector<File::Bone>& listed) {
    // A depth is the number of a bone's ancestors. Both marks are below 0, so that the walk below
    // goes through marked bones too and can notice its own trail.
    constexpr int unknown = -1;
    constexpr int onTheLine = -2;  // on the way up from the bone in hand
    std::vector<int> depth(listed.size(), unknown);
    for (size_t start = 0; start < listed.size(); ++start) {
        std::vector<int> line;
        int bone = static_cast<int>(start);
        for (; bone >= 0 && depth[bone] < 0; bone = listed[bone].parent) {
            // The last bone put on the line is the one whose parent closes the loop, so the
            // message names two bones that are directly joined.
            if (depth[bone] == onTheLine) {
                const std::string& child = listed[line.back()].name;
                throw fault(child == listed[bone].name ? "bone " + inQuotes(child) + " hangs on itself"
                                                       : "the bones " + inQuotes(listed[bone].name) + " and " +
                                                             inQuotes(child) + " hang on each other in a loop");
            }
            line.push_back(bone);
            depth[bone] = onTheLine;
        }
        // The walk stopped above a root, or at a bone whose depth an earlier walk found. Going
        // back down the line, each bone lies one deeper than the one before: for a hand on an arm
        // on a body, the body gets 0, the arm 1 and the hand 2.
        int below = bone < 0 ? -1 : depth[bone];
        for (size_t above = line.size(); above-- > 0;) depth[line[above]] = ++below;
    }
    std::vector<int> order(listed.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // A parent's depth is smaller than its child's, so sorting by depth puts it first. Being
    // stable, the sort keeps the file's order among bones of one depth.
    std::ranges::stable_sort(order, {}, [&](int bone) { return depth[bone]; });
    std::vector<int> place(listed.size());
    // `place` is the reverse of `order`: it tells where a listed bone went. Parents are still
    // numbered as listed and need it. If hand, arm, body were listed, the order is 2, 1, 0, and
    // the hand's parent stays 1 while the arm's changes from 2 to 0.
    for (size_t i = 0; i < order.size(); ++i) place[order[i]] = static_cast<int>(i);

    std::vector<File::Bone> sorted;
    for (const int bone : order) {
        sorted.push_back(listed[bone]);
        if (sorted.back().parent >= 0) sorted.back().parent = place[sorted.back().parent];
    }
    return sorted;
}

// Our figures have a few dozen; a frame poses every bone and draws every picture.
constexpr size_t mostBones = 1000;
constexpr size_t mostPictures = 1000;

using Numbered = std::map<std::string, int, std::less<>>;

// Names are numbered in a first pass, so that a bone may hang on one that is listed after it. The
// numbers are places in the file and hold only until `inFamilyOrder` moves the bones.
std::vector<File::Bone> bonesOf(const json& skeleton) {
    const json& all = list(member(skeleton, "bones", "the skeleton"), "\"bones\"");
    if (all.size() > mostBones) throw fault("it has more than " + std::to_string(mostBones) + " bones");
    Numbered numbered;
    for (const json& bone : all) {
        const std::string name = text(member(bone, "name", "a bone"), "a bone's \"name\"");
        // The size is taken before the insertion, and duplicates are refused, so the number equals
        // the bone's place in the list.
        if (!numbered.try_emplace(name, static_cast<int>(numbered.size())).second) {
            throw fault("two bones are called " + inQuotes(name));
        }
    }
    std::vector<File::Bone> bones;
    for (const json& bone : all) {
        const std::string name = bone["name"];
        const std::string where = "bone " + inQuotes(name);
        File::Bone made;
        made.name = name;
        // Without a parent the bone keeps -1 and is a root; there may be several.
        if (const auto parent = bone.find("parent"); parent != bone.end()) {
            const std::string parentName = text(*parent, where + "'s \"parent\"");
            const auto found = numbered.find(parentName);
            if (found == numbered.end()) throw fault(where + " hangs on an unknown bone " + inQuotes(parentName));
            made.parent = found->second;
        }
        made.at = {numberOr(bone, "x", 0, where), numberOr(bone, "y", 0, where)};
        made.rotation = numberOr(bone, "rotation", 0, where);
        made.scale = {numberOr(bone, "scaleX", 1, where), numberOr(bone, "scaleY", 1, where)};
        bones.push_back(made);
    }
    return inFamilyOrder(bones);
}

// It has to be given the sorted bones, since pieces and animations keep these indices and `pose`
// uses them in that order.
Numbered byName(const std::vector<File::Bone>& bones) {
    Numbered all;
    for (size_t bone = 0; bone < bones.size(); ++bone) all.emplace(bones[bone].name, static_cast<int>(bone));
    return all;
}

int boneNamed(const Numbered& bones, const std::string& name, const std::string& where) {
    const auto found = bones.find(name);
    if (found == bones.end()) throw fault(where + " names an unknown bone " + inQuotes(name));
    return found->second;
}

// A list that is left out stays empty, and the bone then keeps its rest value for that kind of
// change. An unknown kind is refused, so a misspelt one does not pass unnoticed.
File::Animation animationOf(const std::string& name, const json& animation, const Numbered& bones) {
    const std::string where = "animation " + inQuotes(name);
    File::Animation made;
    made.duration = number(member(animation, "duration", where), where + "'s \"duration\"");
    // `update` takes the remainder by the duration, which for 0 would be no number.
    if (made.duration <= 0) throw fault(where + " needs a duration above 0");
    const json& moved = member(animation, "bones", where);
    if (!moved.is_object()) throw fault(where + "'s \"bones\" is not an object");
    for (const auto& [boneName, lists] : moved.items()) {
        const std::string of = where + ", bone " + inQuotes(boneName);
        File::BoneKeys& keys = made.bones[boneNamed(bones, boneName, where)];
        if (!lists.is_object()) throw fault(of + " is not an object");
        for (const auto& [kind, value] : lists.items()) {
            if (kind == "move") {
                keys.move = keysOf(value, 2, of + " \"move\"");
            } else if (kind == "turn") {
                keys.turn = keysOf(value, 1, of + " \"turn\"");
            } else if (kind == "scale") {
                keys.scale = keysOf(value, 2, of + " \"scale\"");
            } else {
                throw fault(of + " has an unknown list " + inQuotes(kind));
            }
        }
    }
    return made;
}

/// The value of a list of keys at a time, or `rest` when it is empty.
Vec2 sample(const File::Keys& keys, Seconds time, Vec2 rest) {
    if (keys.empty()) return rest;
    // The first value also holds before its key's time. Beyond this line a key at or before the
    // time exists, so stepping back from `next` is valid.
    if (time <= keys.front().time) return keys.front().value;
    // The last key at or before the time counts, so that of two keys at one time the later does.
    const auto next = std::ranges::upper_bound(keys, time, {}, &File::Key::time);
    // After the last key its value stays; nothing blends back towards the first.
    if (next == keys.end()) return keys.back().value;
    const File::Key& from = *std::prev(next);
    // `next` is later than the time and `from` is not, so the divisor is above 0 even where two
    // keys share a time.
    double share = (time - from.time) / (next->time - from.time);
    // This starts and ends slowly: a quarter of the way gives about 0.146, so between 0 and 10 the
    // value is 1.46 instead of 2.5.
    if (from.smooth) share = (1 - std::cos(std::numbers::pi * share)) / 2;
    return {std::lerp(from.value.x, next->value.x, share), std::lerp(from.value.y, next->value.y, share)};
}

}  // namespace

File::Atlas File::parseAtlas(const std::string& source) {
    const json atlas = parseJson(source);
    Atlas made;
    made.page = text(member(atlas, "page", "the atlas"), "\"page\"");
    const json& regions = member(atlas, "regions", "the atlas");
    if (!regions.is_object()) throw fault("\"regions\" is not an object");
    for (const auto& [name, box] : regions.items()) {
        // The four numbers are x, y, width and height: [10, 20, 30, 40] puts the corner at (10,
        // 20) and makes the size 30 by 40.
        const std::vector<double> parts = numbers(box, 4, "region " + inQuotes(name));
        if (parts[2] <= 0 || parts[3] <= 0) throw fault("region " + inQuotes(name) + " has no width or height");
        made.regions[name] = {{parts[0], parts[1]}, {parts[2], parts[3]}};
    }
    return made;
}

File File::parse(const std::string& source, const Atlas& atlas) {
    const json skeleton = parseJson(source);
    File made;
    made.bones = bonesOf(skeleton);
    const Numbered bones = byName(made.bones);

    const json& pictures = list(member(skeleton, "pictures", "the skeleton"), "\"pictures\"");
    if (pictures.size() > mostPictures) throw fault("it has more than " + std::to_string(mostPictures) + " pictures");
    for (const json& picture : pictures) {
        const std::string regionName = text(member(picture, "region", "a picture"), "a picture's \"region\"");
        const std::string where = "the picture of " + inQuotes(regionName);
        const auto region = atlas.regions.find(regionName);
        if (region == atlas.regions.end()) throw fault(where + ": the atlas has no such region");
        const int bone = boneNamed(bones, text(member(picture, "bone", where), where + "'s \"bone\""), where);
        const std::vector<double> pivot = numbers(member(picture, "pivot", where), 2, where + "'s \"pivot\"");
        // The region is copied into the piece, so the atlas may go once parsing is done. Pieces
        // keep the file's order, which is the order they are drawn in.
        made.pieces.push_back({bone, region->second, {pivot[0], pivot[1]}});
    }

    // Animations may be left out; the figure then stays in its rest pose.
    if (const auto animations = skeleton.find("animations"); animations != skeleton.end()) {
        if (!animations->is_object()) throw fault("\"animations\" is not an object");
        for (const auto& [name, animation] : animations->items()) {
            made.animations[name] = animationOf(name, animation, bones);
        }
    }
    return made;
}

Skeleton::Skeleton(const Source& files) : files(files) {
    const auto atlasText = services().storage.readAsset(files.atlas);
    const auto skeletonText = services().storage.readAsset(files.skeleton);
    // The figure stays unloaded: `page` is null, but with no pieces neither `draw` nor `bounds`
    // touches it.
    if (!atlasText || !skeletonText) return;

    SkeletonFile::Atlas atlas;
    try {
        atlas = SkeletonFile::parseAtlas(*atlasText);
    } catch (const std::runtime_error& problem) {
        reportBadAsset(files.atlas, problem.what());
        return;
    }
    try {
        // The assignment happens only once the whole file has parsed, so a fault leaves `data`
        // empty instead of half filled.
        data = SkeletonFile::parse(*skeletonText, atlas);
    } catch (const std::runtime_error& problem) {
        reportBadAsset(files.skeleton, problem.what());
        return;
    }
    page = services().textures.picture(atlas.page);
    loaded = true;
    // With no animation yet this gives the rest pose, so that `bounds` and `jointOf` can answer
    // before the first `play`.
    pose();
}

void Skeleton::play(const std::string& animation) {
    if (!loaded) return;
    const auto found = data.animations.find(animation);
    if (found == data.animations.end()) {
        reportBadAsset(files.skeleton, "it has no animation " + inQuotes(animation));
        return;
    }
    // The pointer leads into `data.animations`, so `data` must not be changed or replaced once an
    // animation plays.
    current = &found->second;
    playing = animation;
    clock = 0;
    // Posing at once lets callers measure the first frame without waiting for an `update`.
    pose();
}

void Skeleton::update(Seconds time) {
    if (!current) return;
    // The remainder keeps what ran over the end: with a duration of 2, a clock at 1.9 moved by 0.3
    // goes on at 0.2. A step longer than several rounds works the same way.
    clock = std::fmod(clock + time, current->duration);
    pose();
}

void Skeleton::pose() {
    // An empty set of keys stands in for a bone that the animation does not move, so that the sums
    // below need no special case.
    static const SkeletonFile::BoneKeys still;
    boneToNode.clear();
    for (size_t bone = 0; bone < data.bones.size(); ++bone) {
        const SkeletonFile::BoneKeys* keys = &still;
        if (current) {
            if (const auto found = current->bones.find(static_cast<int>(bone)); found != current->bones.end()) {
                keys = &found->second;
            }
        }
        const SkeletonFile::Bone& rest = data.bones[bone];
        // Moves and turns are added to the rest pose, and scales multiply it, hence the neutral
        // values 0 and 1. A bone resting at (10, 0) with a move of (5, 2) lies at (15, 2).
        const Vec2 at = rest.at + sample(keys->move, clock, {});
        const Degrees rotation = rest.rotation + sample(keys->turn, clock, {}).x;
        const Vec2 scale = sample(keys->scale, clock, {1, 1});
        const Transform local = Transform::placing({}, at, {rest.scale.x * scale.x, rest.scale.y * scale.y}, rotation);
        // The parent's transform is already in the list, because parents come earlier in
        // `data.bones`. The bone's own placing applies first, then the parent's.
        boneToNode.push_back(rest.parent < 0 ? local : boneToNode[rest.parent] * local);
    }
}

Transform Skeleton::pieceToBone(const SkeletonFile::Piece& piece) const {
    // The region's top left corner lies `pivot` to the left of the joint and above it.
    const float pageTop = page->size.height - piece.region.corner.y;
    // The page is measured here from its bottom, y up. On a page 100 high, a region at (10, 20)
    // with pivot (15, 5) has its top at 80 and is shifted by (-25, -75), which takes its top left
    // corner to (-15, 5) and the joint to (0, 0).
    return {{1, 0}, {0, 1}, {-piece.region.corner.x - piece.pivot.x, piece.pivot.y - pageTop}};
}

void Skeleton::draw(DrawList& list, const Transform& toView) const {
    for (const SkeletonFile::Piece& piece : data.pieces) {
        const SkeletonFile::Region& region = piece.region;
        // The file counts y down from the page's top, and this box counts it up from the bottom:
        // on a page 100 high, a region at y 20 and 40 high reaches from 40 to 80.
        const Rect onPage{region.corner.x, page->size.height - region.corner.y - region.size.height,
                          region.corner.x + region.size.width, page->size.height - region.corner.y};
        list.add(*page, onPage, toView * boneToNode[piece.bone] * pieceToBone(piece), paint());
    }
}

Rect Skeleton::bounds() const {
    // The box starts inside out, so that the first piece's box replaces it whole.
    Rect all{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const SkeletonFile::Piece& piece : data.pieces) {
        const Transform& bone = boneToNode[piece.bone];
        // This determinant is the factor by which the bone changes areas. A scale of 0 on one axis
        // makes it 0, for the bones hanging on it too.
        if (bone.across.x * bone.up.y - bone.up.x * bone.across.y == 0) continue;  // shrunk to nothing: hidden
        const Rect box = bone(Rect{-piece.pivot.x, piece.pivot.y - piece.region.size.height,
                                   piece.region.size.width - piece.pivot.x, piece.pivot.y});
        all = {std::min(all.left, box.left), std::min(all.bottom, box.bottom), std::max(all.right, box.right),
               std::max(all.top, box.top)};
    }
    // If no piece counted, the infinite start values must not get out, and a default box is
    // returned.
    return all.isEmpty() ? Rect{} : all;
}

// `boneToNode` runs parallel to `data.bones`, so the place found in one serves the other. A figure
// that failed to load has no bones and throws for every name.
Vec2 Skeleton::jointOf(const std::string& bone) const {
    const auto found = std::ranges::find(data.bones, bone, &SkeletonFile::Bone::name);
    if (found == data.bones.end()) throw std::out_of_range(files.skeleton + " has no bone " + inQuotes(bone));
    return boneToNode.at(found - data.bones.begin()).origin;
}

}  // namespace kiboo
