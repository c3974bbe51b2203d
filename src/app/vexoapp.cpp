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
    Vexo& window = *m_window;
    VexoControls& ui = window.controls();
    const VexoTimers& timers = window.timers();
    const VexoPictures& pictures = window.pictures();
    Machine& machine = m_machine;
    Pacer& pacer = *m_pacer;
    EventEntry& entry = m_entry;

    m_keyboard = std::make_unique<Keyboard>(Keyboard::Parts{.window = window,
                                                            .machine = machine,
                                                            .bar = ui,
                                                            .banners = ui,
                                                            .sounds = m_sounds,
                                                            .pacer = pacer,
                                                            .entry = entry});
    m_autoplay = std::make_unique<Autoplay>(Autoplay::Parts{.machine = machine,
                                                            .bar = ui,
                                                            .timers = timers,
                                                            .pacer = pacer,
                                                            .store = ports.store,
                                                            .messages = ports.messages,
                                                            .keyboard = *m_keyboard,
                                                            .entry = entry});

    m_winCounter = std::make_unique<WinCounter>(WinCounter::Parts{.machine = machine,
                                                                  .meters = ui,
                                                                  .banners = ui,
                                                                  .Timerwincounter = *timers.Timerwincounter,
                                                                  .Timerrespin = *timers.Timerrespin,
                                                                  .pacer = pacer,
                                                                  .entry = entry});
    m_lineFlash = std::make_unique<LineFlash>(LineFlash::Parts{.machine = machine,
                                                               .reels = ui,
                                                               .segments = window.segments(),
                                                               .pacer = pacer,
                                                               .tmrlineflash = *timers.tmrlineflash,
                                                               .entry = entry});
    m_scatterAnimation =
        std::make_unique<ScatterAnimation>(ScatterAnimation::Parts{.reels = ui,
                                                                   .colourings = pictures.ImageList1,
                                                                   .Timerscatters = *timers.Timerscatters,
                                                                   .entry = entry});
    m_wildAnimation = std::make_unique<WildAnimation>(WildAnimation::Parts{.machine = machine,
                                                                           .reels = ui,
                                                                           .wilds = pictures.ImageList2,
                                                                           .Timer4 = *timers.Timer4,
                                                                           .entry = entry});
    m_multiplierWild = std::make_unique<MultiplierWildAnimation>(
        MultiplierWildAnimation::Parts{.machine = machine,
                                       .reels = ui,
                                       .wilds = pictures.ImageList2,
                                       .timerwild = *timers.timerwild,
                                       .entry = entry});
    for (SpinWatcher* part :
         std::initializer_list<SpinWatcher*>{m_winCounter.get(), m_lineFlash.get(), m_scatterAnimation.get(),
                                             m_wildAnimation.get(), m_multiplierWild.get()})
        m_presentation.add(*part);

    m_freeSpins = std::make_unique<FreeSpins>(FreeSpins::Parts{.machine = machine,
                                                               .meters = ui,
                                                               .bar = ui,
                                                               .banners = ui,
                                                               .timers = timers,
                                                               .sounds = m_sounds,
                                                               .pacer = pacer,
                                                               .autoplay = *m_autoplay,
                                                               .keyboard = *m_keyboard,
                                                               .winCounter = *m_winCounter,
                                                               .entry = entry});
    m_spin = std::make_unique<SpinChain>(SpinChain::Parts{.machine = machine,
                                                          .reels = ui,
                                                          .meters = ui,
                                                          .bar = ui,
                                                          .banners = ui,
                                                          .timers = timers,
                                                          .sounds = m_sounds,
                                                          .pacer = pacer,
                                                          .segments = window.segments(),
                                                          .tiles = pictures.ImageList1,
                                                          .rng = ports.rng,
                                                          .messages = ports.messages,
                                                          .series = *m_freeSpins,
                                                          .autoplay = *m_autoplay,
                                                          .keyboard = *m_keyboard,
                                                          .presentation = m_presentation,
                                                          .entry = entry});
    m_linesAndBets = std::make_unique<LinesAndBets>(LinesAndBets::Parts{.machine = machine,
                                                                        .reels = ui,
                                                                        .bar = ui,
                                                                        .timers = timers,
                                                                        .linepics = pictures.linepics,
                                                                        .pacer = pacer,
                                                                        .entry = entry});
    m_coinSlot = std::make_unique<CoinSlot>(CoinSlot::Parts{.machine = machine,
                                                            .meters = ui,
                                                            .bar = ui,
                                                            .banners = ui,
                                                            .tmrcoins = *timers.tmrcoins,
                                                            .tmrlineflash = *timers.tmrlineflash,
                                                            .sounds = m_sounds,
                                                            .pacer = pacer,
                                                            .keyboard = *m_keyboard,
                                                            .entry = entry});
    m_paylineView = std::make_unique<PaylineView>(PaylineView::Parts{.machine = machine,
                                                                     .autoplay = *m_autoplay,
                                                                     .keyboard = *m_keyboard,
                                                                     .controls = ui,
                                                                     .timers = timers,
                                                                     .segments = window.segments(),
                                                                     .pacer = pacer,
                                                                     .sounds = m_sounds,
                                                                     .entry = entry});
    m_gamble = std::make_unique<Gamble>(Gamble::Parts{.machine = machine,
                                                      .panel = ui,
                                                      .bar = ui,
                                                      .reels = ui,
                                                      .meters = ui,
                                                      .timers = timers,
                                                      .sounds = m_sounds,
                                                      .cards = pictures.imagelistcards,
                                                      .pacer = pacer,
                                                      .rng = ports.rng,
                                                      .keyboard = *m_keyboard,
                                                      .entry = entry});
    m_windowOpeners = std::make_unique<WindowOpeners>(WindowOpeners::Parts{.host = window,
                                                                           .machine = machine,
                                                                           .autoplay = *m_autoplay,
                                                                           .bar = ui,
                                                                           .menu = ui,
                                                                           .banners = ui,
                                                                           .tmrcoins = *timers.tmrcoins,
                                                                           .sounds = m_sounds,
                                                                           .ports = m_ports,
                                                                           .entry = entry});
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
