/*
 * Draws chosen frames of one host symbol to PNG files. `writePreviews` settles the host and the
 * list of scenes, then gives each scene its own image and painter, so that the parallel jobs share
 * only constant data. A painter walks the placements depth first, nesting a transform, an optional
 * clip and a product of alphas at each level, and draws pictures, texts and outlines at the
 * leaves. Two flags go along with the walk: whether the top-level child belongs to a scene, and
 * whether a mirror lies above.
 */
#include "tools/packer/preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/packer/canvas.h"
#include "tools/packer/element.h"
#include "tools/packer/parallel.h"
#include "tools/packer/sizing.h"
#include "tools/packer/svg.h"

namespace packer {
namespace {

using engine::Placement;
using engine::Symbol;
using FramesByClass = std::map<std::string, int>;

FramesByClass readFrames(const engine::Library& library, const std::vector<std::string>& settings) {
    constexpr int last = 1'000'000;
    FramesByClass frames;
    for (const std::string& setting : settings) {
        const auto parts = split(setting, "=");
        // A setting of another shape, or a value that is not a number, counts as frame 0 and so
        // fails the range check below. `last` becomes a million, which `frameOf` cuts to the
        // symbol's length.
        const double frame = parts.size() != 2 ? 0 : parts[1] == "last" ? last : toNumber(parts[1]).value_or(0);
        if (frame < 1 || frame > last) throw std::runtime_error(fmt::format("\"{}\" is not Class=N", setting));
        if (parts[0] != "*" && library.find(parts[0]) == nullptr) {
            throw std::runtime_error(fmt::format("unknown class \"{}\"", parts[0]));
        }
        // A fraction is cut off, so 2.7 means frame 2. A later setting for the same class replaces
        // an earlier one.
        frames[parts[0]] = static_cast<int>(frame);
    }
    return frames;
}

/// Draws one frame of a symbol on a canvas.
class Painter {
public:
    Painter(const engine::Library& library, const PreviewOptions& options, const FramesByClass& frames, cairo_t* cairo)
        : library_(library), options_(options), frames_(frames), cairo_(cairo) {}

    void paintStage(const Symbol& host, int frame) {
        cairo_paint(cairo_);
        cairo_scale(cairo_, pixelsPerStageUnit, pixelsPerStageUnit);
        for (const Placement& child : host.children) {
            // The controls, unlike the things in a scene, last for many frames.
            inScene_ = child.spans.size() == 1 && child.spans[0].first == child.spans[0].last;
            paint(child, frame, 1);
        }
    }

private:
    // Every term must hold: `a !b` needs the flag `a` to be set and `b` to be absent. A child
    // without terms is allowed.
    bool flagsAllow(const Placement& child) const {
        return std::ranges::all_of(split(child.shownIf), [&](const std::string& term) {
            const bool negated = term.starts_with('!');
            return (std::ranges::count(options_.flags, term.substr(negated ? 1 : 0)) > 0) != negated;
        });
    }

    // For a symbol that does not follow its parent, a setting for its own class comes first, then
    // `*`, which needs a scene and a class name, and then frame 1. A setting of 50 on a symbol of
    // 12 frames gives 12.
    int frameOf(const Symbol& symbol, int parentFrame) const {
        if (symbol.playback == Symbol::Playback::WithParent) return parentFrame;
        auto chosen = frames_.find(symbol.className);
        if (chosen == frames_.end() && inScene_ && !symbol.className.empty()) chosen = frames_.find("*");
        return chosen == frames_.end() ? 1 : std::min(chosen->second, symbol.length);
    }

    void paint(const Placement& child, int frame, float parentAlpha) {
        if (!child.visible || (child.homeOnly && mirrored_) || !child.covers(frame) || !flagsAllow(child)) return;
        const engine::Pose pose = child.poseOn(frame);
        const engine::Matrix m = child.camera * pose.matrix(child.pivot);
        // A pose scaled to nothing has no inverse, and such a matrix would put the cairo context
        // into a lasting error that stops all later drawing.
        if (!m.inverted()) return;
        const float alpha = parentAlpha * pose.alpha;

        cairo_save(cairo_);
        const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cairo_, &matrix);
        // The mask is in the child's own coordinates, so it must come after the transform.
        // `cairo_restore` lifts it again.
        if (child.mask) clipTo(*child.mask);
        if (const auto* index = std::get_if<engine::SymbolIndex>(&child.content)) {
            const Symbol& symbol = library_.symbols[index->value];
            // Everything below a mirror counts as mirrored, at any depth. The old value is put
            // back afterwards so that the siblings that follow are not affected.
            const bool wasMirrored = std::exchange(mirrored_, mirrored_ || child.mirror);
            for (const Placement& inner : symbol.children) paint(inner, frameOf(symbol, frame), alpha);
            mirrored_ = wasMirrored;
        } else if (const auto* picture = std::get_if<engine::PictureIndex>(&child.content)) {
            paintPicture(library_.pictures[picture->value], alpha);
        } else if (const auto* field = std::get_if<engine::TextField>(&child.content)) {
            paintText(*field, alpha);
        } else if (options_.outlineAreas && !mirrored_) {
            outline(std::get<engine::Area>(child.content));
        }
        cairo_restore(cairo_);
    }

