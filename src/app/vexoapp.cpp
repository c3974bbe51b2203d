#include "vexoapp.h"

#include "display/lineflash.h"
#include "display/multiplierwildanimation.h"
#include "display/paylineview.h"
#include "display/scatteranimation.h"
#include "display/wildanimation.h"
#include "gamble/gamble.h"
#include "game/vexo.h"
#include "windows/windowopeners.h"

namespace vexo {

VexoApp::VexoApp(const Ports& ports) : m_window(std::make_unique<Vexo>(ports))
{
    Vexo& v = *m_window;
    Machine& machine = v.machine();
    GameState& state = v.st();
    VexoControls& ui = v.ui();
    const VexoTimers& timers = v.timers();
    EventEntry& entry = v.entry();

    m_lineFlash =
        std::make_unique<LineFlash>(machine, state, ui, v.segments(), v.pacer(), *timers.tmrlineflash, entry);
    m_scatterAnimation =
        std::make_unique<ScatterAnimation>(state, ui, v.ImageList1(), *timers.Timerscatters, entry);
    m_wildAnimation =
        std::make_unique<WildAnimation>(machine, state, ui, v.ImageList2(), *timers.Timer4, entry);
    m_multiplierWild = std::make_unique<MultiplierWildAnimation>(machine, state, ui, v.ImageList2(),
                                                                 *timers.timerwild, entry);
    m_paylineView = std::make_unique<PaylineView>(
        PaylineView::Parts{machine, state, ui, timers, v.segments(), v.pacer(), v.sounds(), entry});
    m_gamble = std::make_unique<Gamble>(Gamble::Parts{machine, state, ui, ui, ui, ui, timers, v.sounds(),
                                                      v.imagelistcards(), v.pacer(), ports.rng, entry});
    m_windowOpeners = std::make_unique<WindowOpeners>(
        WindowOpeners::Parts{v, machine, state, ui, ui, ui, *timers.tmrcoins, v.sounds(), v.ports()});
}

VexoApp::~VexoApp() = default;

void VexoApp::start()
{
    m_window->Form_Load();
}

} // namespace vexo
