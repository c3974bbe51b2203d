#include "gamble.h"

#include "common/money.h"
#include "game/vexo.h"

namespace vexo {
namespace {

constexpr int kSuits = 4;
constexpr int kCardBack = 5;
constexpr int kFirstPeel = 10;
constexpr int kLastPeel = 24;
constexpr int kPeelMs = 50;
constexpr int kLossMs = 3000;

// The history row: places A to E, twips of the panel.
constexpr int kHistoryLefts[6] = {0, 360, 960, 1560, 2160, 2760};
constexpr int kHistoryTop = 3960;
constexpr int kHistoryFirstWrap = 6;
constexpr int kHistoryLast = 10;

// The win and loss pictures drop into place in a few painted steps rather than thousands.
constexpr int kSlideLeft = 700;
constexpr int kSlideFrom = 10;
constexpr int kSlideTo = 4800;
constexpr int kSlideSteps = 16;
constexpr int kSlideStepMs = 12;

bool isRed(int card)
{
    return card == 1 || card == 3;
}

int suitSound(int suit)
{
    constexpr int kSounds[kSuits + 1] = {0, 113, 117, 120, 115};
    return kSounds[suit];
}

QString atRisk(qint32 amount)
{
    return QStringLiteral("At Risk  ") + coinText(amount);
}

// A bet runs from its press to the end of its card's show.
class BetScope {
public:
    explicit BetScope(Machine& machine) : m_machine(machine) {}
    ~BetScope() { m_machine.endBet(); }
    BetScope(const BetScope&) = delete;
    BetScope& operator=(const BetScope&) = delete;

private:
    Machine& m_machine;
};

} // namespace

Gamble::Gamble(Vexo& vexo) : m_v(vexo) {}

void Gamble::doublebutton_MouseDown()
{
    VexoControls& ui = m_v.ui();
    Machine& machine = m_v.machine();

    // Only a win on offer is taken, and never inside a spin's or a bet's yield, nor twice.
    if (!machine.enterGamble())
        return;

    ui.doublebutton->setShown(false);
    m_v.sounds().play(130);
    ui.piccardholder->setPicture(m_v.imagelistcards().picture(kCardBack));
    for (int k = 1; k <= kSuits; ++k)
        ui.suitbet[k]->setPicture(m_v.imagelistcards().picture(k + 5));
    for (int k = 1; k <= 15; ++k)
        ui.flasher[k]->hide();
    const VexoTimers& timers = m_v.timers();
    timers.tmrlineflash->off();
    timers.Timerscatters->off();
    timers.Timer4->off();
    timers.Timerwincounter->off();
    ui.doublebutton->setEnabled(false);
    ui.coinsin->setEnabled(false);
    ui.betred->setEnabled(true);
    ui.betblack->setEnabled(true);
    ui.cancelbet->setEnabled(true);
    ui.pandouble->show();
    ui.gamblewin->hide();
    ui.gamblelose->hide();
    for (int k = 1; k <= 5; ++k)
        ui.payline[k]->setEnabled(false);
    for (int k = 1; k <= 6; ++k) {
        ui.play[k] = false;
        ui.pplay[k]->setEnabled(true);
    }
    setCaption(ui.LABWIN, coinText(machine.riskamount()));
    setCaption(ui.lblwin, dollartext(machine.riskamount()));
    ui.lblblackred->show();
    ui.lblsuit->show();
    showStakes();
    m_v.showCredit();
    m_v.setKeyPreview(false);
    m_v.yield();
}

void Gamble::doublebutton_MouseUp() {}

void Gamble::giveInputsBack()
{
    VexoControls& ui = m_v.ui();
    ui.setBetInputs(true);
    ui.coinsin->setEnabled(true);
    m_v.repaint();
    m_v.setKeyPreview(true);
}

void Gamble::cancelbet_Click()
{
    VexoControls& ui = m_v.ui();
    Machine& machine = m_v.machine();

    // Only an open gamble between bets has an amount to take; once taken it is not taken again.
    const qint32 taken = machine.riskamount();
    if (!machine.takeWin())
        return;

    ui.pandouble->hide();
    ui.doublebutton->setEnabled(false);
    m_v.sounds().play(115);
    m_v.showCredit();
    setCaption(ui.LABWIN, coinText(taken));
    setCaption(ui.lblwin, dollartext(taken));
    giveInputsBack();
}

void Gamble::betred_Click()
{
    bet(Stake::red, 0);
}

void Gamble::betblack_Click()
{
    bet(Stake::black, 0);
}

void Gamble::suitbet_Click(int Index)
{
    if (Index >= 1 && Index <= kSuits)
        bet(Stake::suit, Index);
}

void Gamble::bet(Stake stake, int suit)
{
    VexoControls& ui = m_v.ui();
    GameState& st = m_v.st();
    Machine& machine = m_v.machine();

    // Refused inside a spin or another bet, over a closed panel, and when the win could not be
    // credited in full.
    const int factor = stake == Stake::suit ? 4 : 2;
    if (!machine.beginBet(factor))
        return;
    const BetScope running(machine);

    m_v.sounds().play(130);
    ui.gamblewin->hide();
    ++st.historypos;
    setCaption(ui.risklab, atRisk(machine.riskamount()));
    const int card = m_v.ports().rng.draw(kSuits);
    bool wins = false;
    int sound = 0;
    switch (stake) {
    case Stake::red:
        wins = isRed(card);
        sound = 114;
        break;
    case Stake::black:
        wins = !isRed(card);
        sound = 116;
        break;
    case Stake::suit:
        wins = card == suit;
        sound = suitSound(suit);
        break;
    }
    // Booked as the card is drawn: the show of it changes nothing.
    machine.bookBet(wins);

    const int cardimage = 5 + card;
    if (st.historypos > kHistoryLast)
        st.historypos = kHistoryFirstWrap;
    history(cardimage);
    reveal(card);
    if (wins)
        won(sound);
    else
        lost();
}

void Gamble::history(int cardimage)
{
    VexoControls& ui = m_v.ui();
    const int pos = m_v.st().historypos;
    int receiver = pos;
    if (pos >= kHistoryFirstWrap) {
        // The four newer cards move one place left; the oldest button takes the new card at place E.
        receiver = pos - 5;
        for (int place = 1; place <= 5; ++place)
            ui.historypic[(receiver + place - 1) % 5 + 1]->move(twips(kHistoryLefts[place]),
                                                                twips(kHistoryTop));
    }
    ui.historypic[receiver]->setPicture(m_v.imagelistcards().picture(cardimage));
    ui.historypic[receiver]->show();
}

void Gamble::reveal(int card)
{
    PictureBox* holder = m_v.ui().piccardholder;
    for (int i = kFirstPeel; i <= kLastPeel; ++i) {
        holder->setPicture(m_v.imagelistcards().overlay(card, i));
        m_v.yield();
        holder->repaint();
        m_v.pause(kPeelMs);
    }
    holder->setPicture(m_v.imagelistcards().picture(card));
    m_v.yield();
}

void Gamble::won(int sound)
{
    VexoControls& ui = m_v.ui();
    m_v.sounds().play(sound);
    ui.betred->setEnabled(true);
    ui.betblack->setEnabled(true);
    ui.cancelbet->setEnabled(true);
    showStakes();
    slide(ui.gamblewin);
}

void Gamble::lost()
{
    VexoControls& ui = m_v.ui();
    ui.doublebutton->setEnabled(false);
    m_v.sounds().play(106);
    slide(ui.gamblelose);
    ui.lblblackred->hide();
    ui.lblsuit->hide();
    setCaption(ui.risklab, QStringLiteral("No Win  "));
    ui.betred->setEnabled(false);
    ui.betblack->setEnabled(false);
    ui.cancelbet->setEnabled(false);
    m_v.yield();
    ui.pandouble->repaint();
    m_v.pause(kLossMs);
    ui.pandouble->hide();
    m_v.showCredit();
    setCaption(ui.LABWIN, QStringLiteral("No Win"));
    setCaption(ui.lblwin, QStringLiteral(" "));
    giveInputsBack();
}

void Gamble::slide(PictureBox* picture)
{
    picture->show();
    for (int step = 0; step <= kSlideSteps; ++step) {
        const int top = kSlideFrom + (kSlideTo - kSlideFrom) * step / kSlideSteps;
        picture->move(twips(kSlideLeft), twips(top));
        m_v.ui().pandouble->repaint();
        if (step < kSlideSteps)
            m_v.pause(kSlideStepMs);
    }
}

void Gamble::showStakes()
{
    VexoControls& ui = m_v.ui();
    const qint64 amount = m_v.machine().riskamount();
    setCaption(ui.risklab, atRisk(m_v.machine().riskamount()));
    setCaption(ui.lblblackred, QStringLiteral("Black/Red Win = ") + coinText(2 * amount));
    setCaption(ui.lblsuit, QStringLiteral("Suit Win = ") + coinText(4 * amount));
}

} // namespace vexo
