#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace kiboo {

/// What a skeleton file and its atlas say. docs/skeletons.md explains each key.
struct SkeletonFile {
    struct Bone {
        std::string name;
        int parent = -1;  ///< an earlier bone, or none
        Vec2 at;
        Degrees rotation = 0;
        Scale scale;
    };
    /// A part of the atlas page.
    struct Region {
        Vec2 corner;  ///< its top left, counted from the page's top left with y down
        Size size;
    };
    struct Piece {
        int bone = 0;
        Region region;
        Vec2 pivot;  ///< from the region's top left corner, y down
    };
    struct Key {
        Seconds time = 0;
        Vec2 value;  ///< a turn keeps its degrees in x
        bool smooth = false;
    };
    using Keys = std::vector<Key>;
    struct BoneKeys {
        Keys move, turn, scale;
    };
    struct Animation {
        Seconds duration = 0;
        std::map<int, BoneKeys> bones;
    };

    /// Where the pictures lie on one page.
    struct Atlas {
        std::string page;
        std::map<std::string, Region, std::less<>> regions;
    };

    std::vector<Bone> bones;  ///< parents before their children
    std::vector<Piece> pieces;
    std::map<std::string, Animation, std::less<>> animations;

    /// Both throw `std::runtime_error`, saying what is wrong.
    static Atlas parseAtlas(const std::string& source);
    static SkeletonFile parse(const std::string& source, const Atlas& atlas);
};

/// A jointed figure whose pictures hang on a tree of bones, and who plays one animation at a time in a loop. Its
/// position is the skeleton's origin, and its scale the scale it is loaded at.
class Skeleton : public Node {
public:
    struct Source {
        std::string skeleton;  ///< NAME.json
        std::string atlas;     ///< NAME.atlas
    };

    /// A file that is missing or damaged is reported, and the figure then draws nothing.
    explicit Skeleton(const Source& files);

    /// Starts an animation from its beginning, looping. An unknown name is reported, and the figure stays as it was.
    void play(const std::string& animation);
    const std::string& animation() const { return playing; }
    const std::string& file() const { return files.skeleton; }

    /// The upright box round the pictures as they are posed now, in the node's own units.
    Rect bounds() const;
    /// Where a bone's joint is now, in the node's own units. Throws `std::out_of_range` for a bone it has not.
    Vec2 jointOf(const std::string& bone) const;

private:
    void update(Seconds time) override;
    void draw(DrawList& list, const Transform& toView) const override;
    void pose();
    /// Maps a piece's part of the page onto its bone.
    Transform pieceToBone(const SkeletonFile::Piece& piece) const;

    Source files;
    SkeletonFile data;
    bool loaded = false;
    PicturePtr page;
    const SkeletonFile::Animation* current = nullptr;
    std::string playing;
    Seconds clock = 0;
    std::vector<Transform> boneToNode;
};

}  // namespace kiboo
