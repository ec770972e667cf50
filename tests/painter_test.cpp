/*
 * Draws small stages of plain or two-coloured pictures on an 800 x 480 surface and reads the
 * pixels back. The fixture builds assets and library entries, a test opens them as clips, and
 * changes made through the stage become visible only after a paint or repaint. Partial repaints
 * are compared with whole ones, which serve as the truth. The names noted when assets are read
 * show which pictures were decoded again and which were kept.
 */
#include "platform/painter.h"

#include <gmock/gmock.h>

#include "platform/pictures.h"
#include "tests/support/hand_made.h"
#include "tools/packer/image.h"

namespace platform {
namespace {

using engine::Clip;
using engine::Rect;

// Colours are written with alpha in the top byte. Comparisons include that byte, so untouched
// ground has to read as opaque black and not as zero.
constexpr Uint32 black = 0xff000000;
constexpr Uint32 red = 0xffff0000;
constexpr Uint32 blue = 0xff0000ff;

/// Paints on a surface of the stage's size, with room to keep two of the pictures below.
class Painting : public support::HandMade {
protected:
    /// An asset of 40 x 20 pixels that notes its name whenever it is read.
    std::shared_ptr<const engine::Asset> image(const std::string& name, Uint32 colour) {
        // The reader captures the fixture itself, so an asset must not be read after the test has
        // ended. The PNG is made once, here, and each read hands out a copy.
        const auto read = [this, name, png = support::plainPng(40, 20, colour)] {
            seen.push_back(name);
            return engine::Bytes(png.begin(), png.end());
        };
        return std::make_shared<engine::Asset>(engine::Asset{name, read});
    }
    /// A WebP of 40 x 20 pixels, the left half `left` and the right `right`.
    static std::shared_ptr<const engine::Asset> halves(Uint32 left, Uint32 right) {
        packer::Image image(40, 20);
        // The remainder by the width is the column: index 65 lies in row 1, column 25, and so gets
        // the right colour.
        for (std::size_t at = 0; at < image.pixels.size(); ++at) image.pixels[at] = at % 40 < 20 ? left : right;
        const auto read = [webp = packer::encodePicture(image)] { return engine::Bytes(webp.begin(), webp.end()); };
        return std::make_shared<engine::Asset>(engine::Asset{"halves.webp", read});
    }
    // Adds to the library and returns the place of the new entry. The bounds stay 40 x 20 whatever
    // scale the bakings are given for.
    engine::PictureIndex picture(std::vector<engine::Picture::Baking> bakings) {
        library.pictures.push_back({.bounds = {0, 0, 40, 20}, .bakings = std::move(bakings)});
        return {library.pictures.size() - 1};
    }
    void paint() { painter.paint(stage.root()); }
    // Steps from row to row by the width rather than the pitch, which holds only for rows without
    // padding.
    Uint32 pixel(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->w + x]; }

    /// The box around all that is not black.
    Rect inked() const {
        Rect box;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                if (pixel(x, y) != black) box = box.united({static_cast<float>(x), static_cast<float>(y), 1, 1});
            }
        }
        return box;
    }

    // The canvas draws on the surface and the painter on the canvas, so the three must be declared
    // in this order; they are destroyed in reverse.
    Surface surface = makeSurface(800, 480);
    std::unique_ptr<Canvas> canvas = makeCanvas(*surface);
    // The budget is 6400 bytes: two pictures of 40 x 20 pixels at 4 bytes each.
    Painter painter{*canvas, machine.log, std::size_t{2} * 40 * 20 * 4};
};

TEST_F(Painting, PicturesAreTurnedFlippedMaskedAndFaded) {
    Clip& root = open({.children = {{.content = picture({{1, image("red", red)}}), .mask = Rect{0, 0, 30, 20}}}});
    root.setPose({.x = 100, .y = 100, .rotation = 90});
    paint();
    // The mask leaves 30 x 20. A quarter turn about (100, 100) sends its width downwards and its
    // height to the left, giving x from 80 to 100 and y from 100 to 130.
    EXPECT_EQ(inked(), (Rect{80, 100, 20, 30}));
    EXPECT_EQ(pixel(90, 110), red);

    root.setPose({.x = 100, .y = 100, .scaleX = -2, .alpha = 0.5F});
    paint();
    // The new pose replaces the old one whole, so the turn is gone. The 30 masked columns, doubled
    // and flipped, reach from 100 back to 40, and half of red over black is about 128.
    EXPECT_EQ(inked(), (Rect{40, 100, 60, 20}));
    EXPECT_NEAR((pixel(90, 110) >> 16) & 0xff, 128, 1);
}

