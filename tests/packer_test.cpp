/*
 * Packs small XML and SVG sources into a real package and examines the library that the engine
 * reads back. The sources lie in two folders, of which "level" comes after "shared" and may
 * override it; a cache folder beside them lasts from one pack() to the next within a test. A test
 * writes its extra files first, then calls pack(), then asks for placements by name and frame,
 * since one name may stand for several placements. The picture helpers decode the baked images, so
 * that colours and sizes are checked in pixels.
 */
#include "tools/packer/packer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/package_file.h"
#include "tests/support/test_device.h"
#include "tools/packer/image.h"
#include "tools/packer/package_writer.h"
#include "tools/packer/preview.h"

namespace {

using engine::Placement;
using testing::ElementsAre;
using testing::HasSubstr;

// Colours are written as alpha, red, green and blue, a byte each.
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t blue = 0xff0000ff;

/// Packs two folders, "shared" and "level", and reads the package back as the game would.
class PackerTest : public testing::Test {
protected:
    PackerTest() {
        draw("shared/box.svg", R"(<rect id="box" width="10" height="10" fill="red"/>)");
        write("shared/package.xml", R"(<library><package root="Root"/></library>)");
    }

    std::filesystem::path path(std::string_view name) const { return folder.path() / name; }
    void write(std::string_view name, std::string_view text) const { support::writeFile(path(name), text); }
    void draw(std::string_view name, std::string_view svg) const { write(name, fmt::format("<svg>{}</svg>", svg)); }

    /// The root's children are written on line 2, and `others` on line 3.
    void pack(std::string_view children, std::string_view others = "") {
        write("level/a.xml",
              fmt::format("<library><symbol class='Root' length='20'>\n{}</symbol>\n{}</library>", children, others));
        const packer::Packer packer({path("shared"), path("level")}, path("cache"));
        engine::Library baked = packer.bakePictures();
        packer.bakeSounds(baked);
        packer::writePackage(baked, path("out.cmpk"));
        // Replaces the library of an earlier pack(), so references taken from it before must not
        // be used afterwards.
        library = engine::PackageFile(path("out.cmpk")).readLibrary();
    }

    const engine::Symbol& root() const { return library.symbols[library.root.value]; }

    /// Mirrors are marked with a "~".
    std::vector<std::string> namesOn(int frame) const {
        std::vector<std::string> names;
        for (const Placement& placed : root().children) {
            if (placed.covers(frame)) names.push_back((placed.mirror ? "~" : "") + placed.name);
        }
        return names;
    }

    // Finds the first placement of that name on that frame, and throws if there is none, so that a
    // test fails with the name and not on a null.
    const Placement& child(std::string_view name, int frame = 1) const {
        for (const Placement& placed : root().children) {
            if (placed.name == name && placed.covers(frame)) return placed;
        }
        throw std::out_of_range(fmt::format("no {} on frame {}", name, frame));
    }

    const engine::Picture& picture(std::string_view name, int frame = 1) const {
        return library.pictures.at(std::get<engine::PictureIndex>(child(name, frame).content).value);
    }

    packer::Image image(std::string_view name, int frame = 1) const {
        // The last baking is the one with the most pixels per unit.
        return packer::decodePicture(picture(name, frame).bakings.back().image->read());
    }

    std::uint32_t middlePixel(std::string_view name) const {
        const packer::Image decoded = image(name);
        // Pixels lie row by row, so the middle one is half the height times the width, plus half
        // the width.
        return decoded.pixels[decoded.height / 2 * decoded.width + decoded.width / 2];
    }

