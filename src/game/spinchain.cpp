#include "spinchain.h"

#include "common/framepacer.h"
#include "common/money.h"
#include "common/reelanimation.h"
#include "common/wintables.h"
#include "game/freespins.h"
#include "game/vexo.h"

namespace vexo {
namespace {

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

SpinChain::SpinChain(Vexo& vexo) : m_v(vexo) {}

void SpinChain::play_Click(int Index)
{
    Machine& machine = m_v.machine();
    if (Index < 1 || Index > 6 || !machine.maySpin())
        return;
    const SpinScope running(machine);
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();

    ui.pplay[Index]->setShown(false);
    m_v.yield();
    ui.autoplayon->setEnabled(false);

    if (!machine.freespinmode()) {
        m_v.sounds().play(Sound::bet);
        st.tickcount = 0;
        st.scatterframe = st.wildbase = st.wildstep = st.wildframe = st.wildpicture = 0;
        st.currentline = st.wildtick = 0;
        st.wincounted = 0;
        machine.setBet(kBetLadder[Index]);
        if (!machine.covers()) {
            refuse();
            return;
        }
        ui.pannomoney->hide();
    }
    // A win this large could not be credited: no coin may be held back, so the spin does not start.
    if (!machine.spinFits())
        return;

    lockInputs();
    if (!machine.freespinmode()) {
        setCaption(ui.LABWIN, QStringLiteral("Good Luck"));
        setCaption(ui.lblwin, QStringLiteral(" "));
        setCaption(ui.lbllast, QString::number(machine.stake()));
        m_v.showCredit();
        m_v.timers().Timerwincounter->off();
    }
    st.scattercell.fill(0);
    st.matchlength.fill(0);

    spinreel1();

    unlockInputs();
}

void SpinChain::refuse()
{
    VexoControls& ui = m_v.ui();
    m_v.sounds().play(Sound::noCredit);
    ui.pannomoney->show();
    ui.coinsin->setEnabled(true);
    ui.notes->setEnabled(true);
    for (int k = 1; k <= 6; ++k) {
        ui.play[k] = false;
        ui.pplay[k]->setEnabled(true);
    }
    for (int k = 1; k <= 5; ++k)
        ui.payline[k]->setEnabled(true);
    m_v.st().autoplaymode = 0;
    m_v.yield();
}

void SpinChain::lockInputs()
{
    VexoControls& ui = m_v.ui();
    const VexoTimers& timers = m_v.timers();
    ui.coinsin->setEnabled(false);
    ui.setBetInputs(false);
    ui.btnoptions->setEnabled(false);
    ui.notes->setEnabled(false);
    timers.tmrlineflash->off();
    timers.Timerscatters->off();
    timers.Timer4->off();
    m_v.machine().withdrawGambleOffer();
    ui.doublebutton->setEnabled(false);
}

void SpinChain::unlockInputs()
{
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();
    qint16& counter = st.counter;
    st.keycount = 0;
    ui.autoplayon->setEnabled(true);
    for (counter = 1; counter <= 25; ++counter)
        ui.lin[counter]->setEnabled(false);
    if (st.autoplaymode != 0)
        return;
    ui.setBetInputs(true);
    ui.coinsin->setEnabled(true);
    ui.notes->setEnabled(true);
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
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();
    const VexoTimers& timers = m_v.timers();
    qint16& counter = st.counter;

    m_v.machine().withdrawGambleOffer();
    ui.doublebutton->setEnabled(false);
    ui.pannomoney->hide();
    timers.tmrlineflash->off();
    timers.Timerscatters->off();
    timers.tmrtick->off();
    timers.Timer4->off();
    timers.timerwild->off();
    st.scattercell.fill(0);
    st.wildcell.fill(0);
    st.specialcount = 0;
    for (auto& sums : st.symbolline)
        sums.fill(0);
    timers.Timerrespin->off();
    for (counter = 1; counter <= 25; ++counter)
        ui.lin[counter]->show();
    m_v.segments().hide();
    m_v.yield();
    const QPixmap tile = m_v.ImageList1().picture(10);
    for (counter = 1; counter <= 15; ++counter) {
        ui.flasher[counter]->hide();
        ui.flasher[counter]->setPicture(tile);
    }
    m_v.yield();
    m_v.yield();
}

void SpinChain::drawReels()
{
    std::array<int, kReels> stops{};
    for (int& stop : stops)
        stop = m_v.ports().rng.draw(kStops);
    m_draw = drawOf(stops);

    GameState& st = m_v.st();
    st.wildcell = m_draw.wildcell;
    st.scattercell = m_draw.scattercell;
    st.specialcount = m_draw.specialcount;
    st.symbolline = m_draw.symbolline;
    st.reelpos = m_draw.reelpos;
}

bool SpinChain::evaluatespin()
{
    GameState& st = m_v.st();
    Machine& machine = m_v.machine();
    const VexoTimers& timers = m_v.timers();

    // Stage 1: the result state starts afresh.
    m_v.yield();
    if (machine.record().reelspeed == 0)
        machine.setReelSpeed(1);
    st.winningline.fill(0);

    // Stage 2: special pay and line pays.
    const int lines = machine.howmanylines();
    const LinePays pays = evaluatePays(m_draw, lines, machine.betperline());
    st.winningline = pays.winningline;
    for (int line = 1; line <= lines; ++line)
        if (pays.matchlength[line] > 0)
            st.matchlength[line] = pays.matchlength[line];
    st.currentline = static_cast<qint16>(lines + 1);

    // Stage 3.
    if (pays.win > 0)
        st.winstep = 1;

    // Stage 4: booking and payout control.
    const Machine::Booking booking =
        machine.freespinmode()
            ? machine.bookFreeSpin(pays.win, m_v.freeSpins().multiplierStep(), m_v.ports().rng)
            : machine.bookPaidSpin(pays.win, m_v.ports().rng);
    if (booking == Machine::Booking::takenBack) {
        takeBack();
        return false;
    }
    // The press checked that the spin fits: a refusal here leaves the spin without a result.
    if (booking == Machine::Booking::refused)
        return true;

    // Stage 5.
    if (!machine.freespinmode())
        m_v.showCredit();
    animateReels();

    // Stage 6.
    timers.tmrtick->on();
    if (!machine.freespinmode()) {
        m_v.sounds().play(winSound(machine.thiswin()));
        m_v.yield();
        if (st.autoplaymode == kAutoplayOn)
            timers.tmrautospin->on();
        m_v.yield();
    }
    st.autospindelay = 15;

    // Stage 7: the presentation timers.
    if (machine.freespinmode())
        timers.timerwild->on();
    if (st.specialcount > 1)
        timers.Timerscatters->on();
    timers.Timer4->on();
    timers.tmrlineflash->on();

    // Stages 8 and 9.
    if (st.specialcount >= 3)
        m_v.freeSpins().award();
    if (machine.freespinmode())
        m_v.freeSpins().progress();
    else
        normalEnd();
    return true;
}

void SpinChain::takeBack()
{
    GameState& st = m_v.st();
    st.specialcount = 0;
    st.matchlength.fill(0);
}

void SpinChain::animateReels()
{
    VexoControls& ui = m_v.ui();
    const GameState& st = m_v.st();
    const int speed = m_v.machine().record().reelspeed;

    m_v.yield();
    std::array<int, kReels> targets{};
    for (int reel = 1; reel <= kReels; ++reel)
        targets[reel - 1] = st.reelpos[reel];
    const ReelAnimation animation = reelAnimation(targets, speed);

    FramePacer pacer(m_v.ports().sleeper, framePause(speed));
    int nextStop = 1;
    for (size_t frame = 0; frame < animation.frames.size(); ++frame) {
        for (int reel = 1; reel <= kReels; ++reel)
            ui.reels->setTop(reel, twips(animation.frames[frame][reel - 1]));
        // What the moving strips uncovered, in one pass and one flush.
        ui.reels->repaintMoved();
        pacer.pause();
        while (nextStop <= kReels && animation.stopAfter[nextStop - 1] == static_cast<int>(frame) + 1)
            playStopSound(nextStop++);
    }
}

void SpinChain::playStopSound(int reel)
{
    const GameState& st = m_v.st();
    if (m_v.machine().freespinmode())
        return;
    SoundBank& sounds = m_v.sounds();
    const bool scatter = st.scattercell[reel] > 0;
    const bool special = scatter || st.wildcell[reel] > 0;
    if (reel == 1) {
        sounds.play(scatter ? specialStop(1) : Sound::reelStop);
        return;
    }
    sounds.play(Sound::reelStop);
    const bool manySpecials = st.specialcount >= 2;
    if ((reel == 2 && special) || (reel == 3 && special) || (reel == 4 && special && manySpecials) ||
        (reel == 5 && scatter && manySpecials))
        sounds.play(specialStop(reel));
}

void SpinChain::normalEnd()
{
    GameState& st = m_v.st();
    Machine& machine = m_v.machine();
    VexoControls& ui = m_v.ui();

    machine.creditWin();
    if (machine.thiswin() < 1) {
        setCaption(ui.LABWIN, QStringLiteral("No Win"));
        setCaption(ui.lblwin, QString());
    } else {
        m_v.timers().Timerwincounter->on();
    }
    if (machine.thiswin() > 0 && machine.freespinstotal() < 1 && st.autoplaymode == 0) {
        machine.offerGamble();
        ui.doublebutton->setEnabled(machine.gambleOffered());
    }
    m_v.setKeyPreview(true);
    st.tickcount = 0;
    ui.btnoptions->setEnabled(true);
}

} // namespace vexo