TEST_F(Painting, APictureOnWholePixelsShowsThePartThatItsMaskLeaves) {
    open({.children = {
              {.content = picture({{1, halves(red, blue)}}), .pose = {100, 100}, .mask = Rect{10, 0, 20, 20}}}});
    paint();
    // The mask keeps source columns 10 to 29, which land on 110 to 129. The colours meet at source
    // column 20, so the first column shown is red and the last blue.
    EXPECT_EQ(inked(), (Rect{110, 100, 20, 20}));
    EXPECT_EQ(pixel(110, 110), red);
    EXPECT_EQ(pixel(129, 110), blue);
}

TEST_F(Painting, TheSmallestSharpBakingIsUsed) {
    Clip& root = open({.children = {{.content = picture({{1, image("small", red)}, {4, image("large", blue)}})}}});
    // Scales up to 1 are served by the baking for 1, and 2 needs the one for 4. At 9 neither is
    // sharp, and the largest has to do.
    for (const auto& [scale, colour] : {std::pair{0.5F, red}, {1.F, red}, {2.F, blue}, {9.F, blue}}) {
        root.setScale(1, scale);
        paint();
        EXPECT_EQ(pixel(5, 5), colour) << scale;
    }
    // Four paints, yet one read for each baking: both fit the budget, so going on to a scale
    // served by the same baking reads nothing.
    EXPECT_EQ(takeSeen(), "small large");
}

TEST_F(Painting, PicturesAreKeptWithinTheBudgetAndGoWithTheirPackage) {
    const auto on = [&](const char* name, int frame) {
        // Each picture shows on a frame of its own and again on frame 4, where all three are
        // needed at once.
        return engine::Placement{.content = picture({{1, image(name, red)}}), .spans = {{frame, frame}, {4, 4}}};
    };
    Clip& root = open({.length = 4, .children = {on("a", 1), on("b", 2), on("c", 3)}});
    const auto visit = [&](std::initializer_list<int> frames) {
        for (const int frame : frames) {
            stage.run([&] { root.show(frame); });
            paint();
        }
        return takeSeen();
    };
    // Reading c on frame 3 pushes out b, since a was used more recently. The second visit to 1
    // therefore reads nothing, while the last visit to 2 reads b again.
    EXPECT_EQ(visit({1, 2, 1, 3, 1, 2}), "a b c b");
    // One frame that needs more than the budget must not decode over and over.
    EXPECT_EQ(visit({4, 4, 4}), "c");

    // With the library emptied and the package unloaded, the next paint must leave the painter
    // holding no decoded bytes.
    library = {};
    stage.run([&] { root.package().unload(); });
    paint();
    EXPECT_EQ(painter.bytesKept(), 0U);
}

TEST_F(Painting, RepaintingOnlyTheChangesGivesTheSamePixels) {
    const auto glass = picture({{1, image("glass", 0x800000ff)}});
    // The half-transparent a and the green b overlap from x 120 to 140 and y 110 to 120, so
    // raising a changes pixels. Blending a twice without first restoring the wall would show too.
    Clip& root =
        open({.children = {{.content = picture({{1, image("wall", red)}}), .pose = {.scaleX = 20, .scaleY = 20}},
                           {.name = "a", .content = glass, .pose = {100, 100}},
                           {.name = "b", .content = picture({{1, image("b", 0xff00ff00)}}), .pose = {120, 110}},
                           {.name = "clock", .content = engine::TextField{.box = {300, 390, 90, 30}, .text = "1"}}}});
    const std::vector<engine::Action> changes{
        [&] { root.child("a").raise(); },          [&] { root.child("a").moveTo({110.5F, 95.25F}); },
        [&] { root.child("a").setAlpha(0.5F); },   [&] { root.child("b").setGlow(true); },
        [&] { root.child("clock").setText("2"); }, [&] { root.child("b").remove(); },
    };
    const auto pixels = [&] {
        return std::string(static_cast<const char*>(surface->pixels), std::size_t{800} * 480 * 4);
    };
    paint();
    for (std::size_t n = 0; n < changes.size(); ++n) {
        stage.run(changes[n]);
        int painted = 0;
        // The sum must stay far below the 384000 pixels of the surface, or painting everything
        // would pass as a repaint. The clock's box alone is 90 x 30, or 2700 pixels.
        for (const SDL_Rect& area : painter.repaint(stage.root())) painted += area.w * area.h;
        EXPECT_LT(painted, 5000) << n;
        // The copy has to be taken before the whole paint, which draws over the same surface and
        // also becomes the starting point of the next round.
        const std::string repainted = pixels();
        paint();
        EXPECT_TRUE(repainted == pixels()) << n;
    }
    EXPECT_THAT(painter.repaint(stage.root()), testing::IsEmpty());
}

