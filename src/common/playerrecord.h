#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace vexo {

class SettingsStore;

// A player's record: name, credit, statistics and options.
struct PlayerRecord {
    qint16 howmanyspins = 0;
    qint16 soundonoff = 0; // sounds play only while it is exactly -1
    qint16 machinepay = 0;
    qint16 winroll = 0;
    qint16 reelspeed = 0;
    qint32 amountinvested = 0;
    qint32 wager = 0;
    qint32 total = 0;
    qint32 bank = 0;
    qint32 games = 0;
    QString currentplayer;

    bool soundOn() const { return soundonoff == -1; }
    bool operator==(const PlayerRecord&) const = default;
};

inline constexpr qint16 kTrue = -1;
inline constexpr qint16 kFalse = 0;

// Section "player" + slot number of the settings store.
QString slotSection(const QString& slot);

// Reads the eleven keys of a slot in their fixed order. A number that is missing, malformed or out of
// its variable's range leaves that variable as it was; the name always assigns.
// Returns whether every key was read and converted.
bool recordRead(SettingsStore& store, const QString& slot, PlayerRecord& record);

// The read of a slot switch: as recordRead, and the reel speed falls back to 1 unless the speed and
// every amount after it in the key order read.
void recordReadOnSwitch(SettingsStore& store, const QString& slot, PlayerRecord& record);

// The stored name of a slot; empty for a vacant one.
QString recordName(SettingsStore& store, const QString& slot);

// Writes the eleven keys to the slot's section and puts them on disk; false when the store could not
// keep them.
bool recordWrite(SettingsStore& store, const QString& slot, const PlayerRecord& record);

// Whether the game itself writes to the section: a player slot's, or the notice's.
bool isRecordSection(QStringView section);
// Whether the game itself writes the key to the section: the eleven keys of each of the six player slots,
// and the autoplay notice flag.
bool isRecordKey(QStringView section, QStringView key);

// Strict decimal text: an optional minus and digits, within [min, max].
bool parseDecimal(const QString& text, qint64 min, qint64 max, qint64& value);

// The autoplay notice flag: section "notice", key "autoplay".
inline const QString kNoticeSection = QStringLiteral("notice");
inline const QString kNoticeKey = QStringLiteral("autoplay");

} // namespace vexo
