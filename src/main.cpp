#include "app/vexoapp.h"
#include "common/mtrng.h"
#include "game/vexo.h"
#include "platform/desktopports.h"
#include "platform/holdwatch.h"
#include "platform/inisettingsstore.h"
#include "platform/sdlsoundport.h"
#include "platform/sessionbus.h"
#include "platform/shutdownsignals.h"
#include "platform/xrandrdisplaymode.h"
#include "widgets/firstpaint.h"
#include "widgets/fontpreload.h"
#include "widgets/picturereadahead.h"
#include "widgets/startupprobe.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <cstdlib>

namespace {

// Its debug messages, off unless asked for, mark the moments of the start.
Q_LOGGING_CATEGORY(lcStart, "vavur_vexo.start", QtInfoMsg)

// One game at a time plays on the player records: a second start brings the running game's window
// forward, says so, and ends, having written nothing.
int leaveTheRecordsToTheRunningGame(const vexo::IniSettingsStore& store, vexo::ShutdownSignals& shutdown)
{
    qCInfo(lcStart, "the game is already running on %s: this start ends",
           qUtf8Printable(store.holdFileName()));
    store.knockOnTheHolder();
    vexo::QtMessageBox messages;
    QObject::connect(&shutdown, &vexo::ShutdownSignals::requested, [&messages] { messages.dismiss(); });
    messages.show(QStringLiteral("The game is already running, in another window.\rThis second start ends "
                                 "and changes nothing."),
                  vexo::MessageStyle::information, QStringLiteral("Vavur_vexo"));
    return 0;
}

QtMessageHandler g_toolkitMessages = nullptr;

// The toolkit that finds no display to show the game on says so in a fatal message, after which it would
// abort the program, as for a fault: the game ends there with status 1 instead, at once, the workers
// with it.
void endWithoutADisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_toolkitMessages(type, context, message);
    if (type == QtFatalMsg)
        std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    // While the program has a single thread: it sets the environment, which the threads below read.
    vexo::avoidSessionBusLaunch();
    // Read while the toolkit starts, which mostly waits for the X server: fontconfig's set-up, and what
    // the first frame shows.
    vexo::FontPreload fonts;
    vexo::PictureReadAhead firstFrame(vexo::Vexo::firstFramePictures());
    g_toolkitMessages = qInstallMessageHandler(endWithoutADisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_toolkitMessages);
    // Those workers read the toolkit's data and the libraries' that go with the application object: they
    // end before it does, however main returns.
    const auto workersEndFirst = qScopeGuard([&firstFrame, &fonts] {
        firstFrame.stop();
        fonts.wait();
    });
    app.setApplicationName(QStringLiteral("vavur_vexo"));
    app.setQuitOnLastWindowClosed(false);
    // The session bus, which the window asks for as it is first shown, connects while the game is built.
    const std::future<void> sessionBus = vexo::connectSessionBusAhead();
    // A request to end from the system is taken from here on, and answered once the game is built.
    vexo::ShutdownSignals shutdown;

    vexo::IniSettingsStore store;
    if (store.heldByAnotherGame())
        return leaveTheRecordsToTheRunningGame(store, shutdown);
    // Read while the window is built: the first caption measured waits for it.
    fonts.listFonts();

    vexo::SdlSoundPort sound;
    vexo::XrandrDisplayMode display;
    vexo::DesktopLinkOpener link;
    vexo::ThreadSleeper sleeper;
    vexo::EventYielder yielder;
    vexo::MtRng rng;
    vexo::QtMessageBox messages;
    const vexo::Ports ports{sound, store, display, link, sleeper, yielder, rng, messages};

    vexo::VexoApp game(ports);
    vexo::Vexo& window = game.window();
    // A request to end from the system or the desktop session runs the same exit as the close box.
    const auto terminate = [&game] { game.terminate(); };
    QObject::connect(&shutdown, &vexo::ShutdownSignals::requested, &window, terminate);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, terminate);
    // A second start knocks on this game's hold as it ends: the window comes forward.
    vexo::HoldWatch hold(store);
    QObject::connect(&hold, &vexo::HoldWatch::knocked, &window, [&window] {
        window.raise();
        window.activateWindow();
    });
    // The audio device takes longer to open than the window to appear: it opens once the window is up.
    vexo::FirstPaint::then(&window, [&sound] {
        qCDebug(lcStart, "the first frame is painted");
        sound.open();
    });
    // The benchmark times the start-up to the first complete paint (tools/bench.sh).
    if (qEnvironmentVariableIsSet("VAVUR_VEXO_STARTUP_PROBE"))
        vexo::watchStartup(&window);
    game.start();
    return app.exec();
}
