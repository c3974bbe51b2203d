#pragma once

// The controls of the main window, named as the game names them. Control arrays are indexed from 1,
// as the game counts them (setspeed-like arrays from 0 do not occur here).

#include "common/reelmodel.h"
#include "game/ladders.h"
#include "widgets/commandbutton.h"
#include "widgets/linemarker.h"
#include "widgets/look.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "widgets/reelwindows.h"

#include <QLabel>

#include <array>

namespace vexo {

// The controls of the main window by group. A subsystem is handed the groups it works on.

// One line marker per payline, and a second one for line 1 on the right.
inline constexpr int kMarkers = kPaylines + 1;

// The five reel windows with their strips, the highlight boxes over the cells and the line markers.
struct ReelArea {
    ReelWindows* reels = nullptr; // reels 1..5, the highlight boxes over their cells
    std::array<CellPicture*, 16> flasher{};
    std::array<LineMarker*, 27> lin{};

    void hideHighlightBoxes()
    {
        for (int cell = 1; cell <= kCells; ++cell)
            flasher[cell]->hide();
    }
};

// The credit, win and last-bet meters along the top.
struct TopDisplay {
    QLabel* Lblcredit = nullptr;
    QLabel* PANELBANK = nullptr;
    QLabel* lblwin = nullptr;
    QLabel* LABWIN = nullptr;
    PictureBox* LABLASTBET = nullptr;
    PictureBox* LABTHISWIN = nullptr;
    QLabel* lbllast = nullptr;
    QLabel* Lblcurrentwin = nullptr;

    // PANELBANK and Lblcredit show the credit.
    void showCredit(qint32 bank);
    // LABWIN in coins, lblwin in dollars.
    void showWin(qint32 amount);
};

// The six hidden bet buttons play(1..6). Never seen, they keep only their enabled state, and a press from
// code (by a bet face, the keyboard, autoplay or the free-spin run) runs their one Click handler at once,
// whatever that state: the spin.
class HiddenBetButtons : public QObject {
    Q_OBJECT
public:
    bool& operator[](int Index) { return m_enabled[Index]; }
    bool operator[](int Index) const { return m_enabled[Index]; }
    void press(int Index) { emit clicked(Index); }

signals:
    void clicked(int Index);

private:
    std::array<bool, kBetButtons + 1> m_enabled{};
};

struct ButtonBar {
    PictureBox* panfreespin = nullptr;
    std::array<PictureButton*, kLineButtons + 1> payline{};
    std::array<PictureButton*, kBetButtons + 1> pplay{};
    PictureButton* autoplayon = nullptr;
    PictureButton* autoplayoff = nullptr;
    PictureButton* btnoptions = nullptr;
    PictureButton* doublebutton = nullptr;
    PictureButton* coinsin = nullptr;
    PictureButton* notes = nullptr;
    PictureBox* halfcoin1 = nullptr;
    PictureBox* dollar1 = nullptr;

    HiddenBetButtons play;

    // The choice of lines and bet: the hidden bet buttons, the bet faces and the line buttons.
    void setBetInputs(bool enabled)
    {
        for (int k = 1; k <= kBetButtons; ++k) {
            play[k] = enabled;
            pplay[k]->setEnabled(enabled);
        }
        for (int k = 1; k <= kLineButtons; ++k)
            payline[k]->setEnabled(enabled);
    }
};

// The free-spin banners, the collect button and the payline view's way back.
struct Banners {
    CommandButton* takewin = nullptr;
    CommandButton* Btnreturn2game = nullptr;
    PictureBox* ctlfrees1 = nullptr;
    PictureBox* ctrlfreesleft1 = nullptr;
    QLabel* spinsleft = nullptr;
    PictureBox* spinswell = nullptr; // behind spinsleft, shown with it
    PictureBox* freespinscompleted1 = nullptr;
    QLabel* pannomoney = nullptr;

    void showSpinsLeft(int left);
};

struct MenuControls {
    PictureBox* btnopenmenu = nullptr;
    PictureBox* menupic = nullptr;
    CommandButton* about = nullptr;
    CommandButton* mnuviewpaytable = nullptr;
    CommandButton* viewpaylines = nullptr;
    CommandButton* xit = nullptr;
    PictureButton* Image2 = nullptr;
};

struct GamblePanel {
    PictureBox* pandouble = nullptr;
    QLabel* risklab = nullptr;
    QLabel* lblsuit = nullptr;
    QLabel* lblblackred = nullptr;
    PictureBox* piccardholder = nullptr;
    std::array<CommandButton*, 5> suitbet{};
    CommandButton* betred = nullptr;
    CommandButton* cancelbet = nullptr;
    CommandButton* betblack = nullptr;
    std::array<CommandButton*, 6> historypic{};
    QLabel* Lblpasthistory = nullptr;
    PictureBox* gamblewin = nullptr;
    PictureBox* gamblelose = nullptr;
};

struct VexoControls : ReelArea, TopDisplay, ButtonBar, Banners, MenuControls, GamblePanel {};

// Builds every control of the window at its place, with its state at load.
void buildVexoControls(QWidget* window, VexoControls& ui);
// The pictures of the controls the first frame shows, each file once.
QStringList firstFrameControlPictures();

// Caption of a label that sizes itself to its text.
void setCaption(QLabel* label, const QString& text);

} // namespace vexo
