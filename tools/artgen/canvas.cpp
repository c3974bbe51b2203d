/*
 * Holds the helpers that every asset family shares. Output joins relative paths under its root and
 * writes PNGs, and it ends the whole run if a write fails. canvas and Painter give every picture
 * the same premultiplied ARGB surface and an antialiased painter. The font, text, colour and shape
 * helpers keep no state of their own; each one that changes the painter's pen, brush, font or
 * transform restores it before returning. keyOnWhite and swirl leave their source alone and build
 * a new image.
 */
#include "canvas.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QtMath>

#include <cstdio>
#include <cstdlib>

namespace artgen {

QString Output::path(const QString& relativePath) const
{
    // The path is joined with a plain '/', with no normalisation, so relativePath may contain
    // subfolders.
    return m_root + QLatin1Char('/') + relativePath;
}

void Output::save(const QImage& image, const QString& relativePath) const
{
    const QString file = path(relativePath);
    // The folders are created before each write, so callers can save into pictures/linepics/ and
    // other subfolders without creating them first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Best compression keeps the committed pictures small; PNG carries no time stamp, so runs repeat.
    if (!image.save(file, "PNG", 0)) {
        // A failed write prints the path and exits with status 1, so the run stops at the first
        // error.
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
}

QImage canvas(int w, int h, const QColor& fill)
{
    // The premultiplied ARGB format is the one QPainter draws into fastest, and it keeps
    // transparency for the pictures that need it.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

Painter::Painter(QImage* image) : QPainter(image)
{
    // These hints apply to everything drawn through a Painter, so every asset gets smooth edges,
    // text and scaled images.
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont font(const QString& family, qreal pixelSize, bool bold, bool italic)
{
    QFont f(family);
    // The pixel size is rounded and never drops below 1; for example, 0.3 becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont fitFont(const QString& family, const QString& text, const QSizeF& box, qreal maxPx, bool bold,
              bool italic)
{
    // The font shrinks in 1-pixel steps from maxPx and returns the first size whose text fits both
    // width and height. With maxPx 15 and a fit at 12, it tries 15, 14, 13 and 12. Below 7 pixels
    // it stops searching and returns size 6 even if that overflows.
    for (qreal px = maxPx; px > 6; px -= 1) {
        QFont f = font(family, px, bold, italic);
        QFontMetricsF fm(f);
        // The 10000-pixel box and the lack of a wrap flag measure the text unwrapped, so only
        // explicit line breaks add height.
        const QRectF r = fm.boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text);
        if (r.width() <= box.width() && r.height() <= box.height())
            return f;
    }
    return font(family, 6, bold, italic);
}

void outlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& f, const QBrush& fill,
                  const QColor& rim, qreal rimWidth)
{
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    // The path is centred on its own ink bounds, not on a baseline, so the glyphs sit optically
    // centred in the box.
    path.translate(box.center() - b.center());
    p.save();
    if (rimWidth > 0) {
        // The stroke is twice the rim width and is drawn before the fill. The fill then covers its
        // inner half, which leaves a rim of rimWidth outside the glyph edges.
        p.setPen(QPen(rim, rimWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void shadowText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& f,
                const QColor& fill, const QColor& shadow, QPointF offset)
{
    p.save();
    p.setFont(f);
    p.setPen(shadow);
    // The shadow is drawn first, at the offset, so the fill text lies over it.
    p.drawText(box.translated(offset), flags, text);
    p.setPen(fill);
    p.drawText(box, flags, text);
    p.restore();
}

void emoji(QPainter& p, const QString& glyph, const QRectF& box)
{
    // Colour glyphs come as fixed bitmaps: draw once large, then scale the picture into the box.
    QImage big = canvas(160, 160);
    {
        Painter q(&big);
        q.setFont(font(kEmoji, 109, false));
        q.drawText(QRectF(0, 0, 160, 160), Qt::AlignCenter, glyph);
    }
    // Trim to the glyph's own extent so that the box is filled.
    int left = big.width(), right = -1, top = big.height(), bottom = -1;
    // The threshold of 8 ignores faint antialiasing fringes, so the trim follows the visible
    // glyph.
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (qAlpha(big.pixel(x, y)) > 8) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    // If no pixel passes the threshold, right stays −1 and nothing is drawn.
    if (right < left)
        return;
    // The extents are inclusive, so width and height each add 1.
    const QImage glyphImage = big.copy(left, top, right - left + 1, bottom - top + 1);
    QSizeF s = glyphImage.size();
    // The glyph scales to the largest size that keeps its aspect ratio inside the box and is
    // centred there.
    s.scale(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center() - QPointF(s.width() / 2, s.height() / 2), s);
    p.drawImage(target, glyphImage);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Each channel, alpha included, moves linearly from a to b and is rounded and clamped. Mixing
    // (200, 20, 40) 25% toward white gives (214, 79, 94).
    auto m = [t](int x, int y) { return qBound(0, qRound(x + (y - x) * t), 255); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

QColor darker(const QColor& c, double factor)
{
    // factor is the share of the colour that remains. darker(c, 0.55) mixes 45% toward black, so a
    // channel of 200 becomes 110; alpha is unchanged because the black shares c's alpha.
    return mix(c, QColor(0, 0, 0, c.alpha()), 1.0 - factor);
}

void slab(QPainter& p, const QRectF& r, qreal radius, const QColor& base, const QColor& rim, qreal rimWidth)
{
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, mix(base, Qt::white, 0.35));
    g.setColorAt(0.5, base);
    g.setColorAt(1, darker(base, 0.6));
    p.setPen(QPen(rim, rimWidth));
    p.setBrush(g);
    const qreal inset = rimWidth / 2;
    // The inset of half the rim width keeps the stroke inside r.
    p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), radius, radius);
    // A soft gloss across the upper half.
    QRectF gloss = r.adjusted(rimWidth + 2, rimWidth + 1, -rimWidth - 2, -r.height() * 0.52);
    QLinearGradient gg(gloss.topLeft(), gloss.bottomLeft());
    gg.setColorAt(0, QColor(255, 255, 255, 110));
    gg.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gg);
    p.drawRoundedRect(gloss, qMax<qreal>(0, radius - 2), qMax<qreal>(0, radius - 2));
    p.restore();
}

void chromeFrame(QPainter& p, const QRectF& r, qreal radius, qreal width)
{
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(250, 250, 252));
    g.setColorAt(0.3, QColor(150, 156, 166));
    g.setColorAt(0.5, QColor(235, 238, 242));
    g.setColorAt(0.72, QColor(110, 116, 126));
    g.setColorAt(1.0, QColor(215, 220, 228));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(g), width));
    // The pen is centred on a rectangle inset by half its width, so the whole band lies inside r.
    p.drawRoundedRect(r.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, radius);
    p.setPen(QPen(QColor(40, 40, 48), 1));
    // A 1-pixel dark line at the outer edge, with a radius grown by width / 4 so that it follows
    // the outside of the band's curve.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius + width / 4, radius + width / 4);
    p.restore();
}

