#include "playerrecord.h"

#include "ports.h"

#include <QTextStream>

#include <limits>

namespace vexo {
namespace {

template <typename Int>
bool readNumber(SettingsStore& store, const QString& section, const char* key, Int& variable)
{
    qint64 value = 0;
    if (!parseDecimal(store.read(section, QLatin1String(key)), std::numeric_limits<Int>::min(),
                      std::numeric_limits<Int>::max(), value))
        return false;
    variable = static_cast<Int>(value);
    return true;
}

} // namespace

QString slotSection(const QString& slot)
{
    return QStringLiteral("player") + slot;
}

bool parseDecimal(const QString& text, qint64 min, qint64 max, qint64& value)
{
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int digits = text.size() - start;
    if (digits < 1 || digits > 18)
        return false;
    qint64 magnitude = 0;
    for (int i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        magnitude = magnitude * 10 + (c.unicode() - '0');
    }
    const qint64 result = start ? -magnitude : magnitude;
    if (result < min || result > max)
        return false;
    value = result;
    return true;
}

bool recordRead(SettingsStore& store, const QString& slot, PlayerRecord& record)
{
    const QString section = slotSection(slot);
    bool all = true;
    all &= readNumber(store, section, "howmanyspins", record.howmanyspins);
    all &= readNumber(store, section, "soundonoff", record.soundonoff);
    all &= readNumber(store, section, "machinepay", record.machinepay);
    all &= readNumber(store, section, "winroll", record.winroll);
    all &= readNumber(store, section, "reelspeed", record.reelspeed);
    all &= readNumber(store, section, "amountinvested", record.amountinvested);
    all &= readNumber(store, section, "wager", record.wager);
    all &= readNumber(store, section, "total", record.total);
    all &= readNumber(store, section, "bank", record.bank);
    all &= readNumber(store, section, "games", record.games);
    record.currentplayer = store.read(section, QStringLiteral("currentplayer"));
    return all;
}

bool recordWrite(SettingsStore& store, const QString& slot, const PlayerRecord& record)
{
    const QString section = slotSection(slot);
    const auto number = [&](const char* key, qint64 value) {
        store.write(section, QLatin1String(key), QString::number(value));
    };
    number("howmanyspins", record.howmanyspins);
    number("soundonoff", record.soundonoff);
    number("machinepay", record.machinepay);
    number("winroll", record.winroll);
    number("reelspeed", record.reelspeed);
    number("amountinvested", record.amountinvested);
    number("wager", record.wager);
    number("total", record.total);
    number("bank", record.bank);
    number("games", record.games);
    store.write(section, QStringLiteral("currentplayer"), record.currentplayer);
    if (store.sync())
        return true;
    QTextStream(stderr) << "vavur_vexo: the player record of slot " << slot
                        << " could not be saved; the settings file is not writable\n";
    return false;
}

} // namespace vexo
