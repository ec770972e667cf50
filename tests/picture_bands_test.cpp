/*
 * Checks the container that stores a tall picture as bands of rows, from its raw header to the
 * decoded pixels. Hand-built headers test what the reader accepts, and striped pictures go through
 * the packer's encoder and back through both the platform's and the packer's decoders. Since the
 * coding is lossy, pixels are compared within a tolerance and away from the edges of the stripes.
 */
#include "engine/picture_bands.h"

#include <gmock/gmock.h>

#include <array>

#include "platform/pictures.h"
#include "tools/packer/image.h"

namespace {

engine::Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Lowest byte first: 100000, or 0x186a0, becomes a0 86 01 00.
std::string number(std::uint32_t value) {
    return {static_cast<char>(value & 255), static_cast<char>(value >> 8 & 255), static_cast<char>(value >> 16 & 255),
            static_cast<char>(value >> 24)};
}

/// Bands that claim `height` rows in two bands of `rows`, with two bytes each.
std::string claimed(std::uint32_t height, std::uint32_t rows, std::string_view tail = "abcd") {
    // After the magic come the width, the height and the number of bands, then rows and byte count
    // for each band, and last the bytes of all bands. The default tail of four bytes matches the
    // two bands of two.
    return std::string(engine::bandsMagic) + number(4) + number(height) + number(2) + number(rows) + number(2) +
           number(rows) + number(2) + std::string(tail);
}

TEST(PictureBands, ReadBackWhatIsWritten) {
    const std::array<engine::BandToWrite, 2> written{{{.rows = 3, .bytes = "first"}, {.rows = 2, .bytes = "2nd"}}};
    const engine::Bytes bytes = bytesOf(engine::writeBands(7, written));
    const auto read = engine::readBands(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 7);
    EXPECT_EQ(read->height, 5);
    ASSERT_EQ(read->bands.size(), 2U);
    // A band's top is not given to the writer; it follows from the rows before it, here 3, just as
    // the height is 3 + 2.
    EXPECT_EQ(read->bands[1].top, 3);
    EXPECT_EQ(read->bands[1].rows, 2);
    EXPECT_EQ(std::string(read->bands[1].bytes.begin(), read->bands[1].bytes.end()), "2nd");
}

TEST(PictureBands, RefuseWhatDoesNotAddUp) {
    const std::string whole = claimed(6, 3);
    // The undamaged form must be accepted first, or the refusals below would prove nothing.
    ASSERT_TRUE(engine::readBands(bytesOf(whole)));
    // In turn: a foreign header, a header cut short, a byte too few, a byte too many, rows adding
    // up to 6 where 7 or 5 are claimed, bands without rows, no bands, far more bands than there
    // are bytes for, and a width of zero.
    for (const std::string& bad : {
             std::string("RIFF....WEBP"),
             whole.substr(0, 20),
             whole.substr(0, whole.size() - 1),
             whole + "e",
             claimed(7, 3),
             claimed(5, 3),
             claimed(6, 0),
             std::string(engine::bandsMagic) + number(4) + number(6) + number(0),
             std::string(engine::bandsMagic) + number(4) + number(6) + number(100000),
             std::string(engine::bandsMagic) + number(0) + number(6) + number(1) + number(6) + number(1) + "a",
         }) {
        EXPECT_FALSE(engine::readBands(bytesOf(bad))) << testing::PrintToString(bad);
    }
}

constexpr int stripeCount = 10;

/// Stripes thinner than a band, each of a colour of its own, so that a band decoded into the wrong rows shows.
packer::Image stripes(int width, int height) {
    packer::Image image(width, height);
    constexpr std::array colours{0xffd02020U, 0xff20d020U, 0xff2020d0U, 0xffd0d020U, 0xff20d0d0U};
    for (int y = 0; y < height; ++y) {
        // At height 650 a stripe has 65 rows, so row 130 begins stripe 2. The five colours repeat
        // after five stripes, but neighbours always differ.
        std::fill_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    colours[static_cast<std::size_t>(y * stripeCount / height) % colours.size()]);
    }
    return image;
}

// Returns the largest difference in any one channel, alpha included, so that errors in several
// channels do not add up.
int channelDistance(std::uint32_t one, std::uint32_t other) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        most = std::max(most, std::abs(static_cast<int>(one >> shift & 255) - static_cast<int>(other >> shift & 255)));
    }
    return most;
}

