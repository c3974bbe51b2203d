#pragma once

// The sounds by name in test output, so that a failed comparison says which sounds it compared.

#include "common/vocabulary.h"

#include <QByteArray>
#include <QMetaType>

#include <utility>

namespace vexo {

// Every name a sound goes by; 115 and 116 serve two roles each.
inline constexpr std::pair<Sound, const char*> kSoundNames[] = {
    {Sound::none, "none"},
    {Sound::bet, "bet"},
    {Sound::coinDropped, "coinDropped"},
    {Sound::noCredit, "noCredit"},
    {Sound::reelStop, "reelStop"},
    {Sound::smallestWin, "smallestWin"},
    {Sound::gambleLost, "gambleLost"},
    {specialStop(1), "specialStop(1)"},
    {specialStop(2), "specialStop(2)"},
    {specialStop(3), "specialStop(3)"},
    {specialStop(4), "specialStop(4)"},
    {specialStop(5), "specialStop(5)"},
    {Sound::win112, "win112"},
    {Sound::hearts, "hearts"},
    {Sound::red, "red"},
    {Sound::spades, "spades"},
    {Sound::takeWin, "takeWin"},
    {Sound::black, "black"},
    {Sound::startUp, "startUp"},
    {Sound::clubs, "clubs"},
    {Sound::win118, "win118"},
    {Sound::seriesCollected, "seriesCollected"},
    {Sound::diamonds, "diamonds"},
    {Sound::seriesAwarded, "seriesAwarded"},
    {Sound::win122, "win122"},
    {Sound::win123, "win123"},
    {Sound::seriesCompleted, "seriesCompleted"},
    {Sound::biggestWin, "biggestWin"},
    {Sound::freeSpinMusic, "freeSpinMusic"},
    {Sound::menuClick, "menuClick"},
    {Sound::click, "click"},
};

// "Sound::noCredit (103)", "Sound::spades/takeWin (115)", or "Sound(124)" for an id without a name.
inline QByteArray soundName(Sound sound)
{
    QByteArray names;
    for (const auto& [named, name] : kSoundNames)
        if (named == sound)
            names += (names.isEmpty() ? "Sound::" : "/") + QByteArray(name);
    const QByteArray id = QByteArray::number(static_cast<int>(sound));
    return names.isEmpty() ? "Sound(" + id + ')' : names + " (" + id + ')';
}

// QTest finds this by the argument's namespace, and frees the text.
inline char* toString(Sound sound)
{
    return qstrdup(soundName(sound).constData());
}

} // namespace vexo

Q_DECLARE_METATYPE(vexo::Sound)
