#include "xrandrdisplaymode.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace vexo {

struct XrandrDisplayMode::Saved {
    SizeID size;
    Rotation rotation;
};

namespace {
Display* x11(void* display)
{
    return static_cast<Display*>(display);
}
} // namespace

XrandrDisplayMode::XrandrDisplayMode()
{
    // Qt's own connection to the X server: opening a second one would cost a round trip and more.
    if (const auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        m_display = app->display();
}

XrandrDisplayMode::~XrandrDisplayMode()
{
    delete m_saved;
}

QSize XrandrDisplayMode::screenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

void XrandrDisplayMode::change(int width, int height)
{
    if (!m_display)
        return;
    Display* display = x11(m_display);
    const Window root = DefaultRootWindow(display);
    XRRScreenConfiguration* config = XRRGetScreenInfo(display, root);
    if (!config)
        return;
    int count = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
    Rotation rotation = 0;
    const SizeID current = XRRConfigCurrentConfiguration(config, &rotation);
    for (int i = 0; i < count; ++i) {
        if (sizes[i].width != width || sizes[i].height != height)
            continue;
        if (!m_saved)
            m_saved = new Saved{current, rotation};
        XRRSetScreenConfig(display, config, root, static_cast<SizeID>(i), rotation, CurrentTime);
        break;
    }
    XRRFreeScreenConfigInfo(config);
    XFlush(display);
}

void XrandrDisplayMode::restore()
{
    if (!m_display || !m_saved)
        return;
    Display* display = x11(m_display);
    const Window root = DefaultRootWindow(display);
    if (XRRScreenConfiguration* config = XRRGetScreenInfo(display, root)) {
        XRRSetScreenConfig(display, config, root, m_saved->size, m_saved->rotation, CurrentTime);
        XRRFreeScreenConfigInfo(config);
    }
    XFlush(display);
}

} // namespace vexo
