/*
 * Opens a link through the LinkOpener port under a wait cursor; on failure, a message box shows
 * the link and the opener's error code.
 */
#include "url.h"

#include "common/ports.h"

#include <QCursor>
#include <QGuiApplication>

namespace vexo {

void ExecuteLink(LinkOpener& opener, MessageBox& messages, const QString& link)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    int lastError = 0;
    if (!opener.open(link, &lastError)) {
        // The cursor is restored first, so the message box does not appear under the wait cursor.
        QGuiApplication::restoreOverrideCursor();
        messages.show(QStringLiteral("error Opening Link to ") + link + QStringLiteral("\r\n\r\n") +
                          QString::number(lastError),
                      MessageStyle::okOnly, QStringLiteral("ExecuteLink"));
        return;
    }
    QGuiApplication::restoreOverrideCursor();
}

} // namespace vexo
