#include "coinslot.h"

#include "common/money.h"
#include "game/vexo.h"

namespace vexo {
namespace {
constexpr int kCoinStep = 25;
constexpr int kNote = 5000;
constexpr int kLastCoinTick = 30;
} // namespace

CoinSlot::CoinSlot(Vexo& vexo) : m_v(vexo) {}

void CoinSlot::coinsin_MouseDown()
{
    m_v.ui().coinsin->setShown(false);
    m_v.timers().tmrcoins->on();
}

void CoinSlot::coinsin_MouseUp()
{
    m_v.ui().coinsin->setShown(true);
}

void CoinSlot::tmrcoins_Timer()
{
    VexoControls& ui = m_v.ui();
    m_v.timers().tmrlineflash->off();
    if (++m_cointicks >= kLastCoinTick) {
        m_v.timers().tmrcoins->off();
        m_cointicks = 0;
        m_coinframe = 0;
        ui.dollar1->hide();
        ui.halfcoin1->hide();
        return;
    }
    if (++m_coinframe == 3)
        m_coinframe = 1;
    ui.autoplayon->setEnabled(true);
    if (m_coinframe == 1) {
        ui.dollar1->show();
        ui.halfcoin1->hide();
        return;
    }
    m_v.sounds().play(Sound::coinDropped);
    ui.dollar1->hide();
    ui.halfcoin1->show();
    ui.pannomoney->hide();
    insert(kCoinStep);
    m_v.repaint();
    m_v.setKeyPreview(true);
}

void CoinSlot::notes_MouseDown()
{
    VexoControls& ui = m_v.ui();
    const Machine& machine = m_v.machine();
    ui.notes->setShown(false);
    if (machine.freespinmode())
        return;
    m_v.sounds().play(Sound::click);
    if (machine.freespinstotal() > 0)
        return;
    m_v.sounds().stop();
    insert(kNote);
    ui.pannomoney->hide();
    m_v.setKeyPreview(true);
}

void CoinSlot::notes_MouseUp()
{
    m_v.ui().notes->setShown(true);
}

bool CoinSlot::insert(int coins)
{
    if (!m_v.machine().insert(coins))
        return false;
    m_v.showCredit();
    return true;
}

} // namespace vexo
