#include "windowopeners.h"

#include "game/vexo.h"
#include "windows/aboutvexo.h"
#include "windows/frmvexooptions.h"
#include "windows/vexopays.h"

namespace vexo {
namespace {
constexpr int kAboutHeightTwips = 1845;
} // namespace

WindowOpeners::WindowOpeners(Vexo& vexo) : m_v(vexo) {}

WindowOpeners::~WindowOpeners() = default;

void WindowOpeners::about_Click()
{
    if (m_v.machine().freespinmode())
        return;
    m_v.sounds().play(128);
    m_v.setEnabled(false);
    m_about = std::make_unique<AboutVexo>(m_v);
    m_about->Form_Load();
    m_about->show();
    m_about->setOuterHeight(twips(kAboutHeightTwips));
    m_about->centreform(*m_about);
    m_v.ui().menupic->hide();
}

void WindowOpeners::mnuviewpaytable_Click()
{
    if (m_v.machine().freespinmode())
        return;
    m_v.sounds().play(128);
    m_v.ui().pannomoney->hide();
    m_v.setEnabled(false);
    m_pays = std::make_unique<VexoPays>(m_v);
    m_pays->show();
    m_pays->CenterForm(*m_pays);
    m_v.ui().menupic->hide();
}

void WindowOpeners::btnoptions_MouseDown()
{
    const Machine& machine = m_v.machine();
    VexoControls& ui = m_v.ui();
    ui.btnoptions->setShown(false);
    if (machine.freespinmode() || m_v.st().autoplaymode == kAutoplayOn || machine.gambleOpen())
        return;
    // A press that arrives in a spin's or a bet's yield would change the player under its feet; coins
    // still dropping in, or a series total not yet collected, would land in whichever slot is chosen
    // meanwhile.
    if (!machine.phase().quiet() || m_v.timers().tmrcoins->isOn() || machine.freespinstotal() > 0)
        return;
    // The last window is still inside one of its handlers (its slot switch yields): it cannot go yet.
    if (m_options && m_options->busy())
        return;
    m_v.sounds().play(130);
    m_v.machine().withdrawGambleOffer();
    ui.doublebutton->setEnabled(false);
    m_v.setEnabled(false);
    m_options = std::make_unique<FrmVexoOptions>(m_v);
    m_options->Form_Load();
}

void WindowOpeners::btnoptions_MouseUp()
{
    m_v.ui().btnoptions->setShown(true);
}

} // namespace vexo
