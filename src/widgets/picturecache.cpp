/*
 * Decodes every PNG in a folder and in the named subfolders up front, splitting the work across
 * worker threads, and keeps the images keyed by path. pixmap() converts a cached image, or loads
 * the file directly when its path is not cached.
 */
#include "picturecache.h"

#include <QDirIterator>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace vexo {

PictureCache::PictureCache(const QString& folder, const QStringList& subfolders) : m_folder(folder)
{
    QStringList names;
    QStringList folders = {folder};
    for (const QString& sub : subfolders)
        folders.append(folder + QLatin1Char('/') + sub);
    for (const QString& f : folders)
        for (QDirIterator it(f, {QStringLiteral("*.png")}, QDir::Files); it.hasNext();)
            names.append(it.next());

    // hardware_concurrency() may return 0, which gives one worker; more than 8 is capped.
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    std::vector<std::future<QHash<QString, QImage>>> parts;
    for (int w = 0; w < workers; ++w) {
        // names is captured by reference; every future is collected below before the constructor
        // returns.
        parts.push_back(std::async(std::launch::async, [&names, w, workers] {
            QHash<QString, QImage> decoded;
            // Strided split: with 3 workers, worker 1 takes files 1, 4, 7 and so on.
            for (qsizetype i = w; i < names.size(); i += workers)
                decoded.insert(names[i], QImage(names[i]));
            return decoded;
        }));
    }
    for (auto& part : parts)
        m_images.insert(part.get());
}

QPixmap PictureCache::pixmap(const QString& name) const
{
    // Keys are the full paths the iterator gave, so a picture in a subfolder is named with its
    // subfolder, as "sub/name".
    const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const auto found = m_images.constFind(path);
    return found != m_images.cend() ? QPixmap::fromImage(*found) : QPixmap(path);
}

} // namespace vexo
