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
