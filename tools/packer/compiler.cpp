/*
 * Turns parsed elements into a Draft of symbols, drawings, pictures, sounds and a thumbnail. The
 * run files the top-level elements by kind, reserves a symbol for each class, then reads the
 * classes and, last, the package. Timelines are read through readChildren, which comes back to
 * itself by way of groups and inline clips. A room is first gathered as scenes and members, and
 * layOut then copies each member into the scenes that show it. The parts refer to each other by
 * index, because the vectors that hold them grow during reading.
 */
#include "tools/packer/compiler.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/library_reader.h"
#include "tools/packer/attributes.h"
#include "tools/packer/definitions.h"
#include "tools/packer/placement.h"

namespace packer {
namespace {

using engine::Placement;
using engine::Rect;
using engine::stageRect;
using engine::Symbol;
using Placements = std::vector<Placement>;

/// Which other scenes of its room show a child.
enum class Reach { Home, Room, Everywhere };

// A placement as read, together with the reach that layOut needs. Outside a room the reach is
// dropped and only the placement is kept.
struct Child {
    Placement placement;
    Reach reach = Reach::Everywhere;
};

/// The room view or one close-up.
struct Scene {
    View view;
    int frame = 1;
    // Left at its default for the room view. For a close-up, readCloseUp sets the zoom and shift
    // that make its rectangle fill the stage.
    engine::Matrix camera;
};

struct Room {
    struct Member {
        Child child;
        /// An index into the scenes.
        std::size_t home = 0;
        /// Set for the room's own pictures, whose content differs from scene to scene.
        const Element* ownPicture = nullptr;
    };

    /// The room view comes first.
    std::vector<Scene> scenes;
    // Kept in the order of reading, which layOut preserves within each scene.
    std::vector<Member> members;
    Placements hotspots;
};

// An element without a name is a run of text, so the message quotes the text instead.
[[noreturn]] void misplaced(const Element& element) {
    throw SourceError(element.origin, element.name.empty() ? fmt::format("stray text \"{}\"", trim(element.text))
                                                           : fmt::format("<{}> cannot stand here", element.name));
}

void refuseChildren(const Element& element) {
    for (const Element& child : element.children) {
        // Only <text> may hold anything, and then only bare text, not elements.
        if (element.name != "text" || !child.name.empty()) misplaced(child);
    }
}

void addLabel(Symbol& timeline, const std::string& name, int frame, const Attributes& attributes) {
    // Frames count from 1, so frameOf answers 0 for a label that is not there yet.
    if (timeline.frameOf(name) != 0) attributes.fail(fmt::format("the label \"{}\" is used twice", name));
    // Keeps the labels sorted by frame. Labels on the same frame stay in the order in which they
    // were added.
    timeline.labels.insert(std::ranges::upper_bound(timeline.labels, frame, {}, &engine::Label::frame), {name, frame});
}

/// Reads `label` and `frame`, and labels the timeline.
Scene readScene(Attributes& attributes, Symbol& timeline) {
    // The label may be left out but the frame may not, and it must lie within the timeline, whose
    // length therefore has to be set by now.
    Scene scene{{attributes.text("label")},
                attributes.parseCount("frame", attributes.required("frame"), timeline.length)};
    if (!scene.view.label.empty()) addLabel(timeline, scene.view.label, scene.frame, attributes);
    return scene;
}

/// The last frame that any child's `frames` names.
int lastFrameNamed(const Element& clip) {
    // Splitting at the dash as well makes both ends of a range count: "2-5, 9" gives 2, 5 and 9,
    // so the result is 9. Without any frames it stays 1.
    int last = 1;
    for (const Element& child : clip.children) {
        Attributes attributes(child);
        for (const std::string& word : split(attributes.text("frames"), " ,-")) {
            last = std::max(last, attributes.parseCount("frame", word, engine::package_format::maxLength));
        }
    }
    return last;
}

/// Without the machine's own folders, so that a package is the same wherever it is built.
std::string shortPlace(const Origin& origin) {
    const std::filesystem::path file = std::filesystem::absolute(*origin.file);
    const auto folder = file.parent_path();
    // Keeps two folders and the file name: /home/me/levels/attic/art.xml becomes
    // levels/attic/art.xml.
    const auto shortened = folder.parent_path().filename() / folder.filename() / file.filename();
    return fmt::format("{}:{}", shortened.string(), origin.line);
}

/// Builds one draft. Throughout, `timeline` is the symbol whose frames and labels the elements speak of.
class Compiler {
public:
    explicit Compiler(const Drawings& drawings) : drawings_(drawings) {}

