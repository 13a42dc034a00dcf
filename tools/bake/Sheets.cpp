/*
 * Cuts SVG sheets into standalone documents, one for each marked picture or one for a whole sheet.
 * The two public calls load the sheet, work out a frame in SVG coordinates and hand copies of
 * elements to a Cutter made for that one drawing. The Cutter rewrites the copies' ids and
 * references, and each reference queues an element to be copied in turn, perhaps from another
 * sheet that is loaded on the way. Loaded sheets are shared between drawings and are never edited;
 * only the copies are.
 */
#include "bake/Sheets.h"

#include <array>
#include <deque>
#include <set>
#include <sstream>
#include <stdexcept>

namespace kiboo::bake {
namespace fs = std::filesystem;
namespace {

constexpr double designHeight = 640;
constexpr double usualDensity = 2;

// In SVG terms: x and y are the top left corner, and y grows downwards.
struct Frame {
    double x, y, width, height;
};

// Reads exactly Count numbers separated by white space; a comma fails the next read, and anything
// after the last number is ignored. A missing attribute with no default reads as empty text, and
// so throws.
template <size_t Count>
std::array<double, Count> numbers(pugi::xml_node element, const char* attribute, const char* otherwise = "") {
    std::istringstream text(element.attribute(attribute).as_string(otherwise));
    std::array<double, Count> values{};
    for (double& value : values) {
        if (!(text >> value)) {
            throw std::runtime_error(std::string(attribute) + " needs " + std::to_string(Count) + " numbers");
        }
    }
    return values;
}

// A frame is given as SVG would give it, or as the game places the sprite: by its anchor, with y up.
Frame frameOf(pugi::xml_node picture) {
    if (picture.attribute("kiboo:frame")) {
        const auto [x, y, width, height] = numbers<4>(picture, "kiboo:frame");
        return {x, y, width, height};
    }
    const auto [x, y] = numbers<2>(picture, "kiboo:at");
    const auto [width, height] = numbers<2>(picture, "kiboo:size");
    const auto [anchorX, anchorY] = numbers<2>(picture, "kiboo:anchor", "0.5 0.5");
    // Turns y over and moves from the anchor to the top left corner: at "100 200" with size "40
    // 60" and the default anchor, x is 100 - 20 = 80 and y is 640 - 200 - 30 = 410.
    return {x - anchorX * width, designHeight - y - (1 - anchorY) * height, width, height};
}

// Where a picture lies on its sheet, and whether it shows there, is no part of the picture.
void liftOffSheet(pugi::xml_node picture) {
    for (const char* attribute : {"transform", "display", "opacity", "style", "id"}) {
        picture.remove_attribute(attribute);
    }
    // Pictures nested in this one are drawings of their own, so they are cut out of the copy. The
    // search starts again after each removal, since the removed node can't be walked on from, and
    // it looks only below the picture, never at the picture itself.
    const auto isPicture = [](pugi::xml_node node) { return !node.attribute("kiboo:picture").empty(); };
    while (const pugi::xml_node nested = picture.find_node(isPicture)) nested.parent().remove_child(nested);
}

}  // namespace

// Builds one self-contained document: an element, and copies of all that it refers to in any sheet.
class Sheets::Cutter {
public:
    Cutter(Sheets& sheets, Frame frame) : sheets(sheets), root(document.append_child("svg")) {
        std::ostringstream viewBox;
        viewBox << frame.x << ' ' << frame.y << ' ' << frame.width << ' ' << frame.height;
        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        root.append_attribute("viewBox") = viewBox.str().c_str();
        // The frame fills the whole image, stretched if the proportions differ, instead of being
        // centred with margins.
        root.append_attribute("preserveAspectRatio") = "none";
    }

    pugi::xml_node copy(pugi::xml_node element) { return root.append_copy(element); }

    // Call it once, after the last copy. Adopting an element can add to the queue while it is
    // being emptied, so borrowed elements bring along what they refer to themselves.
    std::string finish(const Sheet& home) {
        for (const pugi::xml_node element : root.children()) adopt(element, home);
        pugi::xml_node defs = root.append_child("defs");
        for (; !wanted.empty(); wanted.pop_front()) {
            const auto [sheet, id] = wanted.front();
            // Skips what is already here, whether borrowed earlier or part of the picture. This
            // also ends circles: if a refers to b and b to a, the second request for a finds it
            // present.
            if (present.contains(localId(*sheet, id))) continue;
            const auto found = sheet->byId.find(id);
            if (found == sheet->byId.end()) throw std::runtime_error("no #" + id + " in " + sheet->path.string());
            adopt(defs.append_copy(found->second), *sheet);
        }
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return text.str();
    }

private:
    // Prefixes the id with its sheet's number, so that two sheets may both have a "leaf": they
    // become "s0-leaf" and "s1-leaf". The number is given when a sheet is first asked about and
    // stays the same for this document.
    std::string localId(const Sheet& sheet, const std::string& id) {
        const auto number = sheetNumbers.emplace(&sheet, sheetNumbers.size()).first->second;
        return "s" + std::to_string(number) + "-" + id;
    }