void flower(QPainter& p, QPointF centre, qreal radius, int petals, const QColor& petal, const QColor& heart,
            qreal turn)
{
    p.save();
    p.translate(centre);
    p.rotate(turn);
    p.setPen(QPen(darker(petal, 0.55), qMax<qreal>(0.8, radius / 14)));
    p.setBrush(petal);
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.rotate(360.0 * i / petals);
        // In local coordinates each petal runs from −radius to −0.22 radius, out from the heart,
        // and the rotation spreads the petals evenly.
        p.drawEllipse(QRectF(-radius * 0.28, -radius, radius * 0.56, radius * 0.78));
        p.restore();
    }
    p.setBrush(heart);
    p.setPen(QPen(darker(heart, 0.6), qMax<qreal>(0.8, radius / 14)));
    p.drawEllipse(QPointF(0, 0), radius * 0.3, radius * 0.3);
    p.restore();
}

QPainterPath starburst(QPointF centre, qreal outer, qreal inner, int points, qreal turn)
{
    QPainterPath path;
    // The path has 2 × points corners that alternate between outer and inner radius. It starts
    // straight up, turned by turn degrees; with 4 points each step is 45 degrees.
    for (int i = 0; i < points * 2; ++i) {
        const qreal a = qDegreesToRadians(turn) + M_PI * i / points - M_PI / 2;
        const qreal r = (i % 2) ? inner : outer;
        const QPointF pt = centre + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath suitPath(int suit, const QRectF& box)
{
    // Drawn in a unit square, then stretched to the box.
    QPainterPath u;
    // Winding fill keeps overlapping pieces, such as the lobes, centre and stem, solid where they
    // cross.
    u.setFillRule(Qt::WindingFill);
    auto heart = [&u](bool down) {
        // down keeps the heart's point at the bottom (y = 1); false mirrors the heart vertically.
        auto pt = [down](qreal x, qreal y) { return QPointF(x, down ? y : 1 - y); };
        u.moveTo(pt(0.5, 1.0));
        u.cubicTo(pt(0.15, 0.72), pt(0.0, 0.52), pt(0.0, 0.3));
        u.cubicTo(pt(0.0, 0.1), pt(0.14, 0.0), pt(0.28, 0.0));
        u.cubicTo(pt(0.4, 0.0), pt(0.48, 0.08), pt(0.5, 0.2));
        u.cubicTo(pt(0.52, 0.08), pt(0.6, 0.0), pt(0.72, 0.0));
        u.cubicTo(pt(0.86, 0.0), pt(1.0, 0.1), pt(1.0, 0.3));
        u.cubicTo(pt(1.0, 0.52), pt(0.85, 0.72), pt(0.5, 1.0));
        u.closeSubpath();
    };
    auto stem = [&u]() {
        u.moveTo(0.5, 0.55);
        u.quadTo(0.52, 0.9, 0.72, 1.0);
        u.lineTo(0.28, 1.0);
        u.quadTo(0.48, 0.9, 0.5, 0.55);
        u.closeSubpath();
    };
    switch (suit) {
    // Suit 1 is the heart, 2 the three-lobed shape, 3 the four-curve diamond, and any other value
    // falls to the default shape.
    case 1: heart(true); break;
    case 2:
        u.addEllipse(QPointF(0.5, 0.26), 0.23, 0.23);
        u.addEllipse(QPointF(0.25, 0.56), 0.23, 0.23);
        u.addEllipse(QPointF(0.75, 0.56), 0.23, 0.23);
        u.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
        stem();
        break;
    case 3:
        u.moveTo(0.5, 0.0);
        u.quadTo(0.68, 0.28, 0.9, 0.5);
        u.quadTo(0.68, 0.72, 0.5, 1.0);
        u.quadTo(0.32, 0.72, 0.1, 0.5);
        u.quadTo(0.32, 0.28, 0.5, 0.0);
        u.closeSubpath();
        break;
    default: {
        heart(false);
        QTransform squeeze;
        squeeze.scale(1, 0.8);
        // The mirrored heart is squeezed to 80% of its height to leave room for the stem, and
        // winding fill is set again on the mapped path before the stem is added.
        u = squeeze.map(u);
        u.setFillRule(Qt::WindingFill);
        stem();
        break;
    }
    }
    QTransform t;
    t.translate(box.left(), box.top());
    // Stretches the unit square to the box, so a non-square box distorts the suit.
    t.scale(box.width(), box.height());
    return t.map(u);
}

bool isRedSuit(int suit)
{
    // Only suits 1 and 3 are red; every other value counts as black.
    return suit == 1 || suit == 3;
}

QImage keyOnWhite(const QImage& figure)
{
    // Converting to unpremultiplied ARGB32 gives the true colour of partly transparent pixels
    // before alpha is dropped.
    const QImage src = figure.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            QRgb c = in[x];
            // Pixels under half opacity become pure white ground.
            if (qAlpha(c) < 128) {
                o[x] = qRgb(255, 255, 255);
                continue;
            }
            c = qRgb(qRed(c), qGreen(c), qBlue(c));
            // Opaque pure white is nudged to 254, so pure white appears only where the figure is
            // absent.
            o[x] = c == qRgb(255, 255, 255) ? qRgb(254, 254, 254) : c;
        }
    }
    return out;
}