    // Moves the draft out at the end, so a Compiler is good for one run.
    Draft run(const std::vector<Element>& elements) {
        Definitions classes("class");
        Definitions sounds("sound");
        Definitions singles("element");
        for (const Element& element : elements) {
            if (element.name == "symbol") {
                classes.add(Attributes(element).required("class"), element);
            } else if (element.name == "sound") {
                sounds.add(Attributes(element).required("name"), element);
            } else if (element.name == "package" || element.name == "thumbnail") {
                singles.add(element.name, element);
            } else {
                misplaced(element);
            }
        }

        // Every class gets its index before any is read, so a class can name one that is defined
        // later.
        for (const auto& [name, element] : classes) classIndices_.emplace(name, add(Symbol{}));
        for (const auto& [name, element] : classes) readClass(*element);
        for (const auto& [name, element] : sounds) readSound(*element);
        if (const Element* thumbnail = singles.find("thumbnail")) readThumbnail(*thumbnail);
        const Element* package = singles.find("package");
        if (package == nullptr) throw std::runtime_error("no library holds a <package>");
        readPackage(*package);
        // Has to wait until all classes are read, since until then some symbols are still empty
        // placeholders.
        engine::checkNesting(draft_.library);
        return std::move(draft_);
    }

private:
    void readPackage(const Element& element) {
        Attributes attributes(element);
        engine::Library& library = draft_.library;
        library.root = classNamed(attributes, "root");
        library.program = attributes.text("program");
        // Without a rate, the library keeps the one it was constructed with.
        library.frameRate = attributes.count("rate", library.frameRate, engine::package_format::maxFrameRate);
        attributes.finish();
        refuseChildren(element);
    }

    void readSound(const Element& element) {
        Attributes attributes(element);
        // Equal answers mean that both are given or neither is.
        if (attributes.has("tune") == attributes.has("sox"))
            attributes.fail("<sound> needs either \"tune\" or \"sox\"");
        draft_.sounds.push_back(
            {attributes.text("name"), attributes.text("tune"), attributes.text("sox"), element.origin});
        attributes.finish();
    }

    void readThumbnail(const Element& element) {
        Attributes attributes(element);
        // The value is not used here. The call insists on the attribute and notes it as asked, or
        // finish would refuse it.
        attributes.required("src");
        // It shows what the room view does, and so gives no clue away.
        draft_.thumbnail = {drawingOf(element, View{}), attributes.has("rect") ? attributes.rect("rect") : stageRect};
        attributes.finish();
    }

    void readClass(const Element& element) {
        Attributes attributes(element);
        Symbol symbol = readTimeline(element, attributes);
        symbol.className = attributes.text("class");
        attributes.finish();
        const std::size_t index = classIndices_.at(symbol.className).value;
        // Stored by index only now: reading the timeline may append symbols to this vector, which
        // would invalidate a reference taken earlier.
        draft_.library.symbols[index] = std::move(symbol);
    }

    Symbol readTimeline(const Element& element, Attributes& attributes) {
        using enum Symbol::Playback;
        Symbol symbol{.source = shortPlace(element.origin.mostSpecific())};
        // A template cannot count a list, so this is how a wheel gets a frame for each face.
        const int usualLength = element.name == "clip" ? lastFrameNamed(element) : 1;
        // Comes before the labels and children, whose frames are checked against this length.
        symbol.length = attributes.count("length", usualLength, engine::package_format::maxLength);
        symbol.playback = attributes.choice("play", {{"loop", Loop}, {"once", Once}}, Still);
        for (const std::string& label : split(attributes.text("labels"))) {
            const auto parts = split(label, ":");
            if (parts.size() != 2)
                attributes.fail(fmt::format("the label \"{}\" is not of the form name:frame", label));
            // In a symbol of length 5, "open:3" labels frame 3, while "open:6" is refused.
            addLabel(symbol, parts[0], attributes.parseCount("frame", parts[1], symbol.length), attributes);
        }
        // The symbol itself is passed along because scenes and rooms among the children add their
        // labels to it.
        symbol.children = readChildren(element, symbol);
        return symbol;
    }

    // Returns the placements in the order of the elements. One room can yield many of them, and a
    // lone scene one for each of its children.
    Placements readChildren(const Element& parent, Symbol& timeline) {
        Placements placements;
        for (const Element& element : parent.children) {
            if (element.name == "room") {
                layOut(readRoom(element, timeline), placements);
            } else if (element.name == "scene") {
                Attributes attributes(element);
                const int frame = readScene(attributes, timeline).frame;
                attributes.finish();
                for (const Element& inner : element.children) {
                    placements.push_back(readSceneChild(inner, timeline, false).placement);
                    // A scene makes no symbol of its own. Its children join those of the parent,
                    // each confined to the scene's one frame.
                    placements.back().spans = {{frame, frame}};
                }
            } else {
                placements.push_back(readChild(element, timeline).placement);
            }
        }
        return placements;
    }

