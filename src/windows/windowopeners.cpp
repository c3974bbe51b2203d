/*
 * Wires the menu's About and pay-table buttons and the options button's press and release through
 * EntryConnections. Each opening takes the main window away through WindowHost and then builds a
 * fresh secondary window. About and the pay table do nothing in free-spin mode. The options window
 * opens only when Machine allows it, given autoplay and the coins still dropping, and not while
 * the previous one is busy.
 */
#include "windowopeners.h"

#include "common/machine.h"
#include "common/soundbank.h"
#include "game/autoplay.h"
#include "game/coinslot.h"
#include "game/evententry.h"
#include "game/vexocontrols.h"
#include "game/windowhost.h"
#include "windows/aboutvexo.h"
#include "windows/frmvexooptions.h"
#include "windows/vexopays.h"

namespace vexo {
namespace {
// The About window's outer height, in twips, set after it is shown.
constexpr int kAboutHeightTwips = 1845;
} // namespace

WindowOpeners::WindowOpeners(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(m_p.menu.about, &CommandButton::clicked, [this] { about_Click(); });
    m_connections.on(m_p.menu.mnuviewpaytable, &CommandButton::clicked, [this] { mnuviewpaytable_Click(); });
    m_connections.on(m_p.bar.btnoptions, &PictureButton::pressed, [this] { btnoptions_MouseDown(); });
    m_connections.on(m_p.bar.btnoptions, &PictureButton::released, [this] { btnoptions_MouseUp(); });
}

WindowOpeners::~WindowOpeners() = default;

void WindowOpeners::about_Click()
{
    if (m_p.machine.freespinmode())
        return;
    m_p.sounds.play(Sound::menuClick);
    m_p.host.takeAway();
    // Assigning the new window destroys the one from the last opening.
    m_about = std::make_unique<AboutVexo>(m_p.host, m_p.entry, m_p.ports.link, m_p.ports.messages);
    m_about->Form_Load();
    m_about->show();
    m_about->setOuterHeight(twips(kAboutHeightTwips));
    m_about->centreform(*m_about);
    m_p.menu.menupic->hide();
}

void WindowOpeners::mnuviewpaytable_Click()
{
    if (m_p.machine.freespinmode())
        return;
    m_p.sounds.play(Sound::menuClick);
    m_p.banners.pannomoney->hide();
    m_p.host.takeAway();
    m_pays = std::make_unique<VexoPays>(m_p.host, m_p.entry);
    m_pays->show();
    m_pays->CenterForm(*m_pays);
    m_p.menu.menupic->hide();
}

void WindowOpeners::btnoptions_MouseDown()
{
    // The picture hides on press even when the opening is refused below; the release shows it
    // again.
    m_p.bar.btnoptions->setShown(false);
    if (!m_p.machine.mayOpenOptions(m_p.autoplay.isOn(), m_p.coins.dropping()))
        return;
    // The last window is still inside one of its handlers (its slot switch yields): it cannot go yet.
    if (m_options && m_options->busy())
        return;
    m_p.sounds.play(Sound::click);
    m_p.host.withdrawGambleOffer();
    m_p.host.takeAway();
    m_options = std::make_unique<FrmVexoOptions>(m_p.host, m_p.entry, m_p.machine, m_p.ports.store,
                                                 m_p.ports.display);
    m_options->Form_Load();
}

void WindowOpeners::btnoptions_MouseUp()
{
    m_p.bar.btnoptions->setShown(true);
}

} // namespace vexo