    support::TempDir folder;
    engine::Library library;
};

TEST_F(PackerTest, PlacementsKeepTheirFramesMotionAndSwitches) {
    pack(R"(<pic name="lid" src="box" frames="1,9-12 18-" at="100 50" scale="2 3" pivot="4 5" if="a  !b"
                 mask="0 0 5 6" input="no" hidden="yes" keys="2; 10 dx=4 rot=-90 out; 20 y=7 s=.5 a=0 hold"/>
            <area name="round" circle="20 20 10"/>
            <text name="score" rect="1 2 30 40" size="18" colour="#102030" align="right"> 0 &amp; 1 </text>)");
    const Placement& lid = child("lid");
    // The open range "18-" runs to the symbol's last frame, 20.
    for (const int frame : {1, 9, 12, 18, 20}) EXPECT_TRUE(lid.covers(frame)) << frame;
    for (const int frame : {2, 8, 13, 17}) EXPECT_FALSE(lid.covers(frame)) << frame;
    EXPECT_EQ(lid.poseOn(2), (engine::Pose{100, 50, 2, 3, 0, 1}));
    // Frame 6 is halfway between the keys on 2 and 10, but easing "out" is already at three
    // quarters: 100 + 0.75 * 4 = 103, and 0.75 * -90 = -67.5.
    EXPECT_EQ(lid.poseOn(6), (engine::Pose{103, 50, 2, 3, -67.5F, 1}));
    // "hold" keeps the pose of frame 10 up to frame 19 and jumps on 20. What the last key leaves
    // out, here x and the rotation, carries over from the key before.
    EXPECT_EQ(lid.poseOn(19), (engine::Pose{104, 50, 2, 3, -90, 1}));
    EXPECT_EQ(lid.poseOn(20), (engine::Pose{104, 7, .5F, .5F, -90, 0}));
    EXPECT_EQ(lid.pivot, (engine::Point{4, 5}));
    EXPECT_EQ(lid.mask, (engine::Rect{0, 0, 5, 6}));
    // The run of spaces in the condition is reduced to one.
    EXPECT_EQ(lid.shownIf, "a !b");
    EXPECT_FALSE(lid.takesInput || lid.visible);

    const auto& round = std::get<engine::Area>(child("round").content);
    EXPECT_TRUE(round.covers({28, 20}));
    // The point lies in the square around the circle but about 12.7 from its centre, beyond the
    // radius of 10.
    EXPECT_FALSE(round.covers({29, 29}));
    const auto& score = std::get<engine::TextField>(child("score").content);
    EXPECT_EQ(std::tie(score.text, score.size, score.colour, score.align),
              std::tuple("0 & 1", 18, 0x102030U, engine::TextField::Align::Right));
}

TEST_F(PackerTest, GroupsShareTheirSymbolsFramesAndInlineClipsHaveTheirOwn) {
    pack(R"(<group name="g"><pic src="box" frames="12-"/></group>
            <clip name="c" play="loop" labels="late:3 early:1"><pic src="box" frames="4"/></clip>)");
    const auto& group = library.symbols[std::get<engine::SymbolIndex>(child("g").content).value];
    EXPECT_EQ(group.playback, engine::Symbol::Playback::WithParent);
    // The group shares the root's 20 frames, so "12-" reaches 20.
    EXPECT_TRUE(group.children.at(0).covers(20));
    const auto& clip = library.symbols[std::get<engine::SymbolIndex>(child("c").content).value];
    EXPECT_EQ(clip.playback, engine::Symbol::Playback::Loop);
    // The inline clip is as long as its content needs: the picture on frame 4 makes it four
    // frames, although the last label is on 3. A label holds until the next one, so frame 4 is
    // still "late".
    EXPECT_EQ(clip.length, 4);
    EXPECT_EQ(clip.labelOf(4), "late");
}

TEST_F(PackerTest, TemplatesExpandInTheScopeInWhichTheyAreWritten) {
    write("level/z.xml", R"(<library>
        <template name="mark" params="text"><area name="{text}" rect="0 0 1 1"/></template>
        <template name="wrap" params="i=own twice={2 * 3} last='{twice} words' loud=no">
          <mark text="{i}"/><content/><when test="{loud}"><mark text="{last}"/></when>
          <unless test="{loud}"><mark text="quiet"/></unless>
        </template>
        <template name="circle" params="class">
          <symbol class="{class}"/><clip name="made" class="{class}"/>
        </template></library>)");
    pack(
        R"x(<for each="i" in="2..{1 + 2}"><wrap loud="{i - 2}" i=""><mark text="n{-i + floor(7 / 2) * (i % 2)}"/></wrap></for>
            <for each="face" index="n" in="A B"><mark text="{face}{n}"/></for>
            <circle class="Hoisted"/><pic name="disc"><circle r="5"/></pic>)x");
    EXPECT_THAT(namesOn(1), ElementsAre("own", "n-2", "quiet", "own", "n0", "6 words", "A1", "B2", "made", "disc"));
    // The symbol was written in the middle of Root by the template, yet is found in the library
    // under its class.
    EXPECT_NE(library.find("Hoisted"), nullptr);
}

TEST_F(PackerTest, LaterFoldersOverrideAndChangesGetPastTheCache) {
    write("shared/more.xml", R"(<library><symbol class="Door" length="2"/></library>)");
    draw("shared/props.svg", R"(<style>.paint{fill:red}</style><g id="prop"><use href="#part" class="paint"/></g>
                                <rect id="part" width="4" height="4"/>)");
    constexpr auto children = R"(<pic name="p" src="prop"/>)";
    pack(children);
    EXPECT_EQ(middlePixel("p"), red);
    const std::string first = support::readFile(path("out.cmpk"));
    pack(children);
    // Packing the same sources again must give the same bytes, now with the cache filled.
    EXPECT_TRUE(support::readFile(path("out.cmpk")) == first);

    // Only the part and the style are overridden; "prop" still comes from the shared folder and
    // must pick up both, turning blue and growing from 4 to 30 units wide. An old cached picture
    // would still be red.
    draw("level/props.svg", R"(<style>.paint{fill:blue}</style><rect id="part" width="30" height="4"/>)");
    pack(children, R"(<symbol class="Door" length="7"/>)");
    EXPECT_EQ(middlePixel("p"), blue);
    EXPECT_NEAR(picture("p").bounds.width, 30, 1.1);
    EXPECT_EQ(library.find("Door")->length, 7);
}

TEST_F(PackerTest, BoundsAndMasksFollowTheInk) {
    pack(R"x(<pic name="ring"><circle cx="-100" r="20" fill="none" stroke="red" stroke-width="10" opacity=".9"/></pic>
             <pic name="cut"><clipPath id="c"><rect width="8" height="8"/></clipPath>
                             <rect width="300" height="300" clip-path="url(#c)"/></pic>
             <pic name="soft"><filter id="f" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="2"/></filter>
                              <rect width="20" height="20" filter="url(#f)"/></pic>
             <pic name="twig" scale="20"><path d="M700 9h5" stroke="red" stroke-width=".4" stroke-linecap="round"/></pic>
             <pic name="nothing"><g/></pic>)x");
    const engine::Picture& ring = picture("ring");
    // The stroke reaches half its width beyond the radius: 20 + 5 = 25, so the ring spans -125 to
    // -75.
    EXPECT_NEAR(ring.bounds.left, -125, 1.1);
    EXPECT_NEAR(ring.bounds.width, 50, 2.1);
    EXPECT_TRUE(ring.covers({-120, 0}));
    // The centre of the ring is bare, so the mask must not cover it although it lies within the
    // bounds.
    EXPECT_FALSE(ring.covers({-100, 0}));
    EXPECT_NEAR(picture("cut").bounds.width, 8, 1.1);
    // The blur spreads the ink past the rectangle's 20 units, by more than 3 on either side on
    // average.
    EXPECT_GT(picture("soft").bounds.width, 26);
    // The line is 5 long, and each round cap adds half the stroke width: 5 + 2 * 0.2 = 5.4.
    EXPECT_NEAR(picture("twig").bounds.width, 5.4, .1);
    EXPECT_EQ(picture("twig").bakings.back().pixelsPerUnit, 40);
    // A picture without ink gets no placement at all.
    EXPECT_THAT(namesOn(1), ElementsAre("ring", "cut", "soft", "twig"));
}

TEST_F(PackerTest, APictureIsBakedForTheSizesAtWhichItIsShown) {
    pack(R"(<pic name="p" src="box"/><pic src="box" scale="3"/><clip scale="2"><pic src="box" keys="1 s=2"/></clip>
            <pic name="vast" scale="9"><rect width="1000" height="2"/></pic>)",
         R"(<symbol class="MadeByName"><pic><circle r="3"/></pic></symbol>)");
    // Two pixels are baked per unit shown: 2 for scale 1, and 8 for the clip's 2 times the key's
    // 2. The use at scale 3 adds no baking of its own.
    EXPECT_THAT(picture("p").bakings, ElementsAre(testing::Field(&engine::Picture::Baking::pixelsPerUnit, 2),
                                                  testing::Field(&engine::Picture::Baking::pixelsPerUnit, 8)));
    EXPECT_NEAR(image("p").width, 80, 2);
    // At scale 9 the full size would be 1000 * 9 * 2 = 18,000 pixels, so the width is held to
    // 2048.
    EXPECT_THAT(image("vast").width, testing::AllOf(testing::Gt(2000), testing::Le(2048)));
    // Nothing places this symbol, yet it keeps its picture, since a program may create it by name.
    EXPECT_EQ(library.find("MadeByName")->children.size(), 1U);
}