TEST_F(Painting, AnOpaquePictureHidesWhatLiesUnderItOnlyWhereItCoversAllAndIsNotFaded) {
    const auto wall = halves(0xff2080c0, 0xff80c020);
    // The wall covers 200 x 100, so "under", at x 180 to 220, is hidden only in its left half and
    // must still be drawn for the rest.
    Clip& root =
        open({.children = {{.name = "under", .content = picture({{1, image("under", red)}}), .pose = {180, 80}},
                           {.name = "wall", .content = picture({{1, wall}}), .pose = {.scaleX = 5, .scaleY = 5}},
                           {.name = "glass", .content = picture({{1, image("glass", 0x800000ff)}})}}});
    const std::vector<engine::Action> changes{
        [&] { root.child("glass").moveTo({20, 20}); },  [&] { root.child("glass").moveTo({30.5F, 25.25F}); },
        [&] { root.child("under").moveTo({170, 75}); }, [&] { root.child("wall").setAlpha(0.5F); },
        [&] { root.child("glass").moveTo({150, 70}); }, [&] { root.child("glass").moveTo({145, 72}); },
    };
    const auto pixels = [&] {
        return std::string(static_cast<const char*>(surface->pixels), std::size_t{800} * 480 * 4);
    };
    paint();
    for (std::size_t n = 0; n < changes.size(); ++n) {
        stage.run(changes[n]);
        // An empty answer would mean that the change went unnoticed.
        EXPECT_THAT(painter.repaint(stage.root()), testing::Not(testing::IsEmpty())) << n;
        const std::string repainted = pixels();
        paint();
        EXPECT_TRUE(repainted == pixels()) << n;
    }
    // Both points lie on the right half of the faded wall and clear of the glass. Under the first
    // is the red picture, under the second only black, so equal pixels would mean that the red one
    // was left out.
    EXPECT_NE(pixel(190, 90), pixel(150, 50));
}

