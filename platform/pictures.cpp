#include "platform/pictures.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <span>
#include <thread>
#include <vector>

#include "engine/picture_bands.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

/// Checked against the header, because a small file can claim a size that would exhaust memory.
bool isReasonable(std::int64_t width, std::int64_t height) {
    constexpr std::int64_t longestSide = 8192;
    constexpr std::int64_t mostPixels = std::int64_t{4096} * 4096;
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide && width * height <= mostPixels;
}

Surface decodePng(const engine::Bytes& bytes) {
    constexpr std::size_t widthAt = 16;
    constexpr std::size_t heightAt = 20;
    if (bytes.size() < heightAt + 4) return nullptr;
    const auto number = [&](std::size_t at) {
        return std::int64_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    };
    if (!isReasonable(number(widthAt), number(heightAt))) return nullptr;
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return premultiplied(Surface(IMG_LoadPNG_RW(source.get())));
}

/// Decodes a WebP straight into the rows of `surface` from `top` on, which it must fill exactly: going through
/// SDL_image would cost two more passes over a room.
bool decodeWebpInto(std::span<const std::uint8_t> bytes, SDL_Surface& surface, int top, int rows) {
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 ||
        WebPGetFeatures(bytes.data(), bytes.size(), &config.input) != VP8_STATUS_OK ||
        config.input.width != surface.w || config.input.height != rows || top < 0 || top + rows > surface.h) {
        return false;
    }
    config.output.colorspace = SDL_BYTEORDER == SDL_LIL_ENDIAN ? MODE_bgrA : MODE_Argb;
    config.output.is_external_memory = 1;
    // Lets the alpha plane and the filtering run beside the decoding.
    config.options.use_threads = 1;
    const auto pitch = static_cast<std::size_t>(surface.pitch);
    config.output.u.RGBA = {static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(top) * pitch,
                            surface.pitch, static_cast<std::size_t>(rows) * pitch};
    return WebPDecode(bytes.data(), bytes.size(), &config) == VP8_STATUS_OK;
}

/// What decoding a picture takes: the surface that its WebP bands fill, or else a PNG to read.
struct Decoding {
    Surface surface;
    std::vector<engine::PictureBands::Band> bands;
    bool isPng = false;
};

bool hasAlpha(std::span<const std::uint8_t> webp) {
    WebPBitstreamFeatures features;
    return WebPGetFeatures(webp.data(), webp.size(), &features) != VP8_STATUS_OK || features.has_alpha != 0;
}

Decoding prepare(const engine::Bytes& bytes) {
    if (const auto banded = engine::readBands(bytes)) {
        if (!isReasonable(banded->width, banded->height)) return {};
        const bool opaque = std::ranges::none_of(banded->bands, [](const auto& band) { return hasAlpha(band.bytes); });
        return {.surface = makeSurface(banded->width, banded->height, opaque), .bands = banded->bands};
    }
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) return {.isPng = true};
    if (!isReasonable(features.width, features.height)) return {};
    return {.surface = makeSurface(features.width, features.height, features.has_alpha == 0),
            .bands = {{.top = 0, .rows = features.height, .bytes = bytes}}};
}

/// Averages each row over `radius` pixels either way, and returns the result with rows and columns swapped.
std::vector<int> blurAndTranspose(const std::vector<int>& values, int rowLength, int rows, int radius) {
    std::vector<int> result(values.size());
    for (int y = 0; y < rows; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < rowLength ? values[y * rowLength + x] : 0; };
        int sum = 0;
        for (int x = -radius; x < rowLength; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0) result[x * rows + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

#ifdef __linux__
constexpr std::size_t hugePage = std::size_t{2} << 20;

/// Fresh zeroed pages, aligned so that the system can back them with huge pages. Null when there are none.
void* mapPages(std::size_t bytes) {
    void* mapped = mmap(nullptr, bytes + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t lead = (hugePage - reinterpret_cast<std::uintptr_t>(mapped) % hugePage) % hugePage;
    const std::size_t used = (bytes + pageSize - 1) / pageSize * pageSize;
    std::uint8_t* pages = static_cast<std::uint8_t*>(mapped) + lead;
    // What is left of the extra huge page lies before the pages and after them.
    if (lead > 0) munmap(mapped, lead);
    munmap(pages + used, hugePage - lead);
    madvise(pages, bytes, MADV_HUGEPAGE);
    return pages;
}

/// A room's pixels are about 6 MB. Faulted in one small page at a time, they took a virtual machine longer than
/// decoding the room did; in huge pages they do not. Being given back to the system as soon as they are freed, large
/// pictures also leave no holes in the heap, which may then serve each decoding thread from one of its own.
Surface surfaceOnOwnPages(int width, int height, SDL_PixelFormatEnum format) {
    constexpr std::size_t ownPagesFrom = std::size_t{1} << 20;
    const std::size_t pitch = std::size_t{4} * static_cast<std::size_t>(width);
    const std::size_t bytes = pitch * static_cast<std::size_t>(height);
    if (bytes < ownPagesFrom) return nullptr;
    void* pixels = mapPages(bytes);
    if (pixels == nullptr) return nullptr;
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, static_cast<int>(pitch), format));
    if (!surface) {
        munmap(pixels, bytes);
        return nullptr;
    }
    surface->userdata = pixels;
    return surface;
}
#else
Surface surfaceOnOwnPages(int /*width*/, int /*height*/, SDL_PixelFormatEnum /*format*/) {
    return nullptr;
}
#endif

}  // namespace

