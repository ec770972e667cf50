#include "platform/pictures.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <numeric>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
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

/// Decodes straight into the final layout: going through SDL_image would cost two more passes over a room.
Surface decodeWebp(const engine::Bytes& bytes, WebPDecoderConfig& config) {
    if (!isReasonable(config.input.width, config.input.height)) return nullptr;
    Surface surface = makeSurface(config.input.width, config.input.height);
    config.output.colorspace = SDL_BYTEORDER == SDL_LIL_ENDIAN ? MODE_bgrA : MODE_Argb;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {static_cast<std::uint8_t*>(surface->pixels), surface->pitch,
                            static_cast<std::size_t>(surface->pitch) * surface->h};
    if (WebPDecode(bytes.data(), bytes.size(), &config) != VP8_STATUS_OK) return nullptr;
    return surface;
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

/// Left to itself, glibc gives each decoding thread a heap of its own, and each keeps its freed pixels.
void shareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

Surface makeSurface(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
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
    WebPDecoderConfig config;
    const bool isWebp = WebPInitDecoderConfig(&config) != 0 &&
                        WebPGetFeatures(bytes.data(), bytes.size(), &config.input) == VP8_STATUS_OK;
    return isWebp ? decodeWebp(bytes, config) : decodePng(bytes);
}

std::vector<Surface> decodePictures(const std::vector<engine::Bytes>& pictures) {
    if (pictures.empty()) return {};
    shareOneHeap();
    std::vector<std::size_t> largestFirst(pictures.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    std::ranges::sort(largestFirst, std::greater{}, [&](std::size_t index) { return pictures[index].size(); });

    std::vector<Surface> surfaces(pictures.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t turn = next++; turn < pictures.size(); turn = next++) {
            surfaces[largestFirst[turn]] = decodePicture(pictures[largestFirst[turn]]);
        }
    };
    constexpr std::size_t mostThreads = 4;
    const auto threads = std::min<std::size_t>({mostThreads, pictures.size(), std::thread::hardware_concurrency()});
    std::vector<std::future<void>> others;
    for (std::size_t count = 1; count < threads; ++count) others.push_back(std::async(std::launch::async, work));
    work();
    for (auto& other : others) other.get();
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
