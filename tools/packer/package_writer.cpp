/*
 * Flattens a library into a map from entry names to bytes, then stores the map as a zip archive.
 * One entry is an XML document; while its elements are built, pictures and sounds add their own
 * bytes to the map, and the finished document goes in last. The map's sorted order and a fixed
 * file time keep the archive the same from run to run.
 */
#include "tools/packer/package_writer.h"

#include <fmt/format.h>
#include <zip.h>

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/library_reader.h"

namespace packer {
namespace {

using engine::Bytes;
using Entries = std::map<std::string, Bytes>;
namespace format = engine::package_format;

// A value that formats to nothing gets no attribute, so an empty string and a missing attribute
// mean the same. A zero is still written: frame 0 gives "0".
void set(pugi::xml_node node, const char* name, const auto& value) {
    const std::string text = fmt::format("{}", value);
    if (!text.empty()) node.append_attribute(name) = text.c_str();
}

// Position alone tells the numbers apart, so the order in which callers list them is part of the
// format. A float is printed in the shortest form that reads back as the same value.
void setNumbers(pugi::xml_node node, const char* name, std::initializer_list<float> values) {
    set(node, name, fmt::to_string(fmt::join(values, " ")));
}

void setRect(pugi::xml_node node, const char* name, const engine::Rect& rect) {
    setNumbers(node, name, {rect.left, rect.top, rect.width, rect.height});
}

// A missing pose attribute stands for engine::Pose{}, in placements and in keys.
void setPose(pugi::xml_node node, const engine::Pose& pose) {
    if (pose == engine::Pose{}) return;
    setNumbers(node, "pose", {pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha});
}

// The overloads of writeContent are chosen by std::visit in writePlacement. The attribute they
// write first, symbol, picture, area or box, tells a reader which kind of content the child holds.
void writeContent(pugi::xml_node node, engine::SymbolIndex symbol) {
    set(node, "symbol", symbol.value);
}

void writeContent(pugi::xml_node node, engine::PictureIndex picture) {
    set(node, "picture", picture.value);
}

void writeContent(pugi::xml_node node, const engine::Area& area) {
    setRect(node, "area", area.bounds);
    for (const engine::Point corner : area.outline) setNumbers(node.append_child("corner"), "at", {corner.x, corner.y});
}

void writeContent(pugi::xml_node node, const engine::TextField& field) {
    setRect(node, "box", field.box);
    set(node, "size", field.size);
    set(node, "colour", field.colour);
    set(node, "align", static_cast<int>(field.align));
    set(node, "text", field.text);
}

void writePlacement(pugi::xml_node node, const engine::Placement& child) {
    set(node, "name", child.name);
    std::visit([&](const auto& content) { writeContent(node, content); }, child.content);
    setPose(node, child.pose);
    if (child.pivot != engine::Point{}) setNumbers(node, "pivot", {child.pivot.x, child.pivot.y});
    if (child.mask) setRect(node, "mask", *child.mask);
    // Left out when it is exactly the identity, 1 0 0 1 0 0.
    if (const auto [a, b, c, d, tx, ty] = child.camera; std::tie(a, b, c, d, tx, ty) != std::tuple(1, 0, 0, 1, 0, 0)) {
        setNumbers(node, "camera", {a, b, c, d, tx, ty});
    }
    set(node, "if", child.shownIf);
    // Flags appear only where they are out of the ordinary, so takesInput and visible are stored
    // turned round, as inert and hidden.
    if (child.mirror) set(node, "mirror", 1);
    if (child.homeOnly) set(node, "home-only", 1);
    if (!child.takesInput) set(node, "inert", 1);
    if (!child.visible) set(node, "hidden", 1);
    for (const engine::Span span : child.spans) {
        const auto element = node.append_child("span");
        set(element, "first", span.first);
        set(element, "last", span.last);
    }
    for (const engine::Key& key : child.keys) {
        const auto element = node.append_child("key");
        set(element, "frame", key.frame);
        setPose(element, key.pose);
        set(element, "ease", static_cast<int>(key.ease));
    }
}

void writeSymbol(pugi::xml_node node, const engine::Symbol& symbol) {
    set(node, "class", symbol.className);
    set(node, "length", symbol.length);
    set(node, "playback", static_cast<int>(symbol.playback));
    set(node, "source", symbol.source);
    for (const engine::Label& label : symbol.labels) {
        const auto element = node.append_child("label");
        set(element, "name", label.name);
        set(element, "frame", label.frame);
    }
    for (const engine::Placement& child : symbol.children) writePlacement(node.append_child("child"), child);
}

// The asset's name is also its entry's name. It must be unique within the package, since a second
// asset of that name would replace the bytes of the first.
void writeAsset(pugi::xml_node node, const engine::Asset& asset, Entries& entries) {
    set(node, "file", asset.name);
    entries[asset.name] = asset.read();
}

void writePicture(pugi::xml_node node, const engine::Picture& picture, Entries& entries) {
    setRect(node, "bounds", picture.bounds);
    // The bits of all masks share one entry, and no offset is stored. A picture's bits are found
    // by going through the pictures in document order and adding up the bytes of those before it;
    // a mask of 10 by 5 cells takes 7.
    if (!picture.mask.bits.empty()) {
        set(node, "columns", picture.mask.columns);
        set(node, "rows", picture.mask.rows);
        std::ranges::copy(picture.mask.bits, std::back_inserter(entries[format::masksEntry]));
    }
    for (const auto& baking : picture.bakings) {
        const auto element = node.append_child("baking");
        set(element, "scale", baking.pixelsPerUnit);
        writeAsset(element, *baking.image, entries);
    }
}

Entries entriesOf(const engine::Library& library) {
    Entries entries{{format::masksEntry, {}}};
    pugi::xml_document document;
    auto root = document.append_child("library");
    set(root, "version", format::version);
    set(root, "program", library.program);
    set(root, "rate", library.frameRate);
    set(root, "root", library.root.value);
    // Symbols and pictures carry no number of their own. The indices in placements count these
    // elements in document order, so none may be skipped or moved here.
    for (const auto& symbol : library.symbols) writeSymbol(root.append_child("symbol"), symbol);
    for (const auto& picture : library.pictures) writePicture(root.append_child("picture"), picture, entries);
    for (const auto& [name, sound] : library.sounds) {
        const auto element = root.append_child("sound");
        set(element, "name", name);
        writeAsset(element, *sound, entries);
    }
    std::ostringstream xml;
    document.save(xml, "");
    entries[format::libraryEntry].assign(xml.view().begin(), xml.view().end());
    return entries;
}

bool addEntry(zip_t* zip, const std::string& name, const Bytes& bytes) {
    // A DOS date keeps the day in its low five bits and the month in the next four, so 0x21 is the
    // first day of the first month of year zero.
    constexpr zip_uint16_t firstDosDate = 0x21;
    // With a last argument of 0 libzip neither copies nor frees the bytes. It reads them on
    // closing, so they must live until then.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive owns the source only once it has been added; after a failure it is still
        // ours to free.
        zip_source_free(source);
        return false;
    }
    // These are compressed already, and deflating them again would cost time for next to no gain.
    const bool compressed = name.ends_with(".webp") || name.ends_with(".bands") || name.ends_with(".ogg");
    return zip_set_file_compression(zip, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6) == 0 &&
           zip_file_set_dostime(zip, index, 0, firstDosDate, 0) == 0;
}

}  // namespace

void writePackage(const engine::Library& library, const std::filesystem::path& file) {
    // Gathered before the archive is opened, so an asset that cannot be read leaves an existing
    // package as it was. It must also outlive zip_close, which reads from it.
    const Entries entries = entriesOf(library);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Whichever way the function is left before a successful close, zip_discard drops the archive
    // without writing it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    if (!zip) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    const auto add = [&](const auto& entry) { return addEntry(zip.get(), entry.first, entry.second); };
    // Closing writes to a temporary file and renames it. When it succeeds it also frees the archive.
    if (!std::ranges::all_of(entries, add) || zip_close(zip.get()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), zip_strerror(zip.get())));
    }
    // Letting the deleter run now would free the archive a second time.
    std::ignore = zip.release();
}

}  // namespace packer