QImage swirl(const QImage& src, double turns)
{
    const QImage in = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    const double cx = (in.width() - 1) / 2.0, cy = (in.height() - 1) / 2.0;
    // The swirl covers the largest circle that fits the image; pixels at or beyond its radius are
    // copied unchanged.
    const double radius = qMin(in.width(), in.height()) / 2.0;
    auto sample = [&in](double x, double y) -> QRgb {
        // The coordinates are clamped to 1.001 short of the last pixel, so x0 + 1 and y0 + 1
        // always stay inside the image.
        x = qBound(0.0, x, in.width() - 1.001);
        y = qBound(0.0, y, in.height() - 1.001);
        const int x0 = int(x), y0 = int(y);
        const double fx = x - x0, fy = y - y0;
        const QRgb a = in.pixel(x0, y0), b = in.pixel(x0 + 1, y0), c = in.pixel(x0, y0 + 1),
                   d = in.pixel(x0 + 1, y0 + 1);
        // Bilinear blend of the four neighbours, one channel at a time, rounded and clamped to 0
        // to 255.
        auto ch = [&](int (*get)(QRgb)) {
            const double top = get(a) * (1 - fx) + get(b) * fx;
            const double bot = get(c) * (1 - fx) + get(d) * fx;
            return qBound(0, int(top * (1 - fy) + bot * fy + 0.5), 255);
        };
        return qRgba(ch(qRed), ch(qGreen), ch(qBlue), ch(qAlpha));
    };
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r >= radius) {
                out.setPixel(x, y, in.pixel(x, y));
                continue;
            }
            const double k = 1.0 - r / radius;
            // The twist angle grows with the square of the distance in from the rim. At the centre
            // it is a full turns × 360 degrees; with turns = 1, a pixel halfway out gets 2π ×
            // 0.25, which is 90 degrees.
            const double a = turns * 2 * M_PI * k * k;
            const double ca = std::cos(a), sa = std::sin(a);
            // Each output pixel is read from the rotated source position, so no gaps appear in the
            // output.
            out.setPixel(x, y, sample(cx + dx * ca - dy * sa, cy + dx * sa + dy * ca));
        }
    return out;
}

} // namespace artgen
