#include "spinchain.h"

#include "common/machine.h"
#include "common/multiplier.h"
#include "common/ports.h"
#include "common/reelanimation.h"
#include "common/soundbank.h"
#include "common/vocabulary.h"
#include "common/wintables.h"
#include "game/autoplay.h"
#include "game/durations.h"
#include "game/evententry.h"
#include "game/freespins.h"
#include "game/ladders.h"
#include "game/pacer.h"
#include "game/paylinesegments.h"
#include "game/spinwatcher.h"
#include "game/vexocontrols.h"
#include "widgets/imagelist.h"

namespace vexo {
namespace {

constexpr int kTile = 10;

const QString kCannotBook = QStringLiteral(
    "This bet cannot be played: what it could win, with the free spins it could award, would take this "
    "player's credit or statistics past the largest amount the machine can count.\rLower the bet or the "
    "number of lines.");
const QString kWagerFull = QStringLiteral(
    "This bet cannot be played: it would take the amount this player has wagered past the largest amount "
    "the machine can count.\rLower the bet or the number of lines.");
const QString kNoSpinLeft = QStringLiteral(
    "No spin can be played any more: this player's credit or statistics are too close to the largest "
    "amount the machine can count for even the smallest bet.\rTo play on, choose another player slot in "
    "the options, or delete this player's details there.");
const QString kSeriesGivenUp = QStringLiteral(
    "The free spins cannot go on: what they could win would take this player's credit or statistics past "
    "the largest amount the machine can count.\rThe series ends here, and what it has won is in the credit.");

// A spin runs from the first step of a press to the end of its unlock.
class SpinScope {
public:
    explicit SpinScope(Machine& machine) : m_machine(machine) { m_machine.beginSpin(); }
    ~SpinScope() { m_machine.endSpin(); }
    SpinScope(const SpinScope&) = delete;
    SpinScope& operator=(const SpinScope&) = delete;

private:
    Machine& m_machine;
};

} // namespace

SpinChain::SpinChain(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    // Pressed from code, a hidden button runs the spin at once, inside the handler that pressed it.
    m_connections.on(&m_p.bar.play, &HiddenBetButtons::clicked, [this](int Index) { play_Click(Index); });
}

void SpinChain::play_Click(int Index)
{
    Machine& machine = m_p.machine;
    if (Index < 1 || Index > kBetButtons || !machine.maySpin())
        return;
    const SpinScope running(machine);
    ButtonBar& bar = m_p.bar;

    bar.pplay[Index]->setShown(false);
    m_p.pacer.yield();
    bar.autoplayon->setEnabled(false);

    if (!machine.freespinmode()) {
        m_p.sounds.play(Sound::bet);
        m_p.watchers.paidSpinPressed();
        machine.setBet(kBetLadder[Index]);
        if (!machine.covers()) {
            refuse();
            return;
        }
        m_p.banners.pannomoney->hide();
    }
    // A win this large could not be credited: no coin may be held back, so the spin does not start.
    if (!machine.spinFits()) {
        refuseUnbookable();
        return;
    }

    lockInputs();
    if (!machine.freespinmode()) {
        TopDisplay& meters = m_p.meters;
        setCaption(meters.LABWIN, QStringLiteral("Good Luck"));
        setCaption(meters.lblwin, QStringLiteral(" "));
        setCaption(meters.lbllast, QString::number(machine.stake()));
        meters.showCredit(machine.record().bank);
    }

    spinreel1();

    unlockInputs();
}

void SpinChain::refuse()
{
    m_p.sounds.play(Sound::noCredit);
    m_p.banners.pannomoney->show();
    releaseInputs();
    m_p.pacer.yield();
}

void SpinChain::refuseUnbookable()
{
    if (m_p.machine.freespinmode()) {
        // The free-spin run would press again for ever, and autoplay after it.
        m_p.autoplay.end();
        m_p.series.giveUp();
        m_p.messages.show(kSeriesGivenUp, MessageStyle::information, kMessageTitle);
        return;
    }
    const Machine::SpinLimit limit = m_p.machine.spinLimit();
    m_p.sounds.play(Sound::noCredit);
    releaseInputs();
    const QString& text = limit == Machine::SpinLimit::everyStake ? kNoSpinLeft
                          : limit == Machine::SpinLimit::wager    ? kWagerFull
                                                                  : kCannotBook;
    m_p.messages.show(text, MessageStyle::information, kMessageTitle);
}

void SpinChain::releaseInputs()
{
    ButtonBar& bar = m_p.bar;
    bar.coinsin->setEnabled(true);
    bar.notes->setEnabled(true);
    for (int k = 1; k <= kBetButtons; ++k) {
        bar.play[k] = false;
        bar.pplay[k]->setEnabled(true);
    }
    for (int k = 1; k <= kLineButtons; ++k)
        bar.payline[k]->setEnabled(true);
    // Autoplay ends: it would press again at every tick.
    m_p.autoplay.end();
}

void SpinChain::lockInputs()
{
    ButtonBar& bar = m_p.bar;
    bar.coinsin->setEnabled(false);
    bar.setBetInputs(false);
    bar.btnoptions->setEnabled(false);
    bar.notes->setEnabled(false);
    m_p.watchers.showStopped();
    m_p.machine.withdrawGambleOffer();
    bar.doublebutton->setEnabled(false);
}

void SpinChain::unlockInputs()
{
    ButtonBar& bar = m_p.bar;
    m_p.watchers.spinUnlocked();
    bar.autoplayon->setEnabled(true);
    for (int line = 1; line <= kPaylines; ++line)
        m_p.reels.lin[line]->setEnabled(false);
    if (m_p.autoplay.isOn())
        return;
    bar.setBetInputs(true);
    bar.coinsin->setEnabled(true);
    bar.notes->setEnabled(true);
}

void SpinChain::spinreel1()
{
    do {
        spinReset();
        drawReels();
    } while (!evaluatespin());
}

void SpinChain::spinReset()
{
    ReelArea& reels = m_p.reels;

    m_p.machine.withdrawGambleOffer();
    m_p.bar.doublebutton->setEnabled(false);
    m_p.banners.pannomoney->hide();
    m_result = {};
    m_p.watchers.reelsReset();
    m_p.series.reelsReset();
    // Line 1's second marker too: a flash cut short on a lit tick of line 1 left it switched off.
    for (int marker = 1; marker <= kMarkers; ++marker)
        reels.lin[marker]->setShown(true);
    m_p.segments.hide();
    m_p.pacer.yield();
    const QPixmap tile = m_p.tiles.picture(kTile);
    for (int cell = 1; cell <= kCells; ++cell) {
        reels.flasher[cell]->hide();
        reels.flasher[cell]->setPicture(tile);
    }
    m_p.pacer.yield();
    m_p.pacer.yield();
}

void SpinChain::drawReels()
{
    std::array<int, kReels> stops{};
    for (int& stop : stops)
        stop = m_p.rng.draw(kStops);
    m_result.draw = drawOf(stops);
}

bool SpinChain::evaluatespin()
{
    Machine& machine = m_p.machine;

    // Stage 1: the result state starts afresh.
    m_p.pacer.yield();
    machine.settleReelSpeed();

    // Stage 2: special pay and line pays.
    const int lines = machine.howmanylines();
    m_result.pays = evaluatePays(m_result.draw, lines, machine.betperline());
    const qint32 win = m_result.pays.win;

    // Stage 3, the first step of the count-up, is the win counter's own: it takes it as the result is shown.

    // Stage 4: booking and payout control. A result taken back is drawn again from the start.
    Machine::Booking booking = Machine::Booking::refused;
    if (machine.freespinmode()) {
        m_result.multiplier = freeSpinMultiplier(m_result, machine.wildmultiplier(), m_p.rng);
        booking = machine.bookFreeSpin(win, m_result.multiplier.factor, m_p.rng);
    } else {
        booking = machine.bookPaidSpin(win, m_p.rng);
    }
    if (booking == Machine::Booking::takenBack)
        return false;
    // The press checked that the spin fits: a refusal here leaves the spin without a result.
    if (booking == Machine::Booking::refused)
        return true;

    // Stage 5.
    if (!machine.freespinmode())
        m_p.meters.showCredit(machine.record().bank);
    animateReels();

    // Stage 6.
    m_p.watchers.reelsStopped();
    if (!machine.freespinmode()) {
        m_p.sounds.play(winSound(machine.thiswin()));
        m_p.pacer.yield();
        m_p.pacer.yield();
    }

    // Stage 7: the presentation, each part of it starting its own show of the result.
    m_p.watchers.resultShown(m_result);

    // Stages 8 and 9.
    if (m_result.draw.specialcount >= 3)
        m_p.series.award(m_result);
    if (machine.freespinmode())
        m_p.series.progress(m_result);
    else
        normalEnd();
    return true;
}

void SpinChain::animateReels()
{
    ReelArea& reels = m_p.reels;
    const int speed = m_p.machine.record().reelspeed;

    m_p.pacer.yield();
    std::array<int, kReels> targets{};
    for (int reel = 1; reel <= kReels; ++reel)
        targets[reel - 1] = m_result.draw.reelpos[reel];
    const ReelAnimation animation = reelAnimation(targets, speed);

    FramePacer frames = m_p.pacer.frames(framePause(speed));
    int nextStop = 1;
    for (size_t frame = 0; frame < animation.frames.size(); ++frame) {
        for (int reel = 1; reel <= kReels; ++reel)
            reels.reels->setTop(reel, twips(animation.frames[frame][reel - 1]));
        // What the moving strips uncovered, in one pass and one flush.
        reels.reels->repaintMoved();
        frames.pause();
        while (nextStop <= kReels && animation.stopAfter[nextStop - 1] == static_cast<int>(frame) + 1)
            playStopSound(nextStop++);
    }
    reels.reels->settle();
}

void SpinChain::playStopSound(int reel)
{
    if (m_p.machine.freespinmode())
        return;
    const ReelDraw& draw = m_result.draw;
    SoundBank& sounds = m_p.sounds;
    const bool scatter = draw.scattercell[reel] > 0;
    const bool special = scatter || draw.wildcell[reel] > 0;
    if (reel == 1) {
        sounds.play(scatter ? specialStop(1) : Sound::reelStop);
        return;
    }
    sounds.play(Sound::reelStop);
    const bool manySpecials = draw.specialcount >= 2;
    if ((reel == 2 && special) || (reel == 3 && special) || (reel == 4 && special && manySpecials) ||
        (reel == 5 && scatter && manySpecials))
        sounds.play(specialStop(reel));
}

void SpinChain::normalEnd()
{
    Machine& machine = m_p.machine;

    m_p.watchers.spinEnded();
    if (machine.thiswin() > 0 && machine.freespinstotal() < 1 && !m_p.autoplay.isOn()) {
        machine.offerGamble();
        m_p.bar.doublebutton->setEnabled(machine.gambleOffered());
    }
    m_p.bar.btnoptions->setEnabled(true);
}

} // namespace vexo
