/*
 * Builds the whole game once and wires its parts together. The members the header declares first
 * (ports, machine, sound bank, event entry, watcher list, window, pacer) are made in the
 * initializer list. The constructor body then creates each part of play, handing it references to
 * the window's controls, timers and pictures and to the parts made before it, so the order of the
 * make_unique calls follows which part refers to which. The parts that react to a result are
 * registered in the watcher list, which free spins and the later parts receive. start() loads the
 * window and schedules a later release of start-up data; terminate() runs the window's shutdown as
 * an event through the entry.
 */
#include "vexoapp.h"

#include "display/lineflash.h"
#include "display/multiplierwildanimation.h"
#include "display/paylineview.h"
#include "display/scatteranimation.h"
#include "display/wildanimation.h"
#include "display/wincounter.h"
#include "gamble/gamble.h"
#include "game/autoplay.h"
#include "game/coinslot.h"
#include "game/freespins.h"
#include "game/keyboard.h"
#include "game/linesandbets.h"
#include "game/pacer.h"
#include "game/restclock.h"
#include "game/spinchain.h"
#include "game/vexo.h"
#include "widgets/picturereadahead.h"
#include "widgets/resourcepages.h"
#include "windows/windowopeners.h"

#include <QTimer>

namespace vexo {

// Members are made in their declaration order in the header, not the order written here: the
// machine exists before the sound bank reads its record, and the window before the pacer takes it.
// The entry's callback reads m_window only when it runs, so the window must be set by then, not
// when the entry is made.
VexoApp::VexoApp(const Ports& ports)
    : m_ports(ports), m_machine(ports.store), m_sounds(ports.sound, m_machine.record()),
      m_entry([this] { m_window->afterOutermostHandler(); }),
      m_window(std::make_unique<Vexo>(ports, m_machine, m_sounds, m_entry)),
      m_pacer(std::make_unique<Pacer>(ports.yielder, ports.sleeper, *m_window))
{
    // Short aliases for the Parts lists below; the one controls object fills every role a part
    // asks for, such as bar, banners, meters, reels, panel and menu.
    Vexo& window = *m_window;
    VexoControls& ui = window.controls();
    const VexoTimers& timers = window.timers();
    const VexoPictures& pictures = window.pictures();
    Machine& machine = m_machine;
    Pacer& pacer = *m_pacer;
    EventEntry& entry = m_entry;

    // The keyboard comes first because autoplay, free spins and the watcher list all take it.
    m_keyboard = std::make_unique<Keyboard>(Keyboard::Parts{.window = window,
                                                            .machine = machine,
                                                            .bar = ui,
                                                            .banners = ui,
                                                            .sounds = m_sounds,
                                                            .pacer = pacer,
                                                            .entry = entry});
    // Driven by the window's tick timer; autoplay and free spins take it as their rest clock, so
    // it must exist before them.
    m_restClock = std::make_unique<RestClock>(RestClock::Parts{.tmrtick = *timers.tmrtick, .entry = entry});
    // Autoplay reaches the settings store and the message port straight from the ports, besides
    // the machine and the keyboard.
    m_autoplay = std::make_unique<Autoplay>(Autoplay::Parts{.machine = machine,
                                                            .bar = ui,
                                                            .tmrautospin = *timers.tmrautospin,
                                                            .rest = *m_restClock,
                                                            .pacer = pacer,
                                                            .store = ports.store,
                                                            .messages = ports.messages,
                                                            .keyboard = *m_keyboard,
                                                            .entry = entry});
    // Free spins receives the watcher list before any watcher is added to it below.
    m_freeSpins = std::make_unique<FreeSpins>(FreeSpins::Parts{.machine = machine,
                                                               .meters = ui,
                                                               .bar = ui,
                                                               .banners = ui,
                                                               .Timerrespin = *timers.Timerrespin,
                                                               .tmrfrees = *timers.tmrfrees,
                                                               .sounds = m_sounds,
                                                               .pacer = pacer,
                                                               .autoplay = *m_autoplay,
                                                               .keyboard = *m_keyboard,
                                                               .rest = *m_restClock,
                                                               .watchers = m_watchers,
                                                               .entry = entry});

    // The result on show, taken once from the watcher list and passed to the line flash and the
    // three reel animations.
    const SpinResult& shown = m_watchers.shown();
    // The win counter takes free spins as its series, which is why free spins is made first.
    m_winCounter = std::make_unique<WinCounter>(WinCounter::Parts{.machine = machine,
                                                                  .meters = ui,
                                                                  .banners = ui,
                                                                  .Timerwincounter = *timers.Timerwincounter,
                                                                  .series = *m_freeSpins,
                                                                  .pacer = pacer,
                                                                  .entry = entry});
    // The line flash draws on the window's segments, as do the spin chain and the payline view
    // further down.
    m_lineFlash = std::make_unique<LineFlash>(LineFlash::Parts{.machine = machine,
                                                               .reels = ui,
                                                               .segments = window.segments(),
                                                               .pacer = pacer,
                                                               .shown = shown,
                                                               .tmrlineflash = *timers.tmrlineflash,
                                                               .entry = entry});
    // Scatters are coloured from the first picture list, the same list the spin chain later takes
    // its tiles from.
    m_scatterAnimation =
        std::make_unique<ScatterAnimation>(ScatterAnimation::Parts{.reels = ui,
                                                                   .colourings = pictures.ImageList1,
                                                                   .shown = shown,
                                                                   .Timerscatters = *timers.Timerscatters,
                                                                   .entry = entry});
    // The wild animation and the multiplier-wild animation below share the second picture list,
    // each with its own timer.
    m_wildAnimation = std::make_unique<WildAnimation>(WildAnimation::Parts{.machine = machine,
                                                                           .reels = ui,
                                                                           .wilds = pictures.ImageList2,
                                                                           .shown = shown,
                                                                           .Timer4 = *timers.Timer4,
                                                                           .entry = entry});
    m_multiplierWild = std::make_unique<MultiplierWildAnimation>(
        MultiplierWildAnimation::Parts{.machine = machine,
                                       .reels = ui,
                                       .wilds = pictures.ImageList2,
                                       .shown = shown,
                                       .timerwild = *timers.timerwild,
                                       .entry = entry});
    // A result's animations start in this order; autoplay's timer after the rest clock's, and after the
    // flash's when the payline view gives the window back.
    for (SpinWatcher* part : std::initializer_list<SpinWatcher*>{
             m_multiplierWild.get(), m_scatterAnimation.get(), m_wildAnimation.get(), m_lineFlash.get(),
             m_winCounter.get(), m_restClock.get(), m_autoplay.get(), m_keyboard.get()})
        m_watchers.add(*part);

    // Made after the watchers are registered; the spin chain holds the random source, the message
    // port, free spins as its series, autoplay and the watcher list.
    m_spin = std::make_unique<SpinChain>(SpinChain::Parts{.machine = machine,
                                                          .reels = ui,
                                                          .meters = ui,
                                                          .bar = ui,
                                                          .banners = ui,
                                                          .sounds = m_sounds,
                                                          .pacer = pacer,
                                                          .segments = window.segments(),
                                                          .tiles = pictures.ImageList1,
                                                          .rng = ports.rng,
                                                          .messages = ports.messages,
                                                          .series = *m_freeSpins,
                                                          .autoplay = *m_autoplay,
                                                          .watchers = m_watchers,
                                                          .entry = entry});
    // Lines and bets shows the line pictures on the reels and has its own show-buttons timer.
    m_linesAndBets =
        std::make_unique<LinesAndBets>(LinesAndBets::Parts{.machine = machine,
                                                           .reels = ui,
                                                           .bar = ui,
                                                           .tmrshowbuttons = *timers.tmrshowbuttons,
                                                           .linepics = pictures.linepics,
                                                           .pacer = pacer,
                                                           .watchers = m_watchers,
                                                           .entry = entry});
    // The coin slot must exist before the window openers, which take it as their source of coins.
    m_coinSlot = std::make_unique<CoinSlot>(CoinSlot::Parts{.machine = machine,
                                                            .meters = ui,
                                                            .bar = ui,
                                                            .banners = ui,
                                                            .tmrcoins = *timers.tmrcoins,
                                                            .sounds = m_sounds,
                                                            .pacer = pacer,
                                                            .watchers = m_watchers,
                                                            .entry = entry});
    // The payline view works on the whole controls object rather than one role of it, together
    // with the segments and the sounds.
    m_paylineView = std::make_unique<PaylineView>(PaylineView::Parts{.machine = machine,
                                                                     .controls = ui,
                                                                     .segments = window.segments(),
                                                                     .pacer = pacer,
                                                                     .sounds = m_sounds,
                                                                     .watchers = m_watchers,
                                                                     .entry = entry});
    // The gamble shares the random source with the spin chain and draws its cards from the card
    // picture list.
    m_gamble = std::make_unique<Gamble>(Gamble::Parts{.machine = machine,
                                                      .panel = ui,
                                                      .bar = ui,
                                                      .reels = ui,
                                                      .meters = ui,
                                                      .sounds = m_sounds,
                                                      .cards = pictures.imagelistcards,
                                                      .pacer = pacer,
                                                      .rng = ports.rng,
                                                      .watchers = m_watchers,
                                                      .entry = entry});
    // Made last, as it needs autoplay and the coin slot; it gets the app's own copy of the ports
    // and the window as its host.
    m_windowOpeners = std::make_unique<WindowOpeners>(WindowOpeners::Parts{.host = window,
                                                                           .machine = machine,
                                                                           .autoplay = *m_autoplay,
                                                                           .bar = ui,
                                                                           .menu = ui,
                                                                           .banners = ui,
                                                                           .coins = *m_coinSlot,
                                                                           .sounds = m_sounds,
                                                                           .ports = m_ports,
                                                                           .entry = entry});
}

// Defined here rather than in the header so each unique_ptr deletes a type that is complete in
// this file; members then go in reverse declaration order, the window openers first.
VexoApp::~VexoApp() = default;

// Form_Load runs first and shows the window; the release of start-up data is only scheduled, so it
// runs later from the event loop.
void VexoApp::start()
{
    m_window->Form_Load();
    // What the start read of the program's read-only data, most of it the resources (the pictures, the
    // sounds' sizes, and the pages the system read in around them), is let go once the start is over, off
    // the first frame's path: what play reads later is read again from the program's file. So is a picture
    // read ahead that nothing took.
    constexpr int kStartOverMs = 1000;
    // With the window as the timer's context, Qt drops the call if the window is gone before the
    // second has passed.
    QTimer::singleShot(kStartOverMs, m_window.get(), [] {
        // Without a read-ahead in force nothing is dropped, and only the read-only data is let go.
        if (PictureReadAhead* ahead = PictureReadAhead::inForce())
            ahead->dropUntaken();
        letGoOfReadOnlyData();
    });
}

void VexoApp::terminate()
{
    // Shutdown runs as one more event through the entry, so the window's terminate is entered the
    // same way as every other handler.
    m_entry.handle([this] { m_window->terminate(); });
}

} // namespace vexo
