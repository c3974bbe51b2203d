#pragma once

// Drawing helpers shared by every picture of the generator.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace artgen {

inline const QString kSans = QStringLiteral("Liberation Sans");
inline const QString kSerif = QStringLiteral("Liberation Serif");
inline const QString kComic = QStringLiteral("Comic Neue");
inline const QString kEmoji = QStringLiteral("Noto Color Emoji");

// Writes pictures below one root folder, creating folders as needed; a failed write ends the run.
class Output {
public:
    explicit Output(QString root) : m_root(std::move(root)) {}
    void save(const QImage& image, const QString& relativePath) const;
    QString path(const QString& relativePath) const;

private:
    QString m_root;
};

QImage canvas(int w, int h, const QColor& fill = Qt::transparent);

// A painter with antialiasing for shapes, text and scaled pictures.
class Painter : public QPainter {
public:
    explicit Painter(QImage* image);
};

QFont font(const QString& family, qreal pixelSize, bool bold = true, bool italic = false);

// The largest pixel size (down from maxPx) at which text fits the box.
QFont fitFont(const QString& family, const QString& text, const QSizeF& box, qreal maxPx, bool bold = true,
              bool italic = false);

// Text as an outline path, centred in the box: for large lettering with a rim.
void outlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& f, const QBrush& fill,
                  const QColor& rim, qreal rimWidth);

// Hinted text with a drop shadow: stays crisp at button sizes.
void shadowText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& f,
                const QColor& fill, const QColor& shadow, QPointF offset = {1, 1});

// A colour emoji glyph scaled to fit the box, centred.
void emoji(QPainter& p, const QString& glyph, const QRectF& box);

QColor mix(const QColor& a, const QColor& b, double t);
QColor darker(const QColor& c, double factor);

// A rounded slab lit from above: the body of buttons, tiles and panels.
void slab(QPainter& p, const QRectF& r, qreal radius, const QColor& base, const QColor& rim,
          qreal rimWidth = 1.5);

// A polished metal rim around a rounded rectangle.
void chromeFrame(QPainter& p, const QRectF& r, qreal radius, qreal width);

void flower(QPainter& p, QPointF centre, qreal radius, int petals, const QColor& petal, const QColor& heart,
            qreal turn = 0);

// A star-burst outline with the given number of points.
QPainterPath starburst(QPointF centre, qreal outer, qreal inner, int points, qreal turn = 0);

// The outline of a card suit (1 Hearts, 2 Clubs, 3 Diamonds, 4 Spades) filling the box.
QPainterPath suitPath(int suit, const QRectF& box);
bool isRedSuit(int suit);

// Turns a figure drawn on transparency into a hard-edged figure on pure white, the key colour of the
// lists that overlay their pictures; the figure itself never keeps pure white.
QImage keyOnWhite(const QImage& figure);

// Twists a picture around its centre, most at the middle and not at all at the rim.
QImage swirl(const QImage& src, double turns);

} // namespace artgen