    /// A child of a room may be seen from the room's other scenes; a child of a lone scene may not.
    Child readSceneChild(const Element& element, Symbol& timeline, bool inRoom) {
        // The spans of a scene's children are overwritten later, so "frames" would otherwise be
        // lost without a word.
        if (element.find("frames") != nullptr) {
            throw SourceError(element.origin, "a scene's children exist on its frame alone and take no \"frames\"");
        }
        return readChild(element, timeline, inRoom);
    }

    /// In a room, `mirror` says which of the room's scenes show the child. Anywhere else only "no" is known: the
    /// child is left out wherever its symbol is seen from another scene.
    Child readChild(const Element& element, Symbol& timeline, bool inRoom = false) {
        Attributes attributes(element);
        Child child{readPlacement(attributes, timeline.length)};
        if (inRoom) {
            child.reach = attributes.choice(
                "mirror", {{"no", Reach::Home}, {"room", Reach::Room}, {"yes", Reach::Everywhere}}, child.reach);
        } else {
            child.placement.homeOnly = attributes.choice("mirror", {{"no", true}}, false);
        }
        // Areas and text stay in their own scene, even where "mirror" asks for more.
        if (element.name == "area" || element.name == "text") child.reach = Reach::Home;
        child.placement.content = readContent(element, attributes, timeline);
        // Must follow readContent, which asks for the attributes that belong to the kind of
        // element.
        attributes.finish();
        return child;
    }

    decltype(Placement::content) readContent(const Element& element, Attributes& attributes, Symbol& timeline) {
        if (element.name == "pic") {
            // Notes the attribute as asked for the sake of finish. The drawing itself is made from
            // the whole element.
            attributes.text("src");
            return wholePicture(element);
        }
        if (element.name == "group") {
            // A group has the length of the timeline around it and plays with it. Its children are
            // read against that outer timeline, so a scene inside a group puts its label there and
            // not on the group's symbol.
            return add(Symbol{.length = timeline.length,
                              .children = readChildren(element, timeline),
                              .playback = Symbol::Playback::WithParent,
                              .source = shortPlace(element.origin.mostSpecific())});
        }
        // A clip without a class is defined on the spot, with its own length, labels and children.
        // One with a class only refers to that symbol and may hold nothing.
        if (element.name == "clip" && !attributes.has("class")) return add(readTimeline(element, attributes));
        if (element.name != "clip" && element.name != "area" && element.name != "text") misplaced(element);

        refuseChildren(element);
        if (element.name == "clip") return classNamed(attributes, "class");
        if (element.name == "area") return readArea(attributes);
        return readTextField(attributes, element.innerText());
    }

    Room readRoom(const Element& element, Symbol& timeline) {
        Attributes attributes(element);
        Room room{{readScene(attributes, timeline)}};
        attributes.finish();
        for (const Element& inner : element.children) {
            if (inner.name == "closeup") {
                readCloseUp(inner, timeline, room);
                continue;
            }
            Child child = readSceneChild(inner, timeline, true);
            // A picture without keys is drawn anew for each scene. One with keys keeps the same
            // whole picture in all of them.
            const bool own = inner.name == "pic" && child.placement.keys.empty();
            room.members.push_back({std::move(child), 0, own ? &inner : nullptr});
        }
        return room;
    }

    void readCloseUp(const Element& element, Symbol& timeline, Room& room) {
        Attributes attributes(element);
        Scene scene = readScene(attributes, timeline);
        // Two scenes on one frame would both be laid out there and show at once.
        if (std::ranges::count(room.scenes, scene.frame, &Scene::frame) > 0) {
            attributes.fail(fmt::format("another scene of the room is on frame {}", scene.frame));
        }
        // Left, top and width. The height follows from the proportions of the stage.
        const auto given = attributes.numbers("rect", 3);
        // Also keeps zero out of the division below.
        if (given[2] < 1) attributes.fail("the close-up is too narrow");
        // A rectangle a quarter as wide as the stage gives a zoom of 4, and its height is then a
        // quarter of the stage's.
        const float zoom = stageRect.width / given[2];
        const Rect rect{given[0], given[1], given[2], stageRect.height / zoom};
        scene.view.closeUp = true;
        // Takes x to (x - left) * zoom, and y likewise. With left at 100 and a zoom of 4, x = 100
        // lands on 0 and x = 150 on 200.
        scene.camera = {zoom, 0, 0, zoom, -rect.left * zoom, -rect.top * zoom};

        // The spot is the area in the room view that stands for this close-up. It is left out for
        // "none", and without the attribute it is the middle half of the rectangle: left 100 and
        // width 200 give 150 to 250.
        if (attributes.text("spot") != "none") {
            const Rect middle{rect.left + rect.width / 4, rect.top + rect.height / 4, rect.width / 2, rect.height / 2};
            const int roomFrame = room.scenes.front().frame;
            // The label, optional for a scene, is needed here because it names the hotspot.
            room.hotspots.push_back({.name = attributes.required("label"),
                                     .content = engine::Area{attributes.has("spot") ? attributes.rect("spot") : middle},
                                     .spans = {{roomFrame, roomFrame}}});
        }
        attributes.finish();
        for (const Element& inner : element.children) {
            // The scene is appended only after this loop, so the present size is the index it will
            // get.
            room.members.push_back({readSceneChild(inner, timeline, true), room.scenes.size()});
        }
        room.scenes.push_back(std::move(scene));
    }