TEST_F(Painting, WhatLiesOverAMovingPictureIsDrawnOnceAndRedrawnWhenItChanges) {
    Clip& root =
        open({.children = {
                  {.content = picture({{1, halves(0xff2080c0, 0xff80c020)}}), .pose = {.scaleX = 5, .scaleY = 5}},
                  {.name = "mover", .content = picture({{1, image("mover", red)}}), .pose = {60, 30}},
                  {.name = "glass", .content = picture({{1, image("glass", 0x800000ff)}}), .pose = {70.5F, 35}},
                  {.name = "veil",
                   .content = picture({{1, halves(0x40000000, 0x40202020)}}),
                   .pose = {.x = 50, .y = 20, .scaleX = 2, .scaleY = 2, .alpha = 0.5F}},
              }});
    // A second painter paints every frame whole, on a canvas of its own.
    const Surface whole = makeSurface(800, 480);
    const std::unique_ptr<Canvas> wholeCanvas = makeCanvas(*whole);
    Painter reference{*wholeCanvas, machine.log};
    // Drawn in another order, the pixels may differ by a rounding.
    const auto near = [](const SDL_Surface& one, const SDL_Surface& other) {
        const auto* a = static_cast<const Uint32*>(one.pixels);
        const auto* b = static_cast<const Uint32*>(other.pixels);
        for (std::size_t at = 0; at < std::size_t{800} * 480; ++at) {
            for (int shift = 0; shift < 32; shift += 8) {
                // The channels become signed before the subtraction, since an unsigned difference
                // below zero would wrap round to a huge value.
                if (std::abs(static_cast<int>(a[at] >> shift & 255) - static_cast<int>(b[at] >> shift & 255)) > 1)
                    return false;
            }
        }
        return true;
    };
    // Moves of the mover alternate with changes to the glass and the veil above it, so that a
    // stale drawing of those two would show. The last move takes the mover to x 140, clear of the
    // veil, which ends at 132.
    const std::vector<engine::Action> changes{
        [&] { root.child("mover").moveTo({61, 30}); },    [&] { root.child("mover").moveTo({62, 31}); },
        [&] { root.child("mover").moveTo({63.5F, 31}); }, [&] { root.child("glass").setAlpha(0.3F); },
        [&] { root.child("mover").moveTo({64, 32}); },    [&] { root.child("veil").moveTo({52, 20}); },
        [&] { root.child("mover").moveTo({65, 32}); },    [&] { root.child("mover").moveTo({140, 32}); },
    };
    paint();
    std::size_t mostLayers = 0;
    for (std::size_t n = 0; n < changes.size(); ++n) {
        stage.run(changes[n]);
        painter.repaint(stage.root());
        reference.paint(stage.root());
        // The highest count is noted along the way, because the count after the last change alone
        // would not tell whether a layer was ever used.
        mostLayers = std::max(mostLayers, painter.layerCount());
        EXPECT_TRUE(near(*surface, *whole)) << n;
    }
    EXPECT_EQ(mostLayers, 1U);
}

TEST_F(Painting, APictureThatDoesNotDecodeIsLeftOutAndLoggedOnce) {
    // No bytes at all stand for a broken picture. The second paint below must remember the failure
    // instead of logging it again.
    const auto gone = std::make_shared<engine::Asset>(engine::Asset{"gone.webp", [] { return engine::Bytes{}; }});
    open({.children = {{.content = picture({{1, gone}})}}});
    paint();
    paint();
    EXPECT_TRUE(inked().empty());
    EXPECT_THAT(machine.log.lines, testing::ElementsAre(testing::HasSubstr("gone.webp")));
}

TEST_F(Painting, AGlowSurroundsThePictureWithoutCoveringIt) {
    Clip& root = open({.children = {{.content = picture({{1, image("red", red)}}), .pose = {100, 100}}}});
    root.setGlow(true);
    paint();
    // The picture's own first column stays pure red, while two pixels outside it the glow brings
    // in blue that red lacks. The glow reaches about 5 pixels: left from 100 to 95, down from 120
    // to 125.
    EXPECT_EQ(pixel(100, 110), red);
    EXPECT_GT(pixel(98, 110) & 0xff, 128U);
    EXPECT_NEAR(inked().left, 95, 1);
    EXPECT_NEAR(inked().bottom(), 125, 1);
}

TEST_F(Painting, TextIsAlignedInItsBox) {
    using enum engine::TextField::Align;
    const Rect box{100, 100, 300, 60};
    const auto inkOf = [&](engine::TextField::Align align) {
        Clip& root = open({.children = {{.content = engine::TextField{box, 30, 0xffffff, align, "HOH"}}}});
        paint();
        // Removing the clip keeps it out of the next call's picture. The surface is not painted
        // again before it is measured, so the ink is still there.
        stage.run([&] { root.remove(); });
        return inked();
    };
    EXPECT_NEAR(inkOf(Left).left, box.left, 4);
    EXPECT_NEAR(inkOf(Right).right(), box.right(), 4);
    // "HOH" reads the same from both sides and has nothing below the baseline, so the middle of
    // its ink can be compared with the middle of the box.
    const Rect centred = inkOf(Centre);
    EXPECT_NEAR(centred.centre().x, box.centre().x, 1.5);
    EXPECT_NEAR(centred.centre().y, box.centre().y, 1.5);
    EXPECT_NEAR(centred.height, 21, 2);
}

}  // namespace
}  // namespace platform
