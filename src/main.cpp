#include "app/vexoapp.h"
#include "common/mtrng.h"
#include "game/vexo.h"
#include "platform/desktopports.h"
#include "platform/inisettingsstore.h"
#include "platform/sdlsoundport.h"
#include "platform/sessionbus.h"
#include "platform/shutdownsignals.h"
#include "platform/xrandrdisplaymode.h"
#include "widgets/firstpaint.h"
#include "widgets/fontpreload.h"
#include "widgets/startupprobe.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    vexo::preloadFonts();
    vexo::avoidSessionBusLaunch();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vavur_vexo"));
    app.setQuitOnLastWindowClosed(false);

    vexo::SdlSoundPort sound;
    vexo::IniSettingsStore store;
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
    vexo::ShutdownSignals shutdown;
    const auto terminate = [&game] { game.terminate(); };
    QObject::connect(&shutdown, &vexo::ShutdownSignals::requested, &window, terminate);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, terminate);
    // The audio device takes longer to open than the window to appear: it opens once the window is up.
    vexo::FirstPaint::then(&window, [&sound] { sound.open(); });
    // The benchmark times the start-up to the first complete paint (tools/bench.sh).
    if (qEnvironmentVariableIsSet("VAVUR_VEXO_STARTUP_PROBE"))
        vexo::watchStartup(&window);
    game.start();
    return app.exec();
}
