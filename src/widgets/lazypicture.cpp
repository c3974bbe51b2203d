/*
 * Keeps a picture as a pixmap, as a file still to read, or as a future image from a worker; get()
 * turns whatever is pending into the pixmap on its first call and then returns that pixmap. set(),
 * setFile() and decodeInBackground() each first wait out any decode under way, so no worker
 * outlives the object.
 */
#include "lazypicture.h"

#include "picturefile.h"
#include "picturereadahead.h"

#include <QThreadPool>

#include <memory>

namespace vexo {

LazyPicture::~LazyPicture()
{
    letGoOfDecoding();
}

void LazyPicture::set(const QPixmap& picture)
{
    letGoOfDecoding();
    m_picture = picture;
    m_file.clear();
}

void LazyPicture::letGoOfDecoding()
{
    if (m_decoding.valid())
        m_decoding.wait();
    // Reset so that valid() is false and get() no longer looks for a decode.
    m_decoding = {};
}

void LazyPicture::setFile(const QString& file)
{
    set(QPixmap());
    // After set(), which clears the file name.
    m_file = file;
}

void LazyPicture::decodeInBackground(QString file)
{
    // Pictures stored as pixels are copied out of the program on the worker, the others decoded there.
    set(QPixmap());
    if (PictureReadAhead* ahead = PictureReadAhead::inForce(); ahead && ahead->take(file, m_decoding))
        return;
    // The promise sits behind a shared pointer because the pool's task must be copyable and a
    // promise is move-only.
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
    // get() on the future leaves it invalid, so the next call returns the stored pixmap.
    if (m_decoding.valid()) {
        // The image becomes the pixmap's own, without a copy.
        m_picture = QPixmap::fromImage(m_decoding.get());
    } else if (!m_file.isEmpty()) {
        std::future<QImage> readAlready;
        PictureReadAhead* ahead = PictureReadAhead::inForce();
        m_picture = QPixmap::fromImage(ahead && ahead->take(m_file, readAlready) ? readAlready.get()
                                                                                 : readPicture(m_file));
        // Cleared so the file is read only once.
        m_file.clear();
    }
    return m_picture;
}

} // namespace vexo
