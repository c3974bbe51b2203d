/*
 * Runs the double-up game on the gamble panel. doublebutton_MouseDown opens it once the machine
 * agrees to enter a gamble, and tells the watchers the show is paused. Each red, black or suit
 * click goes through bet: the machine accepts the bet, a card is drawn and booked, then the card
 * goes into the history row, is revealed by peeling, and the win or loss picture slides in. A loss
 * or a cancel closes the panel and gives the inputs back, and only then are the watchers told the
 * gamble is over.
 */
#include "gamble.h"

#include "common/machine.h"
#include "common/money.h"
#include "common/ports.h"
#include "common/soundbank.h"
#include "game/durations.h"
#include "game/evententry.h"
#include "game/ladders.h"
#include "game/pacer.h"
#include "game/spinwatcher.h"
#include "game/vexocontrols.h"
#include "widgets/imagelist.h"

namespace vexo {
namespace {

// The picture shown in the card holder when the gamble opens. Suit buttons and drawn cards use
// pictures 5 + suit.
constexpr int kCardBack = 5;
// Overlay frames 10 to 24 of the drawn card, fifteen in all, played in order by reveal.
constexpr int kFirstPeel = 10;
constexpr int kLastPeel = 24;

// The history row: places A to E, twips of the panel.
constexpr int kHistoryLefts[6] = {0, 360, 960, 1560, 2160, 2760};
// The history row starts at place 1 on the first bet and counts up. After place 10 it goes back to
// 6, so places 6 to 10 keep repeating.
constexpr int kHistoryTop = 3960;
constexpr int kHistoryFirstWrap = 6;
constexpr int kHistoryLast = 10;

// The win and loss pictures drop into place in a few painted steps rather than thousands.
constexpr int kSlideLeft = 700;
// slide steps its top from 10 to 4800 in 16 equal parts, for 17 positions with a pause between
// each. Step 8, for example, sits at 10 + 4790 * 8 / 16 = 2405.
constexpr int kSlideFrom = 10;
constexpr int kSlideTo = 4800;
constexpr int kSlideSteps = 16;

Sound suitSound(int suit)
{
    // Index 0 is unused. suit must be 1 to kSuits, which suitbet_Click checks before any suit bet.
    constexpr Sound kSounds[kSuits + 1] = {Sound::none, Sound::hearts, Sound::clubs, Sound::diamonds,
                                           Sound::spades};
    return kSounds[suit];
}

QString atRisk(qint32 amount)
{
    return QStringLiteral("At Risk  ") + coinText(amount);
}

// A bet runs from its press to the end of its card's show.
class BetScope {
public:
    // Its destructor calls endBet on every way out of bet, including after the reveal and slide
    // pauses. The machine therefore counts the bet as running until its show is over.
    explicit BetScope(Machine& machine) : m_machine(machine) {}
    ~BetScope() { m_machine.endBet(); }
    // Copying is deleted so that endBet runs exactly once per accepted bet.
    BetScope(const BetScope&) = delete;
    BetScope& operator=(const BetScope&) = delete;

private:
    Machine& m_machine;
};

} // namespace

Gamble::Gamble(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    GamblePanel& panel = m_p.panel;
    m_connections.on(m_p.bar.doublebutton, &PictureButton::pressed, [this] { doublebutton_MouseDown(); });
    m_connections.on(panel.betred, &CommandButton::clicked, [this] { betred_Click(); });
    m_connections.on(panel.betblack, &CommandButton::clicked, [this] { betblack_Click(); });
    for (int k = 1; k <= kSuits; ++k)
        m_connections.on(panel.suitbet[k], &CommandButton::clicked, [this, k] { suitbet_Click(k); });
    m_connections.on(panel.cancelbet, &CommandButton::clicked, [this] { cancelbet_Click(); });
}

void Gamble::doublebutton_MouseDown()
{
    GamblePanel& panel = m_p.panel;
    ButtonBar& bar = m_p.bar;
    Machine& machine = m_p.machine;

    // Only a win on offer is taken, and never inside a spin's or a bet's yield, nor twice.
    if (!machine.enterGamble())
        return;

    bar.doublebutton->setShown(false);
    m_p.sounds.play(Sound::click);
    panel.piccardholder->setPicture(m_p.cards.picture(kCardBack));
    for (int k = 1; k <= kSuits; ++k)
        panel.suitbet[k]->setPicture(m_p.cards.picture(k + 5));
    m_p.reels.hideHighlightBoxes();
    // The watchers stop their timers here, such as the win count-up and the scatter and wild
    // animations.
    m_p.watchers.showPaused(SpinWatcher::Pause::gamble);
    bar.doublebutton->setEnabled(false);
    bar.coinsin->setEnabled(false);
    panel.betred->setEnabled(true);
    panel.betblack->setEnabled(true);
    panel.cancelbet->setEnabled(true);
    panel.pandouble->show();
    panel.gamblewin->hide();
    panel.gamblelose->hide();
    for (int k = 1; k <= kLineButtons; ++k)
        bar.payline[k]->setEnabled(false);
    for (int k = 1; k <= kBetButtons; ++k) {
        bar.play[k] = false;
        bar.pplay[k]->setEnabled(true);
    }
    // While the gamble is open, the win meter shows the amount at risk instead of the last win.
    m_p.meters.showWin(machine.riskamount());
    panel.lblblackred->show();
    panel.lblsuit->show();
    showStakes();
    m_p.meters.showCredit(machine.record().bank);
    // Lets the panel paint before control goes back to the event loop.
    m_p.pacer.yield();
}

void Gamble::giveInputsBack()
{
    m_p.bar.setBetInputs(true);
    m_p.bar.coinsin->setEnabled(true);
    m_p.pacer.repaintWindow();
    // The watchers are told last, after the bet inputs and coins are enabled again.
    m_p.watchers.showResumed(SpinWatcher::Pause::gamble);
}

void Gamble::cancelbet_Click()
{
    Machine& machine = m_p.machine;

    // Only an open gamble between bets has an amount to take; once taken it is not taken again.
    const qint32 taken = machine.riskamount();
    // The amount is read before takeWin, so the meter shows what was at risk whatever takeWin
    // leaves in the machine.
    if (!machine.takeWin())
        return;

    m_p.panel.pandouble->hide();
    m_p.bar.doublebutton->setEnabled(false);
    m_p.sounds.play(Sound::takeWin);
    m_p.meters.showCredit(machine.record().bank);
    m_p.meters.showWin(taken);
    giveInputsBack();
}

void Gamble::betred_Click()
{
    bet(GambleStake::red, 0);
}

void Gamble::betblack_Click()
{
    bet(GambleStake::black, 0);
}

void Gamble::suitbet_Click(int Index)
{
    if (Index >= 1 && Index <= kSuits)
        bet(GambleStake::suit, Index);
}

void Gamble::bet(GambleStake stake, int suit)
{
    GamblePanel& panel = m_p.panel;
    Machine& machine = m_p.machine;

    // Refused inside a spin or another bet, over a closed panel, and when the win could not be
    // credited in full.
    if (!machine.beginBet(stakeFactor(stake)))
        return;
    // From here on, every return ends the bet.
    const BetScope running(machine);

    m_p.sounds.play(Sound::click);
    panel.gamblewin->hide();
    // The position advances before the draw, so history gets the place of this card.
    ++m_historypos;
    setCaption(panel.risklab, atRisk(machine.riskamount()));
    const int card = m_p.rng.draw(kSuits);
    const bool wins = cardWins(stake, suit, card);
    // Booked as the card is drawn: the show of it changes nothing.
    machine.bookBet(wins);

    // The face picture of the drawn card, the same one its suit button shows.
    const int cardimage = 5 + card;
    if (m_historypos > kHistoryLast)
        m_historypos = kHistoryFirstWrap;
    history(cardimage);
    reveal(card);
    if (!wins)
        lost();
    else if (stake == GambleStake::suit)
        won(suitSound(suit));
    else
        won(stake == GambleStake::red ? Sound::red : Sound::black);
}

void Gamble::history(int cardimage)
{
    GamblePanel& panel = m_p.panel;
    const int pos = m_historypos;
    int receiver = pos;
    // From place 6 on, all five buttons are reused. For place 6 the receiver is button 1: buttons
    // 2 to 5 move to places A to D and button 1 moves to E. For place 7 the receiver is button 2:
    // buttons 3, 4, 5, 1 go to A to D and button 2 goes to E.
    if (pos >= kHistoryFirstWrap) {
        // The four newer cards move one place left; the oldest button takes the new card at place E.
        receiver = pos - 5;
        for (int place = 1; place <= 5; ++place)
            panel.historypic[(receiver + place - 1) % 5 + 1]->move(twips(kHistoryLefts[place]),
                                                                   twips(kHistoryTop));
    }
    panel.historypic[receiver]->setPicture(m_p.cards.picture(cardimage));
    panel.historypic[receiver]->show();
}

void Gamble::reveal(int card)
{
    PictureBox* holder = m_p.panel.piccardholder;
    // Each frame yields first so that input is handled, then repaints, then waits one card frame.
    for (int i = kFirstPeel; i <= kLastPeel; ++i) {
        holder->setPicture(m_p.cards.overlay(card, i));
        m_p.pacer.yield();
        holder->repaint();
        m_p.pacer.pause(pauseMs::cardFrame);
    }
    holder->setPicture(m_p.cards.picture(card));
    m_p.pacer.yield();
}

void Gamble::won(Sound sound)
{
    GamblePanel& panel = m_p.panel;
    m_p.sounds.play(sound);
    // A win keeps the gamble open. All three bet choices come back and the stakes are shown again
    // for the doubled amount.
    panel.betred->setEnabled(true);
    panel.betblack->setEnabled(true);
    panel.cancelbet->setEnabled(true);
    showStakes();
    slide(panel.gamblewin);
}

void Gamble::lost()
{
    GamblePanel& panel = m_p.panel;
    m_p.bar.doublebutton->setEnabled(false);
    m_p.sounds.play(Sound::gambleLost);
    slide(panel.gamblelose);
    panel.lblblackred->hide();
    panel.lblsuit->hide();
    setCaption(panel.risklab, QStringLiteral("No Win  "));
    panel.betred->setEnabled(false);
    panel.betblack->setEnabled(false);
    panel.cancelbet->setEnabled(false);
    // The loss picture and the cleared stakes are painted before the lostBet pause. Without this,
    // the panel would be hidden without ever showing them.
    m_p.pacer.yield();
    panel.pandouble->repaint();
    m_p.pacer.pause(pauseMs::lostBet);
    panel.pandouble->hide();
    m_p.meters.showCredit(m_p.machine.record().bank);
    setCaption(m_p.meters.LABWIN, QStringLiteral("No Win"));
    setCaption(m_p.meters.lblwin, QStringLiteral(" "));
    giveInputsBack();
}

void Gamble::slide(PictureBox* picture)
{
    picture->show();
    for (int step = 0; step <= kSlideSteps; ++step) {
        const int top = kSlideFrom + (kSlideTo - kSlideFrom) * step / kSlideSteps;
        picture->move(twips(kSlideLeft), twips(top));
        m_p.panel.pandouble->repaint();
        // There is no pause after the last step.
        if (step < kSlideSteps)
            m_p.pacer.pause(pauseMs::gambleSlide);
    }
}

void Gamble::showStakes()
{
    GamblePanel& panel = m_p.panel;
    // The amount is widened to 64 bits before it is doubled and quadrupled for the win captions.
    const qint64 amount = m_p.machine.riskamount();
    setCaption(panel.risklab, atRisk(m_p.machine.riskamount()));
    setCaption(panel.lblblackred, QStringLiteral("Black/Red Win = ") + coinText(2 * amount));
    setCaption(panel.lblsuit, QStringLiteral("Suit Win = ") + coinText(4 * amount));
}

} // namespace vexo
