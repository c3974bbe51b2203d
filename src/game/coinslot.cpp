/*
 * Drops coins and takes notes into the credit. Each press of the coin button starts tmrcoins, and
 * its ticks alternate between two pictures. On every second tick a coin sound plays, 25 credits
 * are inserted and the watchers hear of the credit. After ticks::coins ticks the timer stops and
 * resets itself. A note inserts 5000 at once, but not during free spins or while the machine
 * refuses notes.
 */
#include "coinslot.h"

#include "common/machine.h"
#include "common/soundbank.h"
#include "game/durations.h"
#include "game/evententry.h"
#include "game/pacer.h"
#include "game/spinwatcher.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"

namespace vexo {
namespace {
constexpr int kCoinStep = 25;
constexpr int kNote = 5000;
} // namespace

CoinSlot::CoinSlot(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(&m_p.tmrcoins, &GameTimer::ticked, [this] { tmrcoins_Timer(); });
    m_connections.on(m_p.bar.coinsin, &PictureButton::pressed, [this] { coinsin_MouseDown(); });
    m_connections.on(m_p.bar.coinsin, &PictureButton::released, [this] { coinsin_MouseUp(); });
    m_connections.on(m_p.bar.notes, &PictureButton::pressed, [this] { notes_MouseDown(); });
    m_connections.on(m_p.bar.notes, &PictureButton::released, [this] { notes_MouseUp(); });
}

bool CoinSlot::dropping() const
{
    // The coin timer running is taken as coins dropping.
    return m_p.tmrcoins.isOn();
}

void CoinSlot::coinsin_MouseDown()
{
    m_p.bar.coinsin->setShown(false);
    m_p.tmrcoins.on();
}

void CoinSlot::coinsin_MouseUp()
{
    m_p.bar.coinsin->setShown(true);
}

void CoinSlot::tmrcoins_Timer()
{
    ButtonBar& bar = m_p.bar;
    // The watchers hear of the drop on every tick, including the last one.
    m_p.watchers.coinsDropping();
    if (++m_cointicks >= ticks::coins) {
        m_p.tmrcoins.off();
        m_cointicks = 0;
        m_coinframe = 0;
        bar.dollar1->hide();
        bar.halfcoin1->hide();
        return;
    }
    // The frame runs 1, 2, 1, 2 from 0. Ticks 1 and 3 show the dollar, while ticks 2 and 4 drop a
    // coin.
    if (++m_coinframe == 3)
        m_coinframe = 1;
    bar.autoplayon->setEnabled(true);
    if (m_coinframe == 1) {
        bar.dollar1->show();
        bar.halfcoin1->hide();
        return;
    }
    m_p.sounds.play(Sound::coinDropped);
    bar.dollar1->hide();
    bar.halfcoin1->show();
    m_p.banners.pannomoney->hide();
    // The meter is updated only when the machine accepts the insert.
    if (m_p.machine.insert(kCoinStep))
        m_p.meters.showCredit(m_p.machine.record().bank);
    m_p.pacer.repaintWindow();
    m_p.watchers.creditInserted();
}

void CoinSlot::notes_MouseDown()
{
    const Machine& machine = m_p.machine;
    m_p.bar.notes->setShown(false);
    // During free spins the press only changes the button's picture: there is no click sound.
    if (machine.freespinmode())
        return;
    m_p.sounds.play(Sound::click);
    // A series' total still to collect: the click is all.
    if (!machine.takesNotes())
        return;
    m_p.sounds.stop();
    if (m_p.machine.insert(kNote))
        m_p.meters.showCredit(m_p.machine.record().bank);
    m_p.banners.pannomoney->hide();
    m_p.watchers.creditInserted();
}

void CoinSlot::notes_MouseUp()
{
    m_p.bar.notes->setShown(true);
}

} // namespace vexo