TEST_F(PackerTest, ARoomAgreesWithItsCloseUps) {
    pack(R"(<room label="main" frame="2">
              <pic name="wall"><rect x="-50" width="900" height="480"/></pic>
              <pic name="nail" src="box" at="410 10"/>
              <area name="door" rect="0 0 800 480"/>
              <closeup label="left" frame="3" rect="0 0 100">
                <clip name="chest" class="Box"/>
                <clip name="secret" class="Box" mirror="no"/>
                <pic name="ball" src="box" keys="1; 9 x=410"/>
                <pic name="moth" src="box" keys="1; 9 x=410" mirror="room"/>
              </closeup>
              <closeup label="right" frame="4" rect="400 0 200" spot="none"/>
              <pic name="light" input="no"><rect width="800" height="480" opacity=".2"/></pic>
            </room>)",
         R"(<symbol class="Box"><pic src="box"/></symbol>)");
    // The room shows the close-up's things as mirrors, except "secret", which opts out; the spot
    // that leads to the close-up comes last.
    EXPECT_THAT(namesOn(2), ElementsAre("wall", "nail", "door", "~chest", "~ball", "~moth", "light", "left"));
    EXPECT_THAT(namesOn(3), ElementsAre("wall", "chest", "secret", "ball", "moth", "light"));
    // The ball's last key moves it to x = 410, into the view of the right close-up, so it is
    // mirrored there too. The moth goes the same way but is mirrored in the room alone.
    EXPECT_THAT(namesOn(4), ElementsAre("wall", "nail", "~ball", "light"));
    EXPECT_EQ(root().frameOf("right"), 4);
    // The rect gives only a width; the stage's 800 by 480 makes the height 60. The spot is the
    // middle half of that view: a quarter in from each side gives 25, 15, 50 and 30.
    EXPECT_EQ(std::get<engine::Area>(child("left", 2).content).bounds, (engine::Rect{25, 15, 50, 30}));
    // The wall is cut to what the close-up shows, so the camera spreads it over exactly the stage;
    // at two pixels per unit that is 1600 wide.
    EXPECT_EQ(child("wall", 4).camera.apply(picture("wall", 4).bounds), engine::stageRect);
    EXPECT_EQ(image("wall", 4).width, 1600);
    EXPECT_EQ(image("light", 4).width, 400);
    EXPECT_FALSE(child("light", 4).takesInput);

    packer::writePreviews(library, {.scenes = {"left"}}, path("preview"));
    EXPECT_TRUE(std::filesystem::exists(path("preview/left.png")));
    EXPECT_FALSE(std::filesystem::exists(path("preview/main.png")));
}