// A failed assertion leaves only this function, and the caller goes on. The sizes are checked
// first so that no pixel is read outside the surface.
void expectNear(const SDL_Surface& surface, const packer::Image& image) {
    ASSERT_EQ(surface.w, image.width);
    ASSERT_EQ(surface.h, image.height);
    // The middle of each stripe, since lossy coding blurs the edges between them.
    for (int stripe = 0; stripe < stripeCount; ++stripe) {
        // For height 650 this gives row 32 for the first stripe and 617 for the last.
        const int y = (2 * stripe + 1) * image.height / (2 * stripeCount);
        // The pitch counts bytes and may exceed the width, so the row is found on a byte pointer
        // before it is read as pixels.
        const auto* row =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[image.width / 2];
        ASSERT_LE(channelDistance(pixel, image.pixels[static_cast<std::size_t>(y) * image.width + image.width / 2]), 12)
            << "row " << y;
    }
}

TEST(PictureBands, ALargePictureDecodesFromItsBandsAsAWhole) {
    const packer::Image large = stripes(700, 650);
    const std::string encoded = packer::encodePicture(large);
    ASSERT_TRUE(encoded.starts_with(engine::bandsMagic));
    const auto banded = engine::readBands(bytesOf(encoded));
    ASSERT_TRUE(banded);
    EXPECT_GT(banded->bands.size(), 1U);
    // Lossy WebP codes blocks of 16 x 16 pixels, so bands that start on multiples of 16 do not cut
    // through a block.
    for (const auto& band : banded->bands) EXPECT_EQ(band.top % 16, 0);

    const packer::Image small = stripes(60, 40);
    // A small picture and a banded one go in together, to show that each result comes back at its
    // own place.
    const std::vector<engine::Bytes> pictures{bytesOf(packer::encodePicture(small)), bytesOf(encoded)};

    expectNear(*platform::decodePicture(pictures[1]), large);
    const std::vector<platform::Surface> together = platform::decodePictures(pictures);
    expectNear(*together[0], small);
    expectNear(*together[1], large);
    const packer::Image unpacked = packer::decodePicture(pictures[1]);
    ASSERT_EQ(unpacked.height, large.height);
    // Going back 20 rows of 700 from the end lands on row 630, inside the last stripe, which
    // starts at row 585. It should match the last pixel of the original.
    EXPECT_LE(channelDistance(unpacked.pixels[unpacked.pixels.size() - std::size_t{20} * 700], large.pixels.back()),
              12);
}

TEST(PictureBands, APictureWithoutTransparencyDecodesOpaque) {
    packer::Image holed = stripes(700, 650);
    // One clear pixel in the last row is enough to make the whole picture need alpha. It lies
    // outside the middle column that expectNear samples.
    holed.pixels.back() = 0;
    const struct {
        packer::Image image;
        bool opaque;
    } cases[] = {{stripes(60, 40), true}, {stripes(700, 650), true}, {holed, false}};
    for (const auto& [image, opaque] : cases) {
        const platform::Surface surface = platform::decodePicture(bytesOf(packer::encodePicture(image)));
        ASSERT_TRUE(surface);
        // A mask of zero means that the format has no alpha channel. The comparison below still
        // includes the top byte, which must therefore read as nearly 0xff.
        EXPECT_EQ(surface->format->Amask == 0, opaque) << image.width;
        // Opaque or not, the pixels read the same.
        expectNear(*surface, image);
    }
}

TEST(PictureBands, ABandOfTheWrongSizeSpoilsOnlyItsPicture) {
    const std::string band = packer::encodePicture(stripes(60, 40));
    // The header adds up, 40 + 30 rows, but the second band's picture has 40 rows where 30 are
    // claimed, which shows only on decoding.
    const std::array<engine::BandToWrite, 2> bands{{{.rows = 40, .bytes = band}, {.rows = 30, .bytes = band}}};
    const std::vector<engine::Bytes> pictures{bytesOf(engine::writeBands(60, bands)), bytesOf(band)};
    EXPECT_EQ(platform::decodePicture(pictures[0]), nullptr);
    const std::vector<platform::Surface> together = platform::decodePictures(pictures);
    EXPECT_EQ(together[0], nullptr);
    EXPECT_NE(together[1], nullptr);
    // The packer reports the same damage by throwing, where the platform returns null.
    EXPECT_THROW(packer::decodePicture(pictures[0]), std::runtime_error);
}

}  // namespace
