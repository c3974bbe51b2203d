#include "gamble.h"

#include "common/money.h"
#include "game/vexo.h"

#include <limits>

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

// Holds the bet-running state, the game's and the gamble's own, from a bet's press to its end.
class BetScope {
public:
    BetScope(Vexo& v, bool& running) : m_v(v), m_running(running)
    {
        m_running = true;
        m_v.setGambleBetRunning(true);
    }
    ~BetScope()
    {
        m_running = false;
        m_v.setGambleBetRunning(false);
    }
    BetScope(const BetScope&) = delete;
    BetScope& operator=(const BetScope&) = delete;

private:
    Vexo& m_v;
    bool& m_running;
};

} // namespace

Gamble::Gamble(Vexo& vexo) : m_v(vexo) {}

void Gamble::doublebutton_MouseDown()
{
    VexoControls& ui = m_v.ui();
    GameState& st = m_v.st();
    PlayerRecord& rec = m_v.record();

    // Inside a spin's yield the spin would clear the amount at risk once it goes on; an open gamble
    // already holds its amount. Either way the press takes nothing.
    if (!ui.doublebutton->isEnabled() || m_v.spinRunning() || m_betRunning || !ui.pandouble->isHidden())
        return;
    const qint32 amount = st.lastfreespinwin > 0 ? st.lastfreespinwin : st.thiswin;
    qint32 bank = rec.bank;
    if (amount < 0 || !addCoins(bank, -qint64(amount)))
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
    st.riskamount = amount;
    st.lastfreespinwin = 0;
    setCaption(ui.LABWIN, coinText(st.riskamount));
    setCaption(ui.lblwin, dollartext(st.riskamount));
    ui.lblblackred->show();
    ui.lblsuit->show();
    showStakes();
    rec.bank = bank;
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
    GameState& st = m_v.st();
    PlayerRecord& rec = m_v.record();

    // Only an open gamble between bets has an amount to take; once taken it is not taken again.
    if (m_betRunning || ui.pandouble->isHidden())
        return;
    qint32 bank = rec.bank;
    if (!addCoins(bank, st.riskamount))
        return;

    ui.pandouble->hide();
    ui.doublebutton->setEnabled(false);
    rec.bank = bank;
    rec.total = clampToInt32(qint64(rec.total) + st.riskamount - st.thiswin);
    m_v.sounds().play(115);
    m_v.showCredit();
    setCaption(ui.LABWIN, coinText(st.riskamount));
    setCaption(ui.lblwin, dollartext(st.riskamount));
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

    if (m_betRunning || m_v.spinRunning() || ui.pandouble->isHidden())
        return;
    // A win that could not be credited in full is not offered: the bet is refused before it starts.
    const int factor = stake == Stake::suit ? 4 : 2;
    const qint64 winning = qint64(st.riskamount) * factor;
    if (winning + qMax<qint64>(m_v.record().bank, 0) > std::numeric_limits<qint32>::max())
        return;
    const BetScope running(m_v, m_betRunning);

    m_v.sounds().play(130);
    ui.gamblewin->hide();
    ++st.historypos;
    setCaption(ui.risklab, atRisk(st.riskamount));
    const int card = m_v.ports().rng.draw(kSuits);
    const int cardimage = 5 + card;
    if (st.historypos > kHistoryLast)
        st.historypos = kHistoryFirstWrap;
    history(cardimage);
    reveal(card);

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
    if (wins)
        won(factor, sound);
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

void Gamble::won(int factor, int sound)
{
    VexoControls& ui = m_v.ui();
    m_v.sounds().play(sound);
    m_v.st().riskamount *= factor; // checked before the bet began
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
    const qint64 amount = m_v.st().riskamount;
    setCaption(ui.risklab, atRisk(m_v.st().riskamount));
    setCaption(ui.lblblackred, QStringLiteral("Black/Red Win = ") + coinText(2 * amount));
    setCaption(ui.lblsuit, QStringLiteral("Suit Win = ") + coinText(4 * amount));
}

} // namespace vexo