TEST_F(PackerTest, DetailAndCluesShowOnlyInTheirScenes) {
    draw("level/room.svg", R"(<style>.near{display:none}</style>
                              <g id="grain"><use href="#box" class="fine near"/></g>
                              <g id="code"><use href="#box" data-only="a"/></g>
                              <g id="smudge"><use href="#box" data-not="a"/></g>)");
    pack(R"(<room frame="1">
              <for each="id" in="grain code smudge"><pic name="{id}"><use href="#{id}"/></pic></for>
              <closeup label="a" frame="2" rect="0 0 400" spot="none"/>
              <closeup label="b" frame="3" rect="0 0 400" spot="none"/>
            </room>
            <scene frame="4"><pic name="grain" src="grain"/></scene>)");
    // Detail of class "near" is missing from the room's wide view but shows in both close-ups and
    // in a scene outside the room, despite the style that hides it.
    EXPECT_THAT(namesOn(1), ElementsAre("smudge"));
    // "data-only" shows a clue in close-up "a" and nowhere else here, while "data-not" removes the
    // smudge from that one.
    EXPECT_THAT(namesOn(2), ElementsAre("grain", "code"));
    EXPECT_THAT(namesOn(3), ElementsAre("grain", "smudge"));
    EXPECT_THAT(namesOn(4), ElementsAre("grain"));
}

