#include "resourcepages.h"

#include <QDirIterator>
#include <QResource>

#include <algorithm>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace vexo {

void letGoOfPages(const uchar* bytes, qint64 size)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(bytes) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(bytes) + quintptr(size)) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

void letGoOfResources(const QString& folder)
{
    std::vector<std::pair<const uchar*, const uchar*>> files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        if (const QResource file(it.next()); file.compressionAlgorithm() == QResource::NoCompression)
            files.emplace_back(file.data(), file.data() + file.size());
    // Files stored one after the other share the page where one ends and the next begins: their bytes,
    // with the size stored before each, are let go together.
    std::sort(files.begin(), files.end());
    constexpr qint64 kSizeBefore = sizeof(quint32);
    for (size_t first = 0, next = 0; first < files.size(); first = next) {
        const uchar* end = files[first].second;
        for (next = first + 1; next < files.size() && files[next].first - end <= kSizeBefore; ++next)
            end = std::max(end, files[next].second);
        letGoOfPages(files[first].first, end - files[first].first);
    }
}

} // namespace vexo
