#include "imagelist.h"

#include <QBitmap>
#include <QPainter>

namespace vexo {

ImageList::ImageList(const QString& folder, int count, QColor mask)
    : m_folder(folder), m_count(count), m_pictures(count), m_mask(mask)
{
}

QPixmap ImageList::picture(int index) const
{
    if (index < 1 || index > m_count)
        return {};
    QPixmap& picture = m_pictures[index - 1];
    if (picture.isNull())
        picture.load(QStringLiteral("%1/%2.png").arg(m_folder).arg(index, 2, 10, QLatin1Char('0')));
    return picture;
}

QPixmap ImageList::overlay(int under, int over) const
{
    const quint32 key = quint32(under) << 16 | quint32(over & 0xffff);
    if (const auto found = m_overlays.constFind(key); found != m_overlays.cend())
        return *found;
    QPixmap composite = picture(under);
    const QPixmap top = picture(over);
    if (composite.isNull() || top.isNull())
        return composite;
    QPixmap figure = top;
    figure.setMask(top.createMaskFromColor(m_mask, Qt::MaskInColor));
    QPainter painter(&composite);
    painter.drawPixmap(0, 0, figure);
    painter.end();
    m_overlays.insert(key, composite);
    return composite;
}

} // namespace vexo