TEST_F(PackerTest, ATuneLastsExactlyItsBarsClosingRestIncluded) {
    write("level/t.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\nC E G|[Q:1/4=180] c2 z|\n");
    pack("", R"(<sound name="music" tune="t.abc"/><sound name="click" sox="synth 0.1 sine 440"/>)");
    const engine::Bytes ogg = library.sounds.at("music")->read();
    // The last page of an Ogg stream gives the number of samples, six bytes in.
    const std::string_view pageMark = "OggS";
    const auto page = std::find_end(ogg.begin(), ogg.end(), pageMark.begin(), pageMark.end());
    ASSERT_NE(page, ogg.end());
    // abc2midi changes the tempo one tick late, which adds less than a millisecond.
    EXPECT_NEAR(page[6] | page[7] << 8 | page[8] << 16, 3 * 44'100, 44);
    // A tenth of a second is 4,410 samples of two bytes; the tolerance leaves room for a header.
    EXPECT_NEAR(library.sounds.at("click")->read().size(), 2 * 4'410, 100);
}

TEST_F(PackerTest, AMistakeNamesFileLineAndSymbol) {
    draw("level/broken.svg", R"x(<rect id="broken" fill="url(#lost)"/>)x");
    // The template "again" calls itself but is reported only when something uses it; the same
    // holds for the broken SVG id, or the other cases would fail with the wrong message.
    write("level/t.xml", R"(<library><template name="t" params="need"><pic src="{need}"/></template>
                            <template name="again"><again/></template></library>)");
    const struct {
        const char* children;
        const char* message;
        // Most rows need no more than `children`, so this defaults to nothing.
        const char* others = "";
    } mistakes[] = {
        {"<pik/>", "a.xml:2: in symbol Root: unknown element <pik>"},
        {"<pic><cirle/></pic>", "a.xml:2: in symbol Root: unknown element <cirle>"},
        {"<pic src='box' sclae='2'/>", "a.xml:2: in symbol Root: <pic> has no attribute \"sclae\""},
        {"<pic src='nope'/>", "a.xml:2: in symbol Root: unknown id \"nope\""},
        {"<pic src='broken'/>", "broken.svg:1"},
        {"<clip class='Nope'/>", "a.xml:2: in symbol Root: unknown class \"Nope\""},
        {"<clip class='Root'/>", "a.xml:1: symbol \"Root\" contains itself"},
        {"<pic src='box' frames='19-21'/>", "frame 21 is not"},
        {"<pic src='box' keys='5; 3'/>", "key on frame 3 follows"},
        {"<pic src='box' keys='5 slowly'/>", "unknown easing"},
        {"<pic src='box' at='1'/>", "takes 2 numbers"},
        {"<pic src='box' rot='{1 / 0}'/>", "division by zero"},
        {"<pic src='{what}'/>", "unknown parameter \"what\""},
        {"<scene label='x' frame='1'/><scene label='x' frame='2'/>", "\"x\" is used twice"},
        {"<closeup label='x' frame='1' rect='0 0 9'/>", "<closeup> cannot stand here"},
        {"<pic src='box' mirror='room'/>", "\"mirror\" cannot be \"room\""},
        {"<t/>", "a.xml:2: in symbol Root: <t> needs \"need\""},
        {"<t need='nope'/>", "t.xml:1: in symbol Root: unknown id"},
        {"<t need='box'><pic/></t>", "takes no content"},
        {"<again/>", "calls itself"},
        {"<pic>", "a.xml:2: Start-end tags mismatch"},
        {"", "a.xml:3: in symbol Root: class \"Root\" is already defined", "<symbol class='Root'/>"},
        {"", "a.xml:3: sox failed", "<sound name='s' sox='nonsense'/>"},
    };
    for (const auto& mistake : mistakes) {
        // The error may come from any step of pack(), from parsing the XML to running sox for a
        // sound.
        EXPECT_THAT([&] { pack(mistake.children, mistake.others); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(mistake.message)));
    }
}

}  // namespace
