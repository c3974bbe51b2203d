/*
 * Holds a numbered series of picture files, each in a LazyPicture, with masked copies made from
 * them when needed. picture() decodes lazily or collects a background decode, figure() cuts the
 * mask colour out of a picture once and keeps it, and overlay() draws one figure over another
 * picture, keeping only the latest pair.
 */
#include "imagelist.h"

#include <QBitmap>
#include <QPainter>

#include <algorithm>

namespace vexo {

ImageList::ImageList(const QString& folder, int count, QColor mask)
    : m_folder(folder), m_count(count), m_pictures(count), m_mask(mask), m_figures(count)
{
}

QString ImageList::file(const QString& folder, int index)
{
    // Two digits at least: folder ":/x", index 7 gives ":/x/07.png"; index 123 gives
    // ":/x/123.png".
    return QStringLiteral("%1/%2.png").arg(folder).arg(index, 2, 10, QLatin1Char('0'));
}

QStringList ImageList::files(const QString& folder, int first, int last)
{
    QStringList files;
    for (int index = first; index <= last; ++index)
        files.append(file(folder, index));
    return files;
}

void ImageList::decodeInBackground(int first, int last)
{
    // The range is clamped to 1..count, so out-of-range ends are ignored.
    for (int index = std::max(first, 1); index <= std::min(last, m_count); ++index)
        m_pictures[index - 1].decodeInBackground(file(index));
}

QPixmap ImageList::picture(int index) const
{
    if (index < 1 || index > m_count)
        return {};
    LazyPicture& picture = m_pictures[index - 1];
    if (picture.get().isNull())
        picture.setFile(file(index));
    return picture.get();
}

QPixmap ImageList::figure(int index) const
{
    QPixmap& figure = m_figures[index - 1];
    if (figure.isNull()) {
        const QPixmap top = picture(index);
        figure = top;
        figure.setMask(top.createMaskFromColor(m_mask, Qt::MaskInColor));
    }
    return figure;
}

QPixmap ImageList::overlay(int under, int over) const
{
    // Under in the high 16 bits, over in the low: under 3, over 5 gives 0x00030005.
    const quint32 key = quint32(under) << 16 | quint32(over & 0xffff);
    // The null check keeps the initial key 0, which equals overlay(0, 0), from returning an empty
    // picture.
    if (key == m_overlayKey && !m_overlay.isNull())
        return m_overlay;
    QPixmap composite = picture(under);
    // With either picture missing, the under picture is returned as it is and nothing is cached.
    if (composite.isNull() || picture(over).isNull())
        return composite;
    QPainter painter(&composite);
    painter.drawPixmap(0, 0, figure(over));
    painter.end();
    m_overlayKey = key;
    m_overlay = composite;
    return composite;
}

} // namespace vexo
