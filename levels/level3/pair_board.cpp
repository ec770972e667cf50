#include <fmt/format.h>

#include <array>
#include <memory>
#include <set>

#include "levels/level3/level3.h"
#include "runtime/mechanism.h"

namespace level3 {
namespace {

using engine::Clip;

constexpr std::size_t cardCount = 13;
using PerCard = std::array<int, cardCount>;

constexpr PerCard startFaces{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 7};
/// For each of the three shuffles, the number of the card to whose place each card slides.
constexpr std::array<PerCard, 3> shuffles{{
    {2, 7, 8, 3, 4, 1, 6, 9, 5, 11, 10, 13, 12},
    {6, 1, 3, 5, 9, 10, 2, 4, 13, 11, 7, 8, 12},
    {6, 7, 8, 3, 4, 1, 2, 12, 5, 11, 10, 13, 9},
}};
constexpr int pairedCards = 12;
/// Every pause and every slide of an attempt.
constexpr Millis beat = 500ms;
/// Ends the level once every pair is found.
const Need button{"btn", 2};
/// A card's mark, which shows it face up.
constexpr std::string_view faceUp = "mc";
/// A card's seal, shown on the cards of a found pair.
constexpr std::string_view sealed = "got";
/// The board's sign that it takes no press: 1 none, 2 while an attempt waits, 3 while the cards shuffle.
const Need busy{"busy", 3};
constexpr int idle = 1;
constexpr int waiting = 2;
constexpr int shuffling = 3;

/// Six pairs and an odd card. A card lies face up until it is picked; a found pair stays face down under a seal, and
/// every card slides face down through the three shuffles after each attempt, while the board shows that it takes no
/// press. Once all pairs lie down the button ends the level.
class PairBoard : public std::enable_shared_from_this<PairBoard> {
public:
    explicit PairBoard(Mechanism& board) : board_(board) {}

    void init() {
        board_.data().enabletrue();
        board_.child(busy.child).show(idle);
        for (const std::string& name : numbered("m", cardCount)) {
            Clip& card = board_.child(name);
            card.show(startFaces[cards_.size()]);
            cards_.push_back(&card);
            homes_.push_back(card.position());
            board_.onClick(name, [self = shared_from_this(), &card] { self->m_clickfun(card); });
        }
        board_.onClick(button.child, [self = shared_from_this()] { self->btn_finalcallfun(); });
    }

private:
    static void mark(Clip& card, bool up) { card.child(faceUp).show(up ? 2 : 1); }
    static void seal(Clip& card, bool found) { card.child(sealed).show(found ? 2 : 1); }
    void showBusy(int sign) { board_.child(busy.child).show(sign); }

    void nextBeat(void (PairBoard::*step)()) {
        board_.clip().after(beat, [self = shared_from_this(), step] { ((*self).*step)(); });
    }

    void m_clickfun(Clip& card) {
        if (picks_.size() == 2) return;
        mark(card, true);
        picks_.push_back(&card);
        if (picks_.size() < 2) return;
        board_.data().enablefalse();
        showBusy(waiting);
        nextBeat(&PairBoard::callfun1);
    }

    /// The comparison.
    void callfun1() {
        if (picks_[0] != picks_[1] && picks_[0]->frame() == picks_[1]->frame()) {
            found_.insert(picks_[0]->frame());
            for (Clip* card : picks_) seal(*card, true);
        } else {
            for (Clip* card : picks_) mark(*card, false);
        }
        picks_.clear();
        shuffle_ = 0;
        nextBeat(&PairBoard::startShuffle);
    }

    std::size_t destinationOf(std::size_t card) const { return static_cast<std::size_t>(shuffles[shuffle_][card] - 1); }

    void startShuffle() {
        cnt_ = 0;
        showBusy(shuffling);
        for (std::size_t index = 0; index < cardCount; ++index) {
            const engine::Point to = homes_[destinationOf(index)];
            mark(*cards_[index], true);
            seal(*cards_[index], false);
            cards_[index]->tween({.x = to.x, .y = to.y, .duration = beat, .onEnd = [self = shared_from_this()] { self->endSlide(); }});
        }
    }

    /// The cards go home and hand their faces on, which looks as if they had stayed where they slid.
    void endSlide() {
        if (++cnt_ < cardCount) return;
        PerCard faces{};
        for (std::size_t index = 0; index < cardCount; ++index) faces[destinationOf(index)] = cards_[index]->frame();
        const bool last = ++shuffle_ == shuffles.size();
        for (std::size_t index = 0; index < cardCount; ++index) {
            cards_[index]->moveTo(homes_[index]);
            cards_[index]->show(faces[index]);
            mark(*cards_[index], !last || found_.contains(faces[index]));
            seal(*cards_[index], last && found_.contains(faces[index]));
        }
        if (last) showBusy(waiting);
        nextBeat(last ? &PairBoard::finalcallfun : &PairBoard::startShuffle);
    }

    void finalcallfun() {
        finalcnt_ = 2 * static_cast<int>(found_.size());
        board_.child(button.child).show(isWon() ? 2 : 1);
        showBusy(idle);
        board_.data().enabletrue();
    }

    bool isWon() const { return finalcnt_ == pairedCards && board_.gatesOpen(); }

    void btn_finalcallfun() {
        if (isWon()) board_.complete();
    }

    Mechanism& board_;
    std::vector<Clip*> cards_;
    std::vector<engine::Point> homes_;
    std::vector<Clip*> picks_;
    /// The faces of the pairs found.
    std::set<int> found_;
    std::size_t shuffle_ = 0;
    /// The slides of the running shuffle that have ended.
    std::size_t cnt_ = 0;
    /// The cards that lay open at the end of the last attempt.
    int finalcnt_ = 0;
};

}  // namespace

Chain pairBoard() {
    std::vector<Need> needs = needsOf("m", cardCount, 7);
    for (const std::string& card : numbered("m", cardCount)) {
        needs.push_back({fmt::format("{}.{}", card, faceUp), 2});
        needs.push_back({fmt::format("{}.{}", card, sealed), 2});
    }
    needs.push_back(button);
    needs.push_back(busy);
    const Step pairs{.done = {"playersol"},
                     .segment = lockedUntil(20, 3),
                     .arm = [](Mechanism& board) { std::make_shared<PairBoard>(board)->init(); },
                     .gates = {"play_Saw"},
                     .needs = needs,
                     .delay = 200ms};
    return {.symbol = "rstjedtrk_37",
            .steps = {DropStep{"ballhitsolved", {.stop = 2}}, pairs},
            .slots = pieces("i", "ball_hit", 6),
            .ending = Chain::Ending::Exits};
}

}  // namespace level3
