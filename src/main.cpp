#include "app/vexoapp.h"
#include "common/mtrng.h"
#include "game/vexo.h"
#include "platform/desktopports.h"
#include "platform/inisettingsstore.h"
#include "platform/sdlsoundport.h"
#include "platform/shutdownsignals.h"
#include "platform/xrandrdisplaymode.h"

#include <QApplication>

int main(int argc, char* argv[])
{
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
    const auto terminate = [&window] { window.handle([&window] { window.terminate(); }); };
    QObject::connect(&shutdown, &vexo::ShutdownSignals::requested, &window, terminate);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, terminate);
    game.start();
    return app.exec();
}
