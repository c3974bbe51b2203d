#include "soundbank.h"

#include "playerrecord.h"
#include "ports.h"

#include <QFile>

namespace vexo {

SoundBank::SoundBank(SoundPort& port, const PlayerRecord& record) : m_port(port), m_record(record) {}

void SoundBank::load()
{
    for (int id : kSoundIds) {
        QFile file(QStringLiteral(":/sounds/RESOURCE_ID_%1.wav").arg(id));
        m_port.load(id, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
}

void SoundBank::play(Sound sound)
{
    if (m_record.soundOn() && sound != Sound::none)
        m_port.play(static_cast<int>(sound));
}

void SoundBank::playLooped(Sound sound)
{
    if (m_record.soundOn())
        m_port.playLooped(static_cast<int>(sound));
}

void SoundBank::playAlways(Sound sound)
{
    m_port.play(static_cast<int>(sound));
}

void SoundBank::stop()
{
    m_port.stop();
}

} // namespace vexo
