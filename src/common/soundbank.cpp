#include "soundbank.h"

#include "playerrecord.h"
#include "ports.h"

#include <QResource>

namespace vexo {

SoundBank::SoundBank(SoundPort& port, const PlayerRecord& record) : m_port(port), m_record(record) {}

void SoundBank::load()
{
    for (int id : kSoundIds) {
        const QResource wave(QStringLiteral(":/sounds/RESOURCE_ID_%1.wav").arg(id));
        // The images are part of the program: handed over without a copy, they are read only where the
        // sound output converts them.
        if (!wave.isValid())
            m_port.load(id, QByteArray());
        else if (wave.compressionAlgorithm() == QResource::NoCompression)
            m_port.load(id, QByteArray::fromRawData(reinterpret_cast<const char*>(wave.data()), wave.size()));
        else
            m_port.load(id, wave.uncompressedData());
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
