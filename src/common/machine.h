#pragma once

#include "phase.h"
#include "playerrecord.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <utility>

namespace vexo {

class Rng;
class SettingsStore;

// The payout levels a player can choose, the first one the level of a new player: a result that pays
// more than twice the stake stands only when a draw of 1..level gives 1.
inline constexpr std::array<qint16, 3> kPayoutLevels = {4, 3, 2};

// The slot machine as its rules see it: the current player's record, the stake, the coins on their
// way between the credit and a series or a gamble, and the phase of play.
//
// Every movement of coins is one operation that happens whole or is refused before anything changes.
// The coins the machine holds for the player (the credit, a booked win not yet credited, a series
// total and the amount at risk) never leave the 32-bit range together, so that every later credit of
// them fits: an operation that could break this is refused instead. After every operation that changes
// the credit or a statistic, the record is written through the store as an exit at that moment would
// leave it, so a crash loses at most the spin under way, and a series under way ends with its total so
// far in the credit and its unplayed spins given up.
class Machine {
public:
    explicit Machine(SettingsStore& store);

    // The player.
    const PlayerRecord& record() const { return m_record; }
    const QString& currentslot() const { return m_slot; }
    // Start-up: the stored record of the slot, paying at level 4 and spinning at speed 1 where it says
    // nothing else.
    void open(const QString& slot);
    // A switch of player slot: a fresh record that keeps the sound setting in force, pays at level 4,
    // and takes whatever the slot holds; the speed falls back to 1 where the slot's record does not
    // read or its statistics cannot be shown. Refused while coins are on their way, and when the record
    // left behind cannot be saved.
    bool switchSlot(const QString& slot);
    void rename(const QString& name);
    // The player starts again from nothing: credit and statistics cleared, payout back to level 4.
    bool clearPlayer();
    void setPayout(qint16 machinepay) { m_record.machinepay = machinepay; }
    void setReelSpeed(qint16 reelspeed) { m_record.reelspeed = reelspeed; }
    // A speed below 1 is no speed: it becomes 1 as a slot opens at start-up, before the reels turn and
    // when the options window closes.
    void settleReelSpeed();
    void setSound(qint16 soundonoff) { m_record.soundonoff = soundonoff; }
    void setWinRoll(qint16 winroll) { m_record.winroll = winroll; }

    // Writes the record, settled, to the current slot. A failure is logged (category vavur_vexo.record), with
    // what the store says stood in the way, once until a save succeeds again.
    bool save();
    bool saveFailed() const { return m_saveFailed; }
    // True once, after the first save that failed: the player is to be told.
    bool takeSaveFailureNotice();
    // True once, after a start-up that found the stored records unreadable: the player is to be told.
    bool takeReadFailureNotice() { return std::exchange(m_readFailureToTell, false); }

    // The stake: lines played times the bet per line. It stays as it is through a series, and a spin's
    // stake cannot change once the spin is booked.
    qint16 howmanylines() const { return m_howmanylines; }
    qint16 betperline() const { return m_betperline; }
    qint16 stake() const { return static_cast<qint16>(m_howmanylines * m_betperline); }
    bool setLines(qint16 howmanylines);
    bool setBet(qint16 betperline);

    const Phase& phase() const { return m_phase; }
    bool freespinmode() const { return m_phase.freespinmode(); }
    bool spinRunning() const { return m_phase.spinRunning(); }
    bool betRunning() const { return m_phase.betRunning(); }
    bool gambleOpen() const { return m_phase.gambleOpen(); }
    bool seriesAwaitsCollect() const { return m_phase.seriesAwaitsCollect(); }
    // From an award to the collect of the series total: notes are refused and the secondary windows stay
    // shut.
    bool seriesUnderWay() const { return freespinmode() || seriesAwaitsCollect(); }
    // The one rule that decides whether a press of a bet button may start a spin now.
    bool maySpin() const;
    // The options window can change the player and the stake's record: it opens only over the base game
    // at rest, with no autoplay and no coins still dropping in.
    bool mayOpenOptions(bool autoplayOn, bool coinsDropping) const;

    // Coins and notes. Refused when the credit, with everything on its way to it, or the amount
    // inserted would leave the range.
    bool insert(qint32 coins);
    // Notes are not taken from a series' award until its total is collected; coins still drop in.
    bool takesNotes() const { return !seriesUnderWay(); }

