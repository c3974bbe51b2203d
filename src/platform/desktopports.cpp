/*
 * Real backends for the game's ports: opening web links through the desktop, sleeping on the
 * monotonic clock, yielding to the event loop, and showing modal message boxes. The message box
 * port keeps a stack of the boxes open now, so that dismiss can close each of them, nested ones
 * too, on a shutdown request.
 */
#include "desktopports.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <ctime>

namespace vexo {

bool DesktopLinkOpener::open(const QString& link, int* lastError)
{
    // errno is cleared so that the error reported comes from this call: a web link refused without
    // errno gives 1, any other link EINVAL.
    errno = 0;
    const QUrl url(link, QUrl::StrictMode);
    // Only web addresses are handed to the desktop; nothing is ever run through a shell.
    const bool web =
        url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    if (web && QDesktopServices::openUrl(url))
        return true;
    if (lastError)
        *lastError = errno != 0 ? errno : (web ? 1 : EINVAL);
    return false;
}

void ThreadSleeper::sleep(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

qint64 ThreadSleeper::nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Two seconds and 500 ns give 2000000500.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void ThreadSleeper::sleepUntilNs(qint64 deadline)
{
    const timespec until{static_cast<time_t>(deadline / 1000000000),
                         static_cast<long>(deadline % 1000000000)};
    // An absolute deadline lets the wait resume after a signal without drifting.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

void EventYielder::yield()
{
    QCoreApplication::processEvents();
}

Answer QtMessageBox::show(const QString& text, MessageStyle messageStyle, const QString& title)
{
    const int style = static_cast<int>(messageStyle);
    // The game's texts break lines with a carriage return alone.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(shown);
    // Bits 0x70 choose the icon, 0x0f the buttons (4 is Yes and No), 0x300 the default (256 makes
    // it No): 36 is a question with Yes and No.
    switch (style & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    const bool yesNo = (style & 0x0f) == 4;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton((style & 0x300) == 256 ? QMessageBox::No : QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // The box is recorded while exec runs its nested loop, so dismiss can reach it; it is popped
    // at once because it lives on this frame.
    m_open.push_back(&box);
    const int button = box.exec();
    m_open.pop_back();
    if (!yesNo)
        return Answer::ok;
    return button == QMessageBox::Yes ? Answer::yes : Answer::no;
}

void QtMessageBox::dismiss()
{
    for (QMessageBox* box : m_open)
        box->done(box->standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
}

} // namespace vexo
