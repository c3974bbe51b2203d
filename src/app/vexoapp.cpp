#include "vexoapp.h"

#include "display/lineflash.h"
#include "display/multiplierwildanimation.h"
#include "display/paylineview.h"
#include "display/scatteranimation.h"
#include "display/wildanimation.h"
#include "gamble/gamble.h"
#include "game/autoplay.h"
#include "game/coinslot.h"
#include "game/freespins.h"
#include "game/keyboard.h"
#include "game/linesandbets.h"
#include "game/pacer.h"
#include "game/spinchain.h"
#include "game/vexo.h"
#include "game/wincounter.h"
#include "windows/windowopeners.h"

namespace vexo {

VexoApp::VexoApp(const Ports& ports)
    : m_ports(ports), m_machine(ports.store), m_sounds(ports.sound, m_machine.record()),
      m_entry([this] { m_window->afterOutermostHandler(); }),
      m_window(std::make_unique<Vexo>(ports, m_machine, m_sounds, m_entry)),
      m_pacer(std::make_unique<Pacer>(ports.yielder, ports.sleeper, *m_window))
{
    Vexo& v = *m_window;
    VexoControls& ui = v.controls();
    const VexoTimers& timers = v.timers();
    const VexoPictures& pictures = v.pictures();
    Machine& machine = m_machine;
    GameState& state = m_state;
    Pacer& pacer = *m_pacer;
    EventEntry& entry = m_entry;

    m_freeSpins = std::make_unique<FreeSpins>(
        FreeSpins::Parts{machine, state, ui, ui, ui, timers, m_sounds, pacer, entry});
    m_spin = std::make_unique<SpinChain>(SpinChain::Parts{machine, state, m_result, ui, ui, ui, ui, timers,
                                                          m_sounds, pacer, v.segments(), pictures.ImageList1,
                                                          ports.rng, ports.messages, *m_freeSpins, entry});
    m_autoplay = std::make_unique<Autoplay>(
        Autoplay::Parts{machine, state, ui, timers, pacer, ports.store, ports.messages, *m_spin, entry});
    m_keyboard = std::make_unique<Keyboard>(
        Keyboard::Parts{v, machine, state, ui, ui, m_sounds, pacer, *m_spin, entry});
    m_linesAndBets = std::make_unique<LinesAndBets>(
        LinesAndBets::Parts{machine, state, ui, ui, timers, pictures.linepics, pacer, *m_spin, entry});
    m_coinSlot = std::make_unique<CoinSlot>(CoinSlot::Parts{machine, state, ui, ui, ui, *timers.tmrcoins,
                                                            *timers.tmrlineflash, m_sounds, pacer, entry});
    m_winCounter = std::make_unique<WinCounter>(WinCounter::Parts{
        machine, state, ui, ui, *timers.Timerwincounter, *timers.Timerrespin, pacer, entry});

    const SpinResult& result = m_result;
    m_lineFlash = std::make_unique<LineFlash>(machine, result, state, ui, v.segments(), pacer,
                                              *timers.tmrlineflash, entry);
    m_scatterAnimation = std::make_unique<ScatterAnimation>(result, state, ui, pictures.ImageList1,
                                                            *timers.Timerscatters, entry);
    m_wildAnimation = std::make_unique<WildAnimation>(machine, result, state, ui, pictures.ImageList2,
                                                      *timers.Timer4, entry);
    m_multiplierWild = std::make_unique<MultiplierWildAnimation>(
        machine, result, state, ui, pictures.ImageList2, *timers.timerwild, entry);
    m_paylineView = std::make_unique<PaylineView>(
        PaylineView::Parts{machine, state, ui, timers, v.segments(), pacer, m_sounds, entry});
    m_gamble = std::make_unique<Gamble>(Gamble::Parts{machine, state, ui, ui, ui, ui, timers, m_sounds,
                                                      pictures.imagelistcards, pacer, ports.rng, entry});
    m_windowOpeners = std::make_unique<WindowOpeners>(
        WindowOpeners::Parts{v, machine, state, ui, ui, ui, *timers.tmrcoins, m_sounds, m_ports, entry});
}

VexoApp::~VexoApp() = default;

void VexoApp::start()
{
    m_window->Form_Load();
}

void VexoApp::terminate()
{
    m_entry.handle([this] { m_window->terminate(); });
}

} // namespace vexo
