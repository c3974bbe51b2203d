/*
 * Changes the X screen's size through RandR on Qt's own xcb connection, and restores the size and
 * rotation in force before the first change. The screen-info request goes out at construction, and
 * the first change() or restore() claims its reply; later calls ask afresh. Without an X11
 * connection or RandR, every call does nothing.
 */
#include "xrandrdisplaymode.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <xcb/randr.h>

#include <cstdlib>
#include <memory>

namespace vexo {

// The size index and rotation before the first change, kept once, so that repeated changes still
// restore the starting mode.
struct XrandrDisplayMode::Saved {
    std::uint16_t size;
    std::uint16_t rotation;
};

// The screen's sizes and current mode, as the server answered.
struct XrandrDisplayMode::ScreenInfo {
    // xcb replies are allocated with malloc, so std::free releases this one when the ScreenInfo
    // goes.
    std::unique_ptr<xcb_randr_get_screen_info_reply_t, decltype(&std::free)> reply{nullptr, &std::free};
};

namespace {
xcb_connection_t* xcb(void* connection)
{
    return static_cast<xcb_connection_t*>(connection);
}
} // namespace

XrandrDisplayMode::XrandrDisplayMode()
{
    // Qt's own connection to the X server: opening a second one would cost a round trip and more.
    const auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = app ? app->connection() : nullptr;
    if (!connection)
        return;
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return;
    m_connection = connection;
    Display* display = app->display();
    m_root =
        display ? DefaultRootWindow(display) : xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Asked now and read when the window is about to show: the answer has come by then, and the start
    // does not wait for it.
    m_asked = xcb_randr_get_screen_info(connection, m_root).sequence;
    xcb_flush(connection);
}

XrandrDisplayMode::~XrandrDisplayMode()
{
    // A reply asked for and never claimed is discarded so that xcb does not keep it.
    if (m_asked)
        xcb_discard_reply(xcb(m_connection), m_asked);
    delete m_saved;
}

XrandrDisplayMode::ScreenInfo XrandrDisplayMode::screenInfo()
{
    // The cookie from construction serves once: clearing m_asked keeps the destructor from
    // discarding a reply already taken and makes later calls send a new request.
    xcb_randr_get_screen_info_cookie_t asked{m_asked};
    if (!m_asked)
        asked = xcb_randr_get_screen_info(xcb(m_connection), m_root);
    m_asked = 0;
    ScreenInfo info;
    info.reply.reset(xcb_randr_get_screen_info_reply(xcb(m_connection), asked, nullptr));
    return info;
}

QSize XrandrDisplayMode::screenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt gives device-independent pixels: 960x540 at ratio 2 is 1920x1080 of the server's.
    return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

void XrandrDisplayMode::change(int width, int height)
{
    if (!m_connection)
        return;
    const ScreenInfo info = screenInfo();
    if (!info.reply)
        return;
    const xcb_randr_screen_size_t* sizes = xcb_randr_get_screen_info_sizes(info.reply.get());
    const int count = xcb_randr_get_screen_info_sizes_length(info.reply.get());
    // Only an exact match among the server's listed sizes is applied; with none, only the flush
    // happens.
    for (int i = 0; i < count; ++i) {
        if (sizes[i].width != width || sizes[i].height != height)
            continue;
        if (!m_saved)
            m_saved = new Saved{info.reply->sizeID, info.reply->rotation};
        xcb_randr_set_screen_config(xcb(m_connection), m_root, XCB_CURRENT_TIME, info.reply->config_timestamp,
                                    static_cast<std::uint16_t>(i), info.reply->rotation, 0);
        break;
    }
    xcb_flush(xcb(m_connection));
}

void XrandrDisplayMode::restore()
{
    if (!m_connection || !m_saved)
        return;
    if (const ScreenInfo info = screenInfo(); info.reply)
        xcb_randr_set_screen_config(xcb(m_connection), m_root, XCB_CURRENT_TIME, info.reply->config_timestamp,
                                    m_saved->size, m_saved->rotation, 0);
    xcb_flush(xcb(m_connection));
}

} // namespace vexo
