/*
 * Runs a free-spin series from its award to the collect of its total. award() slides the banner
 * in, starts Timerrespin and tmrfrees, locks the bet inputs and buttons, and takes the keys.
 * Timerrespin_Timer then presses each free spin once the reels have rested. progress() updates the
 * meters after every spin and hands the last one to seriesEnd. The total is collected through
 * takewin, at once under autoplay, or by giveUp, and both paths end in showCollected, which gives
 * the base game's inputs back. The banner's blink counters are shared by tmrfrees_Timer and
 * giveUp, and both reset them.
 */
#include "freespins.h"

#include "common/machine.h"
#include "common/money.h"
#include "common/soundbank.h"
#include "common/spinresult.h"
#include "game/autoplay.h"
#include "game/durations.h"
#include "game/evententry.h"
#include "game/keyboard.h"
#include "game/ladders.h"
#include "game/pacer.h"
#include "game/restclock.h"
#include "game/spinwatcher.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"

namespace vexo {
namespace {

constexpr int kBannerTop = 7400;    // scale units
constexpr int kBannerStart = -7000; // off the window's left edge
constexpr int kBannerEnd = 1600;
// Each step waits pauseMs::bannerStep, so the slide lasts 24 × 14 = 336 ms.
constexpr int kBannerSteps = 24; // a smooth slide of about a third of a second

} // namespace

FreeSpins::FreeSpins(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(&m_p.Timerrespin, &GameTimer::ticked, [this] { Timerrespin_Timer(); });
    m_connections.on(&m_p.tmrfrees, &GameTimer::ticked, [this] { tmrfrees_Timer(); });
    m_connections.on(m_p.banners.takewin, &CommandButton::clicked, [this] { takewin_Click(); });
}

void FreeSpins::award(const SpinResult& result)
{
    Machine& machine = m_p.machine;
    ButtonBar& bar = m_p.bar;
    Banners& banners = m_p.banners;
    TopDisplay& meters = m_p.meters;

    // Read before awardSeries, so the award sound plays only when no series was under way, not for
    // an award inside a running one.
    const bool firstAward = !machine.freespinmode();
    machine.awardSeries(result.draw.specialcount);
    m_p.Timerrespin.on();
    m_p.watchers.seriesAwarded();
    banners.ctrlfreesleft1->hide();
    banners.spinsleft->hide();
    bar.panfreespin->hide();
    slideBannerIn();
    // Lets pending events run once the banner stands, before the sound and the lockdown that
    // follow.
    m_p.pacer.yield();
    if (firstAward)
        m_p.sounds.play(Sound::seriesAwarded);
    m_p.tmrfrees.on();
    bar.setBetInputs(false);
    // The casts give the braced list one element type, QWidget*, so it can be walked as a single
    // list.
    for (QWidget* input : {static_cast<QWidget*>(bar.notes), static_cast<QWidget*>(bar.doublebutton),
                           static_cast<QWidget*>(bar.coinsin), static_cast<QWidget*>(bar.autoplayoff),
                           static_cast<QWidget*>(bar.autoplayon)})
        input->setEnabled(false);
    meters.LABLASTBET->hide();
    meters.lbllast->hide();
    meters.LABTHISWIN->show();
    meters.Lblcurrentwin->show();
    setCaption(meters.LABWIN, coinText(machine.freespinwin()));
    setCaption(meters.lblwin, dollartext(machine.thiswin()));
    setCaption(meters.Lblcurrentwin, coinText(machine.thiswin()));
    bar.btnoptions->setEnabled(false);
    m_p.keyboard.offForAutoSpins();
    m_p.pacer.yield();
    // The looped music starts only while no free spin has yet been played, so a further award
    // inside a series does not restart it.
    if (machine.freespinsplayed() <= 0)
        m_p.sounds.playLooped(Sound::freeSpinMusic);
}

void FreeSpins::slideBannerIn()
{
    PictureBox* banner = m_p.banners.ctlfrees1;
    const auto place = [banner](double left) {
        banner->move(static_cast<int>(std::lround(scaleX(left))),
                     static_cast<int>(std::lround(scaleY(kBannerTop))));
    };
    place(kBannerStart);
    banner->show();
    for (int step = 1; step <= kBannerSteps; ++step) {
        // Step 12, for example, places the banner at -7000 + 8600 × 12 / 24 = -2700. Step 24 lands
        // exactly on kBannerEnd.
        place(kBannerStart + double(kBannerEnd - kBannerStart) * step / kBannerSteps);
        m_p.pacer.repaintWindow();
        m_p.pacer.pause(pauseMs::bannerStep);
    }
}

void FreeSpins::progress(const SpinResult& result)
{
    Machine& machine = m_p.machine;
    TopDisplay& meters = m_p.meters;

    setCaption(meters.Lblcurrentwin, coinText(machine.thiswin()));
    // Both counts are read before countFreeSpin changes the series.
    const qint16 played = machine.freespinsplayed();
    const qint16 left = machine.spinsLeft(); // not counting the spin that ends here
    const bool last = machine.countFreeSpin();
    setCaption(meters.LABWIN, coinText(machine.freespinwin()));
    setCaption(meters.lblwin, dollartext(machine.thiswin()));
    // The spins-left display returns only after the series' first spin, and only when this spin
    // awarded nothing more.
    if (played > 0 && result.draw.specialcount < 3) {
        m_p.Timerrespin.on();
        m_p.banners.spinsleft->show();
        m_p.banners.showSpinsLeft(left);
    }
    // The last spin goes to seriesEnd in place of the watchers' spinEnded.
    if (last) {
        seriesEnd();
        return;
    }
    m_p.watchers.spinEnded();
}

void FreeSpins::seriesEnd()
{
    Banners& banners = m_p.banners;

    m_p.sounds.play(Sound::seriesCompleted);
    m_p.pacer.yield();
    // No further spin may be pressed once the series has ended.
    m_p.Timerrespin.off();
    banners.ctrlfreesleft1->hide();
    banners.freespinscompleted1->show();
    banners.spinsleft->hide();
    m_p.bar.btnoptions->setEnabled(true);
    m_p.watchers.seriesEnded();
    if (m_p.autoplay.isOn()) {
        // Collected at once; the total stays standing in the win meter until the next spin.
        takewin_Click();
        return;
    }
    // Without autoplay, the total stays on show until the player presses takewin.
    m_p.meters.showWin(m_p.machine.freespinwin());
    setCaption(m_p.meters.Lblcurrentwin, coinText(m_p.machine.thiswin()));
    banners.takewin->setEnabled(true);
    banners.takewin->show();
}

void FreeSpins::Timerrespin_Timer()
{
    m_p.pacer.yield();
    const Machine& machine = m_p.machine;
    // With ticks::respin = 25, a rest of 25 ticks waits and the 26th tick presses.
    if (m_p.rest.ticks() <= ticks::respin || !machine.maySpin())
        return;
    m_p.banners.showSpinsLeft(machine.spinsLeft());
    setCaption(m_p.meters.Lblcurrentwin, QString());
    // The rest clock restarts before the press, so the next free spin waits a full rest from this
    // one.
    m_p.rest.restart();
    // Presses the hidden bet button that matches the current bet per line.
    m_p.bar.play.press(betButtonOf(machine.betperline()));
    // A series given up in that press has given the keys back already.
    if (machine.seriesUnderWay())
        m_p.keyboard.offForAutoSpins();
}

void FreeSpins::reelsReset()
{
    m_p.Timerrespin.off();
}

void FreeSpins::countedUp()
{
    m_p.Timerrespin.on();
}

void FreeSpins::tmrfrees_Timer()
{
    Banners& banners = m_p.banners;
    ++m_bannerticks;
    // m_bannerblink cycles through 0 to 3, so the banner is hidden for two ticks and shown for
    // two.
    if (++m_bannerblink >= 4)
        m_bannerblink = 0;
    // After 20 ticks the blink ends. The reset phase of 0 makes the final setVisible hide the
    // banner.
    if (m_bannerticks >= ticks::banner) {
        m_p.tmrfrees.off();
        banners.ctlfrees1->hide();
        m_bannerticks = 0;
        m_bannerblink = 0;
        banners.ctrlfreesleft1->show();
        banners.spinsleft->show();
        banners.showSpinsLeft(m_p.machine.spinsLeft());
    }
    banners.ctlfrees1->setVisible(m_bannerblink >= 2);
}

void FreeSpins::takewin_Click()
{
    // The total is read before collectSeries acts, so the amount shown is the one the series held.
    const qint32 total = m_p.machine.freespinwin();
    if (m_p.machine.collectSeries())
        showCollected(total);
}

void FreeSpins::giveUp()
{
    const qint32 total = m_p.machine.freespinwin();
    // If the machine refuses, nothing on screen changes.
    if (!m_p.machine.giveUpSeries())
        return;
    m_p.Timerrespin.off();
    m_p.tmrfrees.off();
    m_bannerticks = 0;
    m_bannerblink = 0;
    m_p.banners.ctlfrees1->hide();
    m_p.banners.ctrlfreesleft1->hide();
    showCollected(total);
}

void FreeSpins::showCollected(qint32 total)
{
    Machine& machine = m_p.machine;
    ButtonBar& bar = m_p.bar;
    Banners& banners = m_p.banners;
    TopDisplay& meters = m_p.meters;

    m_p.sounds.play(Sound::seriesCollected);
    m_p.watchers.seriesCollected();
    meters.showWin(total);
    meters.showCredit(machine.record().bank);
    banners.spinsleft->hide();
    bar.setBetInputs(true);
    banners.freespinscompleted1->hide();
    bar.panfreespin->show();
    bar.autoplayoff->setShown(true);
    meters.LABLASTBET->show();
    meters.lbllast->show();
    meters.LABTHISWIN->hide();
    meters.Lblcurrentwin->hide();
    bar.notes->setEnabled(true);
    bar.coinsin->setEnabled(true);
    banners.takewin->setEnabled(false);
    banners.takewin->hide();
    // Under autoplay, no gamble is offered and the keys stay taken, while autoplay goes on
    // pressing spins.
    if (m_p.autoplay.isOn()) {
        bar.btnoptions->setEnabled(false);
        bar.autoplayoff->setEnabled(true);
        bar.autoplayon->setShown(false);
        return;
    }
    bar.btnoptions->setEnabled(true);
    bar.autoplayon->setShown(true);
    bar.autoplayon->setEnabled(true);
    bar.coinsin->setShown(true);
    bar.coinsin->setEnabled(true);
    bar.notes->setEnabled(true);
    bar.doublebutton->setShown(true);
    machine.offerGamble();
    // The double button is enabled only when offerGamble has actually opened a gamble.
    bar.doublebutton->setEnabled(machine.gambleOffered());
    // Gives back the keys that award took.
    m_p.keyboard.onAfterAutoSpins();
}

} // namespace vexo
