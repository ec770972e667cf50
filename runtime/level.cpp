/*
 * Builds table rows from numbered families of names, and answers lookups on a level's tables. The
 * builders stack: numbers become pieces, pieces become places, and `placesByOverlap` then gives
 * each place a hit. The lookups return pointers into the level's own vectors, so a result holds
 * only while those vectors stay unchanged.
 */
#include "runtime/level.h"

#include <algorithm>

namespace runtime {

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(prefix + std::to_string(number));
    return names;
}

std::string_view holderOf(std::string_view path) {
    // The last dot counts: "a.b.c" gives "a.b". The view points into the caller's string and must
    // not outlive it.
    const auto dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : path.substr(0, dot);
}

void playOn(engine::Clip& clip, std::string_view label) {
    if (label.empty()) {
        clip.playFrom(clip.frame() + 1);
    } else {
        clip.playFrom(label);
    }
}

std::vector<Piece> pieces(const std::string& child, const std::string& flag, int count) {
    std::vector<Piece> rows;
    for (const std::string& number : numbered("", count)) rows.push_back({child + number, flag + number});
    return rows;
}

std::vector<Place> placesInTurn(const std::string& piece, const std::string& flag, int count) {
    std::vector<Place> places;
    for (const Piece& row : pieces(piece, flag, count)) places.push_back({.piece = row.child, .flag = row.flag});
    return places;
}

std::vector<Place> placesByOverlap(const std::string& piece, const std::string& flag, int count) {
    std::vector<Place> places = placesInTurn(piece, flag, count);
    for (Place& place : places) place.hit = place.piece;
    return places;
}

bool State::holdsFor(const engine::Clip& clip) const {
    // Without a label the frame range decides, both ends included. With one, `first` and `last`
    // play no part.
    return label.empty() ? clip.frame() >= first && clip.frame() <= last : clip.label() == label;
}

TitleSlide slideTo(float y) {
    TitleSlide slide;
    slide.play.y = slide.resume.y = slide.emblem.y = y;
    return slide;
}

const ItemRow* Level::item(std::int64_t number) const {
    // Item 3 is items[2]. The row's own number is not compared, so a row out of order would be
    // returned for the wrong item.
    return number >= 1 && number <= std::ssize(items) ? &items[static_cast<std::size_t>(number - 1)] : nullptr;
}

const Scene* Level::scene(std::string_view label) const {
    const auto found = std::ranges::find(scenes, label, &Scene::label);
    return found == scenes.end() ? nullptr : &*found;
}

Flags Level::allFlags() const {
    Flags all = joined({flags, unrecorded});
    for (const ItemRow& row : items) all.push_back(row.taken);
    return all;
}

}  // namespace runtime
