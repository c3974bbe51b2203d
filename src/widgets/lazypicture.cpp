#include "lazypicture.h"

#include "picturefile.h"

#include <QThreadPool>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace vexo {
namespace {

struct ReadAhead {
    std::mutex mutex;
    std::map<QString, std::future<QImage>> pictures; // read, or being read, and not taken yet
    std::future<void> reader;                        // waited for at the latest when the program ends
};

ReadAhead& readAheads()
{
    static ReadAhead ahead;
    return ahead;
}

// Moves the picture read ahead for the file into the future given.
bool takeReadAhead(const QString& file, std::future<QImage>& picture)
{
    ReadAhead& ahead = readAheads();
    const std::lock_guard lock(ahead.mutex);
    const auto read = ahead.pictures.find(file);
    if (read == ahead.pictures.end())
        return false;
    picture = std::move(read->second);
    ahead.pictures.erase(read);
    return true;
}

} // namespace

void readAhead(const QStringList& files)
{
    ReadAhead& ahead = readAheads();
    std::vector<std::promise<QImage>> read(files.size());
    {
        const std::lock_guard lock(ahead.mutex);
        for (qsizetype i = 0; i < files.size(); ++i)
            ahead.pictures.insert_or_assign(files[i], read[i].get_future());
    }
    ahead.reader = std::async(std::launch::async, [files, read = std::move(read)]() mutable {
        for (qsizetype i = 0; i < files.size(); ++i)
            read[i].set_value(readPicture(files[i]));
    });
}

QStringList dropReadAhead()
{
    ReadAhead& ahead = readAheads();
    const std::lock_guard lock(ahead.mutex);
    QStringList untaken;
    for (const auto& [file, picture] : ahead.pictures)
        untaken.append(file);
    ahead.pictures.clear();
    return untaken;
}

void LazyPicture::set(const QPixmap& picture)
{
    m_picture = picture;
    m_file.clear();
    m_decoding = {};
}

void LazyPicture::setFile(const QString& file)
{
    set(QPixmap());
    m_file = file;
}

void LazyPicture::decodeInBackground(QString file)
{
    // Pictures stored as pixels are copied out of the program on the worker, the others decoded there.
    set(QPixmap());
    if (takeReadAhead(file, m_decoding))
        return;
    auto decoded = std::make_shared<std::promise<QImage>>();
    m_decoding = decoded->get_future();
    QThreadPool::globalInstance()->start([decoded, file] { decoded->set_value(readPicture(file)); });
}

void LazyPicture::decodeFileInBackground()
{
    if (!m_file.isEmpty())
        decodeInBackground(m_file);
}

const QPixmap& LazyPicture::get() const
{
    if (m_decoding.valid()) {
        // The image becomes the pixmap's own, without a copy.
        m_picture = QPixmap::fromImage(m_decoding.get());
    } else if (!m_file.isEmpty()) {
        std::future<QImage> readAlready;
        m_picture =
            QPixmap::fromImage(takeReadAhead(m_file, readAlready) ? readAlready.get() : readPicture(m_file));
        m_file.clear();
    }
    return m_picture;
}

} // namespace vexo