void freeSurface(SDL_Surface* surface) {
    if (surface == nullptr) return;
#ifdef __linux__
    // Only surfaceOnOwnPages marks a surface so: SDL leaves userdata alone.
    if ((surface->flags & SDL_PREALLOC) != 0 && surface->userdata == surface->pixels && surface->pixels != nullptr) {
        void* pixels = surface->pixels;
        const auto bytes = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
        SDL_FreeSurface(surface);
        munmap(pixels, bytes);
        return;
    }
#endif
    SDL_FreeSurface(surface);
}

Surface makeSurface(int width, int height, bool opaque) {
    const SDL_PixelFormatEnum format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (Surface own = surfaceOnOwnPages(width, height, format)) return own;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!surface) throw SdlError("Cannot make a picture");
    return surface;
}

Surface premultiplied(Surface plain) {
    if (!plain) return nullptr;
    Surface result(SDL_ConvertSurfaceFormat(plain.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!result) return nullptr;
    SDL_PremultiplyAlpha(result->w, result->h, SDL_PIXELFORMAT_ARGB8888, result->pixels, result->pitch,
                         SDL_PIXELFORMAT_ARGB8888, result->pixels, result->pitch);
    return result;
}

Surface decodePicture(const engine::Bytes& bytes) {
    Decoding decoding = prepare(bytes);
    if (decoding.isPng) return decodePng(bytes);
    for (const auto& band : decoding.bands) {
        if (!decodeWebpInto(band.bytes, *decoding.surface, band.top, band.rows)) return nullptr;
    }
    return std::move(decoding.surface);
}

std::vector<Surface> decodePictures(const std::vector<engine::Bytes>& pictures) {
    // Asking how many processors there are reads a file: not on every frame.
    if (pictures.empty()) return {};
    // The pieces of work are pictures, or the bands of a large one, and the largest go first.
    struct Piece {
        std::size_t picture = 0;
        const engine::PictureBands::Band* band = nullptr;
        std::size_t size = 0;
    };
    std::vector<Decoding> decodings;
    std::vector<Piece> pieces;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        decodings.push_back(prepare(pictures[index]));
        if (decodings.back().isPng) pieces.push_back({.picture = index, .size = pictures[index].size()});
    }
    for (std::size_t index = 0; index < decodings.size(); ++index) {
        for (const auto& band : decodings[index].bands) {
            pieces.push_back({.picture = index, .band = &band, .size = band.bytes.size()});
        }
    }
    std::ranges::sort(pieces, std::greater{}, &Piece::size);

    std::vector<std::atomic<bool>> failed(pictures.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t turn = next++; turn < pieces.size(); turn = next++) {
            const Piece& piece = pieces[turn];
            Decoding& decoding = decodings[piece.picture];
            if (piece.band == nullptr) {
                decoding.surface = decodePng(pictures[piece.picture]);
            } else if (!decodeWebpInto(piece.band->bytes, *decoding.surface, piece.band->top, piece.band->rows)) {
                failed[piece.picture] = true;
            }
        }
    };
    constexpr std::size_t mostThreads = 8;
    const auto threads = std::min<std::size_t>({mostThreads, pieces.size(), std::thread::hardware_concurrency()});
    std::vector<std::future<void>> others;
    for (std::size_t count = 1; count < threads; ++count) others.push_back(std::async(std::launch::async, work));
    work();
    for (auto& other : others) other.get();

    std::vector<Surface> surfaces;
    for (std::size_t index = 0; index < decodings.size(); ++index) {
        surfaces.push_back(failed[index] ? nullptr : std::move(decodings[index].surface));
    }
    return surfaces;
}

std::optional<engine::Size> measurePicture(const engine::Bytes& bytes) {
    const Surface surface = decodePicture(bytes);
    if (!surface) return std::nullopt;
    return engine::Size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

Surface haloOf(const SDL_Surface& picture, int reach) {
    const int width = picture.w + 2 * reach;
    const int height = picture.h + 2 * reach;
    std::vector<int> alpha(static_cast<std::size_t>(width) * height);
    const auto* source = static_cast<const Uint32*>(picture.pixels);
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            alpha[(y + reach) * width + x + reach] = static_cast<int>(source[y * picture.pitch / 4 + x] >> 24);
        }
    }
    for (const int radius : {reach / 2, reach - reach / 2}) {
        alpha = blurAndTranspose(blurAndTranspose(alpha, width, height, radius), height, width, radius);
    }

    // A blur leaves half the strength at the picture's edge, which is too faint to mark a selection.
    constexpr int strength = 3;
    Surface halo = makeSurface(width, height);
    std::ranges::transform(alpha, static_cast<Uint32*>(halo->pixels), [](int value) {
        return static_cast<Uint32>(std::min(255, value * strength)) * 0x01010101U;
    });
    return halo;
}

void savePng(SDL_Surface& surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(&surface, file.c_str()) != 0) throw SdlError("Cannot write " + file.string());
}

}  // namespace platform