    // Turns "#id" or "other.svg#id" into a reference within this document.
    std::string borrow(const std::string& reference, const Sheet& from) {
        const size_t hash = reference.find('#');
        if (hash == std::string::npos) throw std::runtime_error("\"" + reference + "\" names no #id");
        // Another sheet's path is relative to the sheet that holds the reference, not to the one
        // being cut.
        const Sheet& owner = hash == 0 ? from : sheets.load(from.path.parent_path() / reference.substr(0, hash));
        // Only queued here; whether the id exists is found out in finish.
        wanted.emplace_back(&owner, reference.substr(hash + 1));
        return "#" + localId(owner, wanted.back().second);
    }

    std::string borrowUrls(std::string value, const Sheet& from) {
        // Each search goes on from the text just put in, so a value with several urls has each one
        // rewritten once: "url(#a)" becomes "url(#s0-a)".
        for (size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at)) {
            at += 4;
            const size_t length = value.find(')', at) - at;
            value.replace(at, length, borrow(value.substr(at, length), from));
        }
        return value;
    }

    void adopt(pugi::xml_node element, const Sheet& from) {
        std::vector<pugi::xml_attribute> editorsOwn;
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string name = attribute.name();
            if (name == "id") {
                attribute = present.insert(localId(from, attribute.value())).first->c_str();
            } else if (name == "href" || name == "xlink:href") {
                // The root declares no xlink prefix, so the plain name is used. This test has to
                // come before the one for a colon, which would drop the reference.
                attribute.set_name("href");
                attribute = borrow(attribute.value(), from).c_str();
            } else if (name.find(':') != std::string::npos) {
                // Collected and removed after the loop, because removing an attribute would break
                // the iteration over it.
                editorsOwn.push_back(attribute);
            } else {
                attribute = borrowUrls(attribute.value(), from).c_str();
            }
        }
        for (const pugi::xml_attribute attribute : editorsOwn) element.remove_attribute(attribute);
        for (const pugi::xml_node child : element.children()) adopt(child, from);
    }

    Sheets& sheets;
    pugi::xml_document document;
    // Must stay declared after document, which the constructor's initialiser for root already
    // uses.
    pugi::xml_node root;
    std::map<const Sheet*, size_t> sheetNumbers;
    std::set<std::string> present;
    std::deque<std::pair<const Sheet*, std::string>> wanted;
};

// The reference stays valid while other sheets are loaded, as the map holds pointers; Cutters rely
// on that. Paths are normalised as text only, so "a/../b.svg" and "b.svg" share one entry, but a
// relative and an absolute path don't.
const Sheets::Sheet& Sheets::load(const fs::path& path) {
    const fs::path normal = path.lexically_normal();
    if (const auto found = loaded.find(normal); found != loaded.end()) return *found->second;

    auto sheet = std::make_unique<Sheet>();
    sheet->path = normal;
    if (const auto parsed = sheet->document.load_file(normal.c_str()); !parsed) {
        throw std::runtime_error(normal.string() + ": " + parsed.description() + " at byte " +
                                 std::to_string(parsed.offset));
    }
    for (const auto& match : sheet->document.select_nodes("//*[@id]")) {
        const std::string id = match.node().attribute("id").value();
        if (!sheet->byId.emplace(id, match.node()).second) {
            throw std::runtime_error(normal.string() + ": #" + id + " is defined twice");
        }
    }
    // Stored only once it has parsed and its ids are indexed, so a faulty sheet is never kept.
    return *(loaded[normal] = std::move(sheet));
}

std::vector<Drawing> Sheets::picturesOf(const fs::path& path) {
    const Sheet& sheet = load(path);
    std::vector<Drawing> drawings;
    // Finds nested pictures too, each of which gets its own drawing.
    for (const auto& match : sheet.document.select_nodes("//*[@kiboo:picture]")) {
        const pugi::xml_node picture = match.node();
        const std::string file = picture.attribute("kiboo:picture").value();
        try {
            const Frame frame = frameOf(picture);
            Cutter cutter(*this, frame);
            liftOffSheet(cutter.copy(picture));
            drawings.push_back({file, cutter.finish(sheet), frame.width, frame.height,
                                picture.attribute("kiboo:density").as_double(usualDensity)});
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error(path.string() + ": " + file + ": " + fault.what());
        }
    }
    return drawings;
}

// Unlike picturesOf, this keeps transforms and hidden states as they are, and needs a viewBox of
// four numbers on the root element.
Drawing Sheets::whole(const fs::path& path) {
    const Sheet& sheet = load(path);
    const pugi::xml_node svg = sheet.document.document_element();
    const auto [x, y, width, height] = numbers<4>(svg, "viewBox");
    Cutter cutter(*this, {x, y, width, height});
    for (const pugi::xml_node child : svg.children()) {
        // Leaves out top-level elements with a prefixed name, whose namespace the new root doesn't
        // declare.
        if (std::string_view(child.name()).find(':') == std::string_view::npos) cutter.copy(child);
    }
    return {path.filename().string(), cutter.finish(sheet), width, height, 1};
}

}  // namespace kiboo::bake
