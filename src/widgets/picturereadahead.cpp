/*
 * Reads a list of pictures in order on a worker thread, each into a promise whose future waits in
 * a map by file name until take hands it out, once. The last one made is what inForce returns;
 * after stop, pictures not yet read come as null images.
 */
#include "picturereadahead.h"

#include "picturefile.h"

#include <vector>

namespace vexo {
namespace {

PictureReadAhead* g_inForce = nullptr;

} // namespace

PictureReadAhead::PictureReadAhead(const QStringList& files)
{
    // Every future is taken before the promises move into the worker; a file listed twice keeps
    // the future of its last entry.
    std::vector<std::promise<QImage>> read(files.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        m_pictures.insert_or_assign(files[i], read[i].get_future());
    m_reader = std::jthread([files, read = std::move(read)](const std::stop_token& stopped) mutable {
        for (qsizetype i = 0; i < files.size(); ++i)
            read[i].set_value(stopped.stop_requested() ? QImage() : readPicture(files[i]));
    });
    g_inForce = this;
}

PictureReadAhead::~PictureReadAhead()
{
    stop();
    if (g_inForce == this)
        g_inForce = nullptr;
}

void PictureReadAhead::stop()
{
    if (!m_reader.joinable())
        return;
    m_reader.request_stop();
    m_reader.join();
}

PictureReadAhead* PictureReadAhead::inForce()
{
    return g_inForce;
}

bool PictureReadAhead::take(const QString& file, std::future<QImage>& picture)
{
    const auto read = m_pictures.find(file);
    if (read == m_pictures.end())
        return false;
    picture = std::move(read->second);
    m_pictures.erase(read);
    return true;
}

QStringList PictureReadAhead::dropUntaken()
{
    QStringList untaken;
    for (const auto& [file, picture] : m_pictures)
        untaken.append(file);
    m_pictures.clear();
    return untaken;
}

} // namespace vexo
