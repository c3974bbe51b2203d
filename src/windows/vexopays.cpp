/*
 * Builds the fixed-size pay-table window: a picture from a resource, painted behind a CLOSE
 * button. The button click and the window's own close both run through EventEntry, and both give
 * the main window back to WindowHost.
 */
#include "vexopays.h"

#include "game/evententry.h"
#include "game/windowhost.h"
#include "widgets/commandbutton.h"
#include "widgets/look.h"

#include <QCloseEvent>
#include <QPainter>

namespace vexo {

VexoPays::VexoPays(WindowHost& host, EventEntry& entry)
    : QWidget(nullptr, look::kSecondaryFlags), m_host(host), m_entry(entry)
{
    m_picture = QPixmap(QStringLiteral(":/pictures/paytable.png"));
    setWindowTitle(QStringLiteral("VEXO PAYTABLE"));
    setWindowIcon(look::programIcon());
    setFixedSize(twips(7470), twips(5625));

    btnunloadpays = new CommandButton(this);
    btnunloadpays->setGeometry(look::place(6120, 4560, 1155, 765));
    btnunloadpays->setText(QStringLiteral("CLOSE"));
    btnunloadpays->setFont(look::font(look::kSerif, 15.75, true));
    look::setTextColour(btnunloadpays, look::kBlue);
    btnunloadpays->setFocusPolicy(Qt::StrongFocus);
    btnunloadpays->setFocus();
    connect(btnunloadpays, &CommandButton::clicked, this,
            [this] { m_entry.handle([this] { btnunloadpays_Click(); }); });
}

void VexoPays::btnunloadpays_Click()
{
    // After this, close() reaches closeEvent, which runs Form_QueryUnload and gives back once
    // more.
    m_host.giveBack();
    close();
}

void VexoPays::CenterForm(QWidget& frm)
{
    if (!(frm.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        frm.move(0, 0);
}

void VexoPays::Form_QueryUnload()
{
    m_host.giveBack();
}

void VexoPays::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background is filled first, so any part of the window the picture does not cover shows
    // the palette colour.
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(0, 0, m_picture);
}

void VexoPays::closeEvent(QCloseEvent* event)
{
    // Runs through EventEntry like the button's click; the close is then accepted whatever the
    // handler did.
    m_entry.handle([this] { Form_QueryUnload(); });
    event->accept();
}

} // namespace vexo
