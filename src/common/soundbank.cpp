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

void SoundBank::play(int id)
{
    if (m_record.soundOn())
        m_port.play(id);
}

void SoundBank::playLooped(int id)
{
    if (m_record.soundOn())
        m_port.playLooped(id);
}

void SoundBank::playAlways(int id)
{
    m_port.play(id);
}

void SoundBank::stop()
{
    m_port.stop();
}

} // namespace vexo
