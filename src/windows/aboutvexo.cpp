/*
 * Builds the About window at fixed places given through twips and look::place, with an OK button
 * and a maker button whose clicks run through the event entry. OK and Escape close the window, and
 * every close runs Form_QueryUnload through the event entry, which gives the main window back to
 * the host. The opener sets the final height through setOuterHeight, which allows for the window
 * frame.
 */
#include "aboutvexo.h"

#include "game/evententry.h"
#include "game/windowhost.h"
#include "widgets/commandbutton.h"
#include "widgets/look.h"
#include "widgets/picturebox.h"
#include "windows/url.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace vexo {
namespace {
// The title bar's program name, the title label's lines, and the caption of the maker button.
const QString kAppTitle = QStringLiteral("vavur_vexo");
const QString kTitleText = QStringLiteral("Vavur Vexo  2024\nVersion 1.0\nby Vavur Games");
const QString kMakerName = QStringLiteral("Vavur Games");
} // namespace

AboutVexo::AboutVexo(WindowHost& host, EventEntry& entry, LinkOpener& link, MessageBox& messages)
    : QWidget(nullptr, look::kSecondaryFlags), m_host(host), m_entry(entry), m_link(link),
      m_messages(messages)
{
    setWindowIcon(look::programIcon());
    // The opener sets the height; the width is the design's.
    setFixedSize(twips(5730), twips(1845));

    picIcon = new PictureBox(this);
    picIcon->setPicture(QPixmap(QStringLiteral(":/pictures/icon32.png")));
    // The icon keeps its own pixel size: the box is sized to the picture, not the picture to the
    // box.
    picIcon->setGeometry(QRect(QPoint(twips(60), twips(120)), picIcon->picture().size()));

    lblTitle = new QLabel(kTitleText, this);
    lblTitle->setGeometry(look::place(840, 120, 2982, 825));
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    look::setTextColour(lblTitle, Qt::black);

    cmdok = new QPushButton(QStringLiteral("OK"), this);
    cmdok->setGeometry(look::place(4080, 360, 1260, 345));
    cmdok->setDefault(true);

    Label2 = new QLabel(QStringLiteral("See More Vudev At :-"), this);
    Label2->setGeometry(look::place(180, 960, 2175, 375));
    Label2->setFont(look::font(look::kSerif, 12, true));
    look::setTextColour(Label2, look::kBlue);

    cmdtarvik = new CommandButton(this);
    cmdtarvik->setGeometry(look::place(2400, 960, 2715, 333));
    cmdtarvik->setText(kMakerName);
    cmdtarvik->setFont(look::font(look::kSerif, 12, true));
    look::setTextColour(cmdtarvik, look::kRed);
    cmdtarvik->setFocusPolicy(Qt::StrongFocus);
    // The tooltip shows the same address the button opens through ExecuteLink.
    cmdtarvik->setToolTip(kMakerSite);

    // Tab goes from OK to the maker button; OK starts with the focus.
    setTabOrder(cmdok, cmdtarvik);
    cmdok->setFocus();

    connect(cmdok, &QPushButton::clicked, this, [this] { m_entry.handle([this] { cmdok_Click(); }); });
    connect(cmdtarvik, &CommandButton::clicked, this,
            [this] { m_entry.handle([this] { cmdtarvik_Click(); }); });
}

void AboutVexo::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + kAppTitle);
}

void AboutVexo::cmdok_Click()
{
    close();
    m_host.giveBack();
}

void AboutVexo::cmdtarvik_Click()
{
    ExecuteLink(m_link, m_messages, kMakerSite);
}

void AboutVexo::centreform(QWidget& frm)
{
    if (!(m_host.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        frm.move(0, 0);
}

void AboutVexo::setOuterHeight(int pixels)
{
    // The frame is known once the window manager has decorated the window; until then it counts as none.
    const int frame = frameGeometry().height() - geometry().height();
    // Example: 200 pixels with a 30-pixel frame leave a height of 170; a frame not known yet
    // counts as 0, giving 200, and the height never falls below 1.
    setFixedSize(width(), std::max(1, pixels - std::max(0, frame)));
}

void AboutVexo::Form_QueryUnload()
{
    m_host.giveBack();
}

void AboutVexo::closeEvent(QCloseEvent* event)
{
    m_entry.handle([this] { Form_QueryUnload(); });
    // The close is accepted whatever the handler does.
    event->accept();
}

void AboutVexo::keyPressEvent(QKeyEvent* event)
{
    // OK is the window's default and cancel button: Enter and Escape press it, unless Enter is meant
    // for the web-site button that has the focus.
    switch (event->key()) {
    case Qt::Key_Escape: cmdok->click(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the focused maker button opens the site instead of closing the window.
        if (focusWidget() == cmdtarvik)
            cmdtarvik->click();
        else
            cmdok->click();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

} // namespace vexo