    // Makes one placement for each pair of a member and a scene that shows it. With two close-ups,
    // a child that reaches everywhere is placed three times, each time on another frame and under
    // another camera.
    void layOut(const Room& room, Placements& placements) {
        for (std::size_t index = 0; index < room.scenes.size(); ++index) {
            const Scene& scene = room.scenes[index];
            for (const auto& [child, home, ownPicture] : room.members) {
                // Index 0 is the room view. A close-up's child with Reach::Room thus shows in its
                // home and there, but not in the other close-ups.
                const bool reached = child.reach == Reach::Everywhere || (child.reach == Reach::Room && index == 0);
                if (home != index && !reached) continue;
                Placement& placement = placements.emplace_back(child.placement);
                placement.spans = {{scene.frame, scene.frame}};
                placement.camera = scene.camera;
                if (ownPicture != nullptr) {
                    // Maps the stage back through camera and pose into the picture's own
                    // coordinates, to get the part that this scene can show. If the matrix has no
                    // inverse, as with a scale of zero, the rectangle is empty.
                    const auto fromStage = (scene.camera * placement.pose.matrix(placement.pivot)).inverted();
                    placement.content = add(PictureSource{drawingOf(*ownPicture, scene.view),
                                                          fromStage ? fromStage->apply(stageRect) : Rect{}});
                } else if (home != index) {
                    // A copy away from home is only for show and takes no input. The room's own
                    // pictures do not come here, as they have a drawing for each scene.
                    placement.mirror = true;
                    placement.takesInput = false;
                }
            }
        }
        // Hotspots go after all the room's members, whatever the order in the source.
        placements.insert(placements.end(), room.hotspots.begin(), room.hotspots.end());
    }

    // Works while classes are still being read, because their indices are handed out beforehand.
    engine::SymbolIndex classNamed(Attributes& attributes, std::string_view attribute) const {
        const std::string name = attributes.required(attribute);
        const auto found = classIndices_.find(name);
        if (found == classIndices_.end()) attributes.fail(fmt::format("unknown class \"{}\"", name));
        return found->second;
    }

    std::size_t drawingOf(const Element& pic, const std::optional<View>& view) {
        // Drawings are told apart by their markup, so equal ones share an index. The size is taken
        // as the index of a new drawing, which must therefore be appended before anything else is.
        const auto [entry, isNew] = drawingIndices_.emplace(drawings_.markup(pic, view), draft_.drawings.size());
        // A shared drawing keeps the origin of the element that first asked for it.
        if (isNew) draft_.drawings.push_back({entry->first, pic.origin});
        return entry->second;
    }

    // Gives one picture per drawing, however many elements show it. The missing view tells this
    // drawing from those made for a scene.
    engine::PictureIndex wholePicture(const Element& pic) {
        const auto [entry, isNew] = wholePictures_.try_emplace(drawingOf(pic, std::nullopt));
        if (isNew) entry->second = add(PictureSource{entry->first});
        return entry->second;
    }

    engine::PictureIndex add(const PictureSource& picture) {
        draft_.pictures.push_back(picture);
        return {draft_.pictures.size() - 1};
    }

    // The argument is complete before it is appended, so symbols nested in it already have lower
    // indices.
    engine::SymbolIndex add(Symbol symbol) {
        draft_.library.symbols.push_back(std::move(symbol));
        return {draft_.library.symbols.size() - 1};
    }

    const Drawings& drawings_;
    Draft draft_;
    std::map<std::string, engine::SymbolIndex> classIndices_;
    // Maps markup to an index into the draft's drawings.
    std::unordered_map<std::string, std::size_t> drawingIndices_;
    /// By drawing.
    std::map<std::size_t, engine::PictureIndex> wholePictures_;
};

}  // namespace

// Each call has a Compiler of its own, so no index carries over from one draft to the next.
Draft compile(const std::vector<Element>& elements, const Drawings& drawings) {
    return Compiler(drawings).run(elements);
}

}  // namespace packer
