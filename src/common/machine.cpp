/*
 * Keeps one player's coins in order: the record read from and written to the settings store, the
 * coins on their way (a booked win, a series total, the amount at risk), and the phase that gates
 * each operation. The operations that move coins check the phase and the 32-bit limits first and
 * leave every field as it was when a check fails. A spin goes beginSpin, bookPaidSpin or
 * bookFreeSpin, perhaps awardSeries, then endSpin; a series ends when countFreeSpin returns true
 * and collectSeries runs; a gamble goes enterGamble, then beginBet, bookBet and endBet per card,
 * then takeWin. save writes settledRecord, so the stored credit includes the coins on their way.
 */
#include "machine.h"

#include "multiplier.h"
#include "paytable.h"
#include "ports.h"
#include "statistics.h"

#include <QLoggingCategory>

#include <algorithm>
#include <limits>

namespace vexo {
namespace {

Q_LOGGING_CATEGORY(lcRecord, "vavur_vexo.record")

constexpr qint64 kMost = std::numeric_limits<qint32>::max();
constexpr qint64 kLeast = std::numeric_limits<qint32>::min();
constexpr qint16 kMostCount = std::numeric_limits<qint16>::max();
constexpr qint16 kDefaultPayout = kPayoutLevels[0];

// Sums are taken in 64 bits and then held to the 32-bit range, so an overflow shows before any
// field changes: a credit of 2147483000 plus 1000 gives 2147484000, above kMost, and the operation
// is refused.
bool inRange(qint64 value)
{
    return value >= kLeast && value <= kMost;
}

} // namespace

Machine::Machine(SettingsStore& store) : m_store(store) {}

void Machine::open(const QString& slot)
{
    m_slot = slot;
    recordRead(m_store, m_slot, m_record);
    m_readFailureToTell = m_store.recordsUnread();
    if (m_record.machinepay == 0)
        m_record.machinepay = kDefaultPayout;
    settleReelSpeed();
}

// held() equals the bank only when the unplaced win, the series total and the amount at risk add
// up to 0.
bool Machine::mayChangePlayer() const
{
    // Coins on their way would land with the wrong player, or be cleared with the right one.
    return m_phase.quiet() && m_phase.play == Phase::Play::idle && held() == m_record.bank;
}

bool Machine::switchSlot(const QString& slot)
{
    if (!mayChangePlayer())
        return false;
    // Leaving a record the store did not take would drop that player's credit.
    if (m_saveFailed && !save())
        return false;
    m_gambleOffered = false;
    m_slot = slot;
    // The sound setting survives the fresh record; every other field starts from its default
    // before recordReadOnSwitch fills it from the slot.
    const qint16 sound = m_record.soundonoff;
    m_record = PlayerRecord{};
    m_record.soundonoff = sound;
    m_record.machinepay = kDefaultPayout;
    recordReadOnSwitch(m_store, m_slot, m_record);
    if (m_record.games != 0) {
        const auto captions = statisticsCaptions(m_record, StatsColumn::slotSwitch);
        if (std::any_of(captions.begin(), captions.end(), [](const auto& caption) { return !caption; }))
            m_record.reelspeed = 1;
    }
    return true;
}

void Machine::rename(const QString& name)
{
    m_record.currentplayer = name;
}

void Machine::settleReelSpeed()
{
    if (m_record.reelspeed < 1)
        m_record.reelspeed = 1;
}

bool Machine::clearPlayer()
{
    if (!mayChangePlayer())
        return false;
    m_gambleOffered = false;
    m_record.machinepay = kDefaultPayout;
    m_record.amountinvested = m_record.wager = m_record.total = m_record.bank = m_record.games = 0;
    m_record.howmanyspins = 0;
    save();
    return true;
}

bool Machine::save()
{
    const bool saved = recordWrite(m_store, m_slot, settledRecord());
    // Logs only when saving goes from working to failing: three failed saves in a row log once,
    // and a success in between clears m_saveFailed so the next failure logs again.
    if (!saved && !m_saveFailed) {
        qCWarning(lcRecord, "the player record of slot %s could not be saved; %s", qUtf8Printable(m_slot),
                  qUtf8Printable(m_store.saveObstacle()));
        if (!m_saveFailureTold)
            m_saveFailureToTell = true;
    }
    m_saveFailed = !saved;
    return saved;
}

bool Machine::takeSaveFailureNotice()
{
    if (!m_saveFailureToTell)
        return false;
    m_saveFailureToTell = false;
    m_saveFailureTold = true;
    return true;
}

bool Machine::mayChangeStake() const
{
    // While idle the stake may change between spins and during a spin not yet booked; once booked,
    // the running spin keeps its stake.
    return m_phase.play == Phase::Play::idle && !(m_phase.spinRunning() && m_spinBooked);
}

bool Machine::setLines(qint16 howmanylines)
{
    if (!mayChangeStake())
        return false;
    m_howmanylines = howmanylines;
    return true;
}

bool Machine::setBet(qint16 betperline)
{
    if (!mayChangeStake())
        return false;
    m_betperline = betperline;
    return true;
}

bool Machine::maySpin() const
{
    // Over an open gamble the amount at risk is out of the credit; a finished series' total waits for
    // its collect, which a paid spin would skip.
    return m_phase.quiet() &&
           (m_phase.play == Phase::Play::idle || m_phase.play == Phase::Play::seriesRunning);
}

bool Machine::mayOpenOptions(bool autoplayOn, bool coinsDropping) const
{
    return m_phase.quiet() && m_phase.play == Phase::Play::idle && !autoplayOn && !coinsDropping;
}

qint64 Machine::held() const
{
    return qint64(m_record.bank) + m_unplaced + m_freespinwin + m_riskamount;
}

bool Machine::fitsAfter(qint64 heldChange, qint64 totalChange) const
{
    return inRange(held() + heldChange) && inRange(qint64(m_record.total) + totalChange);
}

bool Machine::insert(qint32 coins)
{
    if (coins <= 0 || m_phase.exit == Phase::Exit::running || m_phase.exit == Phase::Exit::done)
        return false;
    // The amount inserted is a 32-bit statistic too, so it is checked alongside what the machine
    // holds.
    if (!inRange(held() + coins) || !inRange(qint64(m_record.amountinvested) + coins))
        return false;
    m_record.bank += coins;
    m_record.amountinvested += coins;
    save();
    return true;
}

bool Machine::beginSpin()
{
    if (!maySpin())
        return false;
    m_phase.running = Phase::Running::spin;
    // Each spin can be booked once; clearing a paid spin's last series win makes gambleAmount fall
    // back to this spin's win.
    m_spinBooked = false;
    if (!freespinmode())
        m_lastfreespinwin = 0;
    return true;
}

void Machine::endSpin()
{
    if (!m_phase.spinRunning())
        return;
    placeUnplacedWin();
    m_phase.running = Phase::Running::nothing;
}

void Machine::placeUnplacedWin()
{
    if (m_unplaced == 0)
        return;
    if (freespinmode() || seriesAwaitsCollect())
        m_freespinwin += m_unplaced;
    else
        m_record.bank += m_unplaced;
    m_unplaced = 0;
}

bool Machine::covers() const
{
    return stake() <= m_record.bank;
}

Machine::SpinLimit Machine::spinLimit() const
{
    if (freespinmode()) {
        // A free spin costs nothing, so only its largest win times the largest multiplier must fit
        // into what is held and into the total won.
        const qint64 largest = largestSpinWin(m_howmanylines, m_betperline) * kLargestMultiplier;
        return fitsAfter(largest, largest) ? SpinLimit::none : SpinLimit::win;
    }
    if (!paidSpinFits(1, 1))
        return SpinLimit::everyStake;
    if (!inRange(qint64(m_record.wager) + stake()))
        return SpinLimit::wager;
    return paidSpinFits(m_howmanylines, m_betperline) ? SpinLimit::none : SpinLimit::win;
}

bool Machine::paidSpinFits(qint16 howmanylines, qint16 betperline) const
{
    // For 10 lines at 5 per line the stake is 50: the wager and game count must take 50 and 1
    // more, and what is held must take the largest win less 50 plus the longest series it could
    // award.
    const qint64 stake = qint64(howmanylines) * betperline;
    const qint64 largest = largestSpinWin(howmanylines, betperline);
    // The series it could award must be playable to its end: a player who paid for the spin that won it
    // is not to lose its free spins.
    const qint64 series = largest * kLargestMultiplier * kLongestFirstSeries;
    return inRange(qint64(m_record.wager) + stake) && inRange(qint64(m_record.games) + 1) &&
           fitsAfter(largest - stake + series, largest + series);
}

bool Machine::takesBack(qint32 win, Rng& rng)
{
    // The draw is made before the win is looked at, so every booking uses the random source once.
    // At level 4 with a stake of 50, a win of 120 stands only on a draw of 1; a win of 100 stands
    // on any draw.
    const bool drawnOne = rng.draw(m_record.machinepay) == 1;
    if (drawnOne || win <= 2 * stake())
        return false;
    m_thiswin = 0;
    m_wildmultiplier = 1;
    return true;
}

Machine::Booking Machine::bookPaidSpin(qint32 win, Rng& rng)
{
    if (!m_phase.spinRunning() || freespinmode() || m_spinBooked || !covers() || !spinFits() || win < 0 ||
        win > largestSpinWin(m_howmanylines, m_betperline))
        return Booking::refused;
    // A result taken back books nothing: the stake stays in the credit, no game is counted, and
    // m_spinBooked stays false.
    if (takesBack(win, rng))
        return Booking::takenBack;
    m_record.bank -= stake();
    m_record.wager += stake();
    m_record.games += 1;
    m_record.total += win;
    m_thiswin = m_unplaced = win;
    m_wildmultiplier = 1;
    m_spinBooked = true;
    save();
    return Booking::stands;
}

Machine::Booking Machine::bookFreeSpin(qint32 win, qint16 multiplier, Rng& rng)
{
    if (!m_phase.spinRunning() || !freespinmode() || m_spinBooked || !spinFits() || win < 0 ||
        win > largestSpinWin(m_howmanylines, m_betperline) || multiplier < 1 ||
        multiplier > kLargestMultiplier)
        return Booking::refused;
    // The product fits 32 bits because spinFits has checked the largest win times
    // kLargestMultiplier against the range.
    const qint32 multiplied = win * multiplier;
    if (takesBack(multiplied, rng))
        return Booking::takenBack;
    m_record.total += multiplied;
    m_thiswin = m_unplaced = multiplied;
    m_wildmultiplier = multiplier;
    m_spinBooked = true;
    save();
    return Booking::stands;
}

void Machine::awardSeries(int specialcount)
{
    const int spins = freespinAward(specialcount);
    if (!m_spinBooked || spins == 0)
        return;
    // The phase changes before the win is placed, so placeUnplacedWin puts the booked win into the
    // series total.
    m_phase.play = Phase::Play::seriesRunning;
    placeUnplacedWin();
    // A count of awards, not of coins: it stops at its limit.
    if (m_record.howmanyspins < kMostCount)
        ++m_record.howmanyspins;
    m_freespinstotal = static_cast<qint16>(std::min<int>(kMostCount, m_freespinstotal + spins));
    save();
}

bool Machine::countFreeSpin()
{
    if (!freespinmode())
        return false;
    placeUnplacedWin();
    ++m_freespinsplayed;
    // With 10 spins awarded, the tenth call brings the count to 10 and ends the series; the nine
    // before return false.
    if (m_freespinsplayed < m_freespinstotal)
        return false;
    m_phase.play = Phase::Play::seriesAwaitsCollect;
    return true;
}

bool Machine::collectSeries()
{
    if (!seriesAwaitsCollect())
        return false;
    m_record.bank += m_freespinwin;
    m_lastfreespinwin = m_freespinwin;
    m_freespinwin = 0;
    m_freespinsplayed = m_freespinstotal = 0;
    m_phase.play = Phase::Play::idle;
    save();
    return true;
}

bool Machine::giveUpSeries()
{
    if (!freespinmode() || m_unplaced != 0)
        return false;
    // Passing through the awaiting-collect phase lets collectSeries credit the total by its usual
    // path.
    m_phase.play = Phase::Play::seriesAwaitsCollect;
    return collectSeries();
}

void Machine::offerGamble()
{
    if (m_phase.play == Phase::Play::idle && gambleAmount() > 0)
        m_gambleOffered = true;
}

bool Machine::enterGamble()
{
    if (!m_phase.quiet() || m_phase.play != Phase::Play::idle || !m_gambleOffered)
        return false;
    const qint32 amount = gambleAmount();
    if (amount <= 0 || amount > m_record.bank)
        return false;
    m_record.bank -= amount;
    // The stake is kept beside the growing amount at risk so that a take adds only the gain to the
    // total won.
    m_riskamount = m_gambleStake = amount;
    m_lastfreespinwin = 0;
    m_gambleOffered = false;
    m_phase.play = Phase::Play::gambleOpen;
    return true;
}

bool Machine::mayBet(int factor) const
{
    if (!m_phase.quiet() || !gambleOpen() || (factor != 2 && factor != 4))
        return false;
    // With 100 at risk, a gamble stake of 100 and factor 4, a win would hold 300 more and add 300
    // to the total won.
    const qint64 winning = qint64(m_riskamount) * factor;
    // What a take would later credit and add to the total won must fit now.
    return fitsAfter(winning - m_riskamount, winning - m_gambleStake);
}

bool Machine::beginBet(int factor)
{
    if (!mayBet(factor))
        return false;
    m_phase.running = Phase::Running::gambleBet;
    m_betFactor = factor;
    return true;
}

void Machine::bookBet(bool won)
{
    if (!m_phase.betRunning() || !gambleOpen())
        return;
    if (won)
        m_riskamount *= m_betFactor;
    else
        closeGamble();
    save();
}

void Machine::endBet()
{
    if (m_phase.betRunning())
        m_phase.running = Phase::Running::nothing;
}

bool Machine::takeWin()
{
    if (!gambleOpen() || m_phase.running != Phase::Running::nothing)
        return false;
    m_record.bank += m_riskamount;
    m_record.total += m_riskamount - m_gambleStake;
    closeGamble();
    save();
    return true;
}

void Machine::closeGamble()
{
    m_riskamount = m_gambleStake = 0;
    m_phase.play = Phase::Play::idle;
}

void Machine::askExit()
{
    if (m_phase.exit == Phase::Exit::none)
        m_phase.exit = Phase::Exit::asked;
}

void Machine::beginExit()
{
    m_phase.exit = Phase::Exit::running;
    // The record is settled before the amounts on their way are cleared; in the other order they
    // would be lost rather than credited.
    m_record = settledRecord();
    m_unplaced = m_freespinwin = m_riskamount = m_gambleStake = 0;
    m_freespinsplayed = m_freespinstotal = 0;
    m_phase.play = Phase::Play::idle;
    save();
}

void Machine::endExit()
{
    m_phase.exit = Phase::Exit::done;
}

PlayerRecord Machine::settledRecord() const
{
    PlayerRecord settled = m_record;
    settled.bank = static_cast<qint32>(held());
    // The gamble's gain so far counts as won: 400 at risk on a stake of 100 adds 300; an amount at
    // risk not yet bet adds nothing.
    settled.total += m_riskamount - m_gambleStake;
    return settled;
}

qint64 Machine::balance() const
{
    const PlayerRecord r = settledRecord();
    // Credit 80, inserted 100, wagered 50, won 30 gives 80 - 100 + 50 - 30 = 0.
    return qint64(r.bank) - r.amountinvested + r.wager - r.total;
}

} // namespace vexo
