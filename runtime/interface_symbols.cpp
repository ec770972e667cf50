/*
 * Gives a clip its behaviour by its class name, which is compared first with fixed names, then
 * with the share buttons, then with the level's own links. The first match wins, and a clip that
 * matches none is left as it was. Two symbols get a behaviour object that holds references to the
 * clip and the game; the rest only get a cursor or input setting, or a click handler that opens a
 * page through the stage's device.
 */
#include "runtime/interface_symbols.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/stage.h"
#include "runtime/game_mc.h"

namespace runtime {
namespace {

using engine::Clip;
using engine::EventType;

/// Idle on frame 1; on frame 2 it covers the scene until its button is clicked.
class PauseOverlay : public engine::Behaviour {
public:
    PauseOverlay(Clip& clip, GameMc& game) : clip_(clip), game_(game) {}

    void onFrame(int frame) override {
        if (frame == 2) clip_.arm(clip_.child("MC"), EventType::Click, [this] { resetpause(); });
    }

private:
    void resetpause() {
        clip_.show(1);
        game_.soundreset();
    }

    Clip& clip_;
    GameMc& game_;
};

/// Shows the frame of the level's language.
class LanguageFrame : public engine::Behaviour {
public:
    LanguageFrame(Clip& clip, GameMc& game) : clip_(clip), game_(game) { clip.setHand(true); }

    void onFrame(int /*frame*/) override { clip_.show(game_.data().langvar); }

private:
    Clip& clip_;
    GameMc& game_;
};

std::string formEncoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        // The cast keeps bytes above 0x7F from reaching isalnum as negative values, which it does
        // not accept. Text is encoded byte by byte, so "a b&c" becomes "a+b%26c".
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) != 0 || std::string_view("-_.*").find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += letter == ' ' ? "+" : fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

/// The page that a share button opens; nothing for any other class.
std::optional<std::string> sharePage(std::string_view className, const Level& level) {
    if (className == "Symbol24_173") {
        return fmt::format("https://www.facebook.com/sharer.php?u={}&t={}", formEncoded(level.Game_url),
                           formEncoded(level.Game_Name));
    }
    if (className == "Symbol25_176") return "https://twitter.com/home?status=" + formEncoded(level.Game_url);
    if (className == "Symbol26copy_179") return "https://plus.google.com/share?url=" + level.Game_url;
    return std::nullopt;
}

void openOnClick(Clip& clip, const std::string& address) {
    clip.setHand(true);
    // The handler keeps its own copy of the address, because the caller's page string is gone by
    // the time of a click.
    clip.on(EventType::Click, "veskClick",
            [&clip, address](const engine::Event&) { clip.stage().device().openPage(address); });
}

}  // namespace

void bindInterfaceSymbol(Clip& clip, GameMc& game) {
    const std::string& name = clip.className();
    const Level& level = game.level();
    if (name == "Symbol130copy_201") {
        clip.behave<PauseOverlay>(clip, game);
    } else if (name == "Symbol59copy2_634") {
        clip.behave<LanguageFrame>(clip, game);
    } else if (name == "Symbol75_51") {
        clip.setHand(true);
    } else if (name == "Symbol23_393") {
        clip.setInput(false, false);
    } else if (const auto page = sharePage(name, level)) {
        // A share button in a level without a Game_url gets neither hand cursor nor handler.
        // Having matched here, it is not looked up among the links either.
        if (!level.Game_url.empty()) openOnClick(clip, *page);
    } else if (const auto link = std::ranges::find(level.links, name, &Link::symbol); link != level.links.end()) {
        openOnClick(clip, link->address);
    }
}

}  // namespace runtime