    // A spin, from the press of a bet button to its end; it is free while a series runs.
    bool beginSpin();
    void endSpin();
    // The paid stake is in the credit.
    bool covers() const;
    // What keeps a spin at the stake in force from being booked with whatever it could win credited in
    // full, a paid spin's free-spin series played to its end included: nothing; the win; the amount
    // wagered, which would pass the largest count; or the statistics and credit, at every stake.
    enum class SpinLimit { none, win, wager, everyStake };
    SpinLimit spinLimit() const;
    bool spinFits() const { return spinLimit() == SpinLimit::none; }
    enum class Booking { stands, takenBack, refused };
    // Books a paid spin's stake and win unless payout control takes the result back; a result that
    // pays more than twice the stake stands only when a draw of 1..machinepay gives 1.
    Booking bookPaidSpin(qint32 win, Rng& rng);
    // Books a free spin's win times the multiplier in force after it, under the same payout control;
    // a result taken back resets the multiplier to 1.
    Booking bookFreeSpin(qint32 win, qint16 multiplier, Rng& rng);
    qint32 thiswin() const { return m_thiswin; }
    qint16 wildmultiplier() const { return m_wildmultiplier; }

    // The series of free spins.
    // Three or more specials: the booked win opens the series total, the spins are added.
    void awardSeries(int specialcount);
    // A spin of the series has ended: its win joins the total. True when it was the last one.
    bool countFreeSpin();
    // The total of a finished series goes into the credit and is then on offer to the gamble.
    bool collectSeries();
    // A series whose next spin could not be booked ends at once: its total so far is collected and the
    // spins not played are given up, as at an exit.
    bool giveUpSeries();
    qint16 spinsLeft() const { return static_cast<qint16>(m_freespinstotal - 1 - m_freespinsplayed); }
    qint16 freespinstotal() const { return m_freespinstotal; }
    qint16 freespinsplayed() const { return m_freespinsplayed; }
    qint32 freespinwin() const { return m_freespinwin; }
    qint32 lastfreespinwin() const { return m_lastfreespinwin; }

    // The gamble. It is offered after a win; entering takes the amount on offer out of the credit as
    // the amount at risk.
    void offerGamble();
    void withdrawGambleOffer() { m_gambleOffered = false; }
    bool gambleOffered() const { return m_gambleOffered; }
    // A collected series total, else the last spin's win.
    qint32 gambleAmount() const { return m_lastfreespinwin > 0 ? m_lastfreespinwin : m_thiswin; }
    bool enterGamble();
    // A bet that wins factor times the amount at risk, which must then fit into the credit and the
    // total won in full.
    bool mayBet(int factor) const;
    bool beginBet(int factor);
    // The card is drawn: the amount at risk is multiplied, or lost and the gamble over.
    void bookBet(bool won);
    void endBet();
    // The amount at risk goes into the credit; the total won grows by what the gamble added.
    bool takeWin();
    qint32 riskamount() const { return m_riskamount; }

    // The exit: asked for while a handler is still under way, then run once.
    void askExit();
    // Credits every coin on its way and writes the record.
    void beginExit();
    void endExit();

    // The record as an exit would leave it now: every coin on its way credited.
    PlayerRecord settledRecord() const;
    // credit - amount inserted + amount wagered - total won, of the settled record: no operation
    // changes it but a lost bet, which lowers it by the amount staked on the gamble.
    qint64 balance() const;

private:
    qint64 held() const;
    bool fitsAfter(qint64 heldChange, qint64 totalChange) const;
    bool paidSpinFits(qint16 howmanylines, qint16 betperline) const;
    bool mayChangeStake() const;
    bool mayChangePlayer() const;
    // Payout control: a result that pays more than twice the stake stands only when a draw of
    // 1..machinepay gives 1. A result taken back leaves no win and the multiplier at 1.
    bool takesBack(qint32 win, Rng& rng);
    // A booked win goes into the series total while a series is on, else into the credit.
    void placeUnplacedWin();
    void closeGamble();

    SettingsStore& m_store;
    PlayerRecord m_record;
    QString m_slot = QStringLiteral("1");
    Phase m_phase;

    qint16 m_howmanylines = 0;
    qint16 m_betperline = 0;

    qint32 m_thiswin = 0;
    qint32 m_unplaced = 0; // booked, not yet in the credit or the series total
    bool m_spinBooked = false;
    qint16 m_wildmultiplier = 1;

    qint16 m_freespinstotal = 0;
    qint16 m_freespinsplayed = 0;
    qint32 m_freespinwin = 0;
    qint32 m_lastfreespinwin = 0;

    bool m_gambleOffered = false;
    qint32 m_riskamount = 0;
    qint32 m_gambleStake = 0; // the amount the gamble took out of the credit
    int m_betFactor = 0;

    bool m_saveFailed = false;
    bool m_saveFailureToTell = false;
    bool m_saveFailureTold = false;
    bool m_readFailureToTell = false;
};

} // namespace vexo