    void clipTo(const engine::Rect& rect) {
        cairo_rectangle(cairo_, rect.left, rect.top, rect.width, rect.height);
        cairo_clip(cairo_);
    }

    void paintPicture(const engine::Picture& picture, float alpha) {
        cairo_matrix_t m;
        cairo_get_matrix(cairo_, &m);
        // The lengths of the matrix's two columns are the pixels that one unit covers along each
        // axis, and the larger counts. The slack of one percent lets rounding pass: where 2 pixels
        // per unit are needed, 1.98 will do.
        const double wanted = 0.99 * std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
        // The search leaves out the last baking, which is therefore the fallback when none before
        // it is fine enough. The list must hold at least one.
        const auto baking = std::find_if(picture.bakings.begin(), picture.bakings.end() - 1,
                                         [&](const auto& candidate) { return candidate.pixelsPerUnit >= wanted; });
        Image image = decodePicture(baking->image->read());
        const Canvas source(image);
        const engine::Rect& bounds = picture.bounds;
        // The padding set below repeats the edge pixels outwards, which keeps filtering from
        // fading the edges. Without this clip the paint would spill past the picture.
        clipTo(bounds);
        cairo_translate(cairo_, bounds.left, bounds.top);
        cairo_scale(cairo_, double{bounds.width} / image.width, double{bounds.height} / image.height);
        cairo_set_source_surface(cairo_, source.surface(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cairo_, alpha);
        // The image is about to go.
        cairo_set_source_rgb(cairo_, 0, 0, 0);
    }

    void paintText(const engine::TextField& field, float alpha) {
        cairo_select_font_face(cairo_, "Cabin", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cairo_, field.size);
        cairo_font_extents_t font;
        cairo_font_extents(cairo_, &font);
        cairo_text_extents_t text;
        cairo_text_extents(cairo_, field.text.c_str(), &text);
        // Alignments of 0, 1 and 2 give none, half and all of the spare width: a text 40 wide in a
        // box of 100 is indented by 0, 30 or 60.
        const double indent = (field.box.width - text.x_advance) * static_cast<int>(field.align) / 2;
        const auto channel = [&](int shift) { return ((field.colour >> shift) & 255) / 255.0; };
        cairo_set_source_rgba(cairo_, channel(16), channel(8), channel(0), alpha);
        cairo_move_to(cairo_, field.box.left + indent, field.box.centre().y + (font.ascent - font.descent) / 2);
        cairo_show_text(cairo_, field.text.c_str());
        // `cairo_show_text` leaves a current point, and `cairo_restore` does not reset the path,
        // so a later outline would begin with a line from here.
        cairo_new_path(cairo_);
    }

    void outline(const engine::Area& area) {
        const engine::Rect& bounds = area.bounds;
        if (area.outline.empty()) cairo_rectangle(cairo_, bounds.left, bounds.top, bounds.width, bounds.height);
        for (const engine::Point corner : area.outline) cairo_line_to(cairo_, corner.x, corner.y);
        cairo_close_path(cairo_);
        // Points already in the path keep their places on the image. The reset affects only the
        // pen, whose width then stays the same in pixels at any scale.
        cairo_identity_matrix(cairo_);
        cairo_set_source_rgb(cairo_, 1, 0, 1);
        cairo_stroke(cairo_);
    }

    const engine::Library& library_;
    const PreviewOptions& options_;
    const FramesByClass& frames_;
    cairo_t* cairo_;
    bool inScene_ = false;
    bool mirrored_ = false;
};

}  // namespace

void writePreviews(const engine::Library& library, const PreviewOptions& options, const std::filesystem::path& folder) {
    const Symbol* game = library.find("GameMc");
    const Symbol& host = game != nullptr ? *game : library.symbols[library.root.value];
    const FramesByClass frames = readFrames(library, options.frames);

    std::vector<engine::Label> scenes = options.scenes.empty() ? host.labels : std::vector<engine::Label>{};
    for (const std::string& label : options.scenes) {
        if (host.frameOf(label) == 0) throw std::runtime_error(fmt::format("unknown label \"{}\"", label));
        scenes.push_back({label, host.frameOf(label)});
    }
    // A host without labels still gets one preview, of its first frame and named after its class.
    if (scenes.empty()) scenes.push_back({host.className, 1});

    inParallel(scenes.size(), [&](std::size_t index) {
        Image image(static_cast<int>(engine::stageRect.width * pixelsPerStageUnit),
                    static_cast<int>(engine::stageRect.height * pixelsPerStageUnit));
        // The temporary canvas is gone when this statement ends, before the image is moved into
        // `writePng`.
        Painter(library, options, frames, Canvas(image).context()).paintStage(host, scenes[index].frame);
        writePng(std::move(image), folder / (scenes[index].name + ".png"));
    });
}

}  // namespace packer
