/*
 * Draws the pictures of the card game and saves them through makeCards: four aces, four suit
 * tiles, the back, fifteen peel frames, the joker, three bet plates, the win and lose plates and
 * the gamble panel. The card helpers share one card size, one rounded outline from cardShape and
 * one colour rule, suitColour, built on isRedSuit. Aces, the back, the joker and the panel are
 * painted over the panel blue. The peel frames are painted on transparency and handed to
 * keyOnWhite, so they come out on the white key.
 */
#include "artgen.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <array>

namespace artgen {
namespace {

// One card in pixels. The gamble panel's gold frame has an inner well of 104 by 157, one pixel
// larger each way.
constexpr int kCardW = 103;
constexpr int kCardH = 156;
// The ground of every card picture outside its rounded corners, and the base of the panel.
const QColor kPanelBlue(0, 0, 192);
// Card faces are ivory, never white: white is the key colour of the card list.
const QColor kIvory(252, 248, 236);
const QColor kRed(210, 20, 35);
const QColor kBlack(25, 25, 30);

// Red for the suits isRedSuit names red, near-black for all others.
QColor suitColour(int suit)
{
    return isRedSuit(suit) ? kRed : kBlack;
}

QPainterPath cardShape()
{
    QPainterPath path;
    // Inset by one pixel, so the 1.5 px outline drawn on it, which spreads 0.75 px outwards, stays
    // inside the image.
    path.addRoundedRect(QRectF(1, 1, kCardW - 2, kCardH - 2), 8, 8);
    return path;
}

// Draws the rank and a small pip at the top left, then the same again turned upside down at the
// bottom right.
void cardIndex(QPainter& p, int suit, const QString& rank)
{
    for (int turn = 0; turn < 2; ++turn) {
        // save and restore keep each pass's transform, pen and brush out of the other pass and out
        // of the caller.
        p.save();
        if (turn) {
            // Translating to the far corner and then rotating by 180° maps (x, y) to (103 − x, 156
            // − y). The rank box at (4, 3) to (24, 23) lands at (79, 133) to (99, 153).
            p.translate(kCardW, kCardH);
            p.rotate(180);
        }
        p.setFont(font(kSerif, 20, true));
        p.setPen(suitColour(suit));
        p.drawText(QRectF(4, 3, 20, 20), Qt::AlignCenter, rank);
        p.setPen(Qt::NoPen);
        p.setBrush(suitColour(suit));
        p.drawPath(suitPath(suit, QRectF(7, 24, 14, 14)));
        p.restore();
    }
}

// Aces stand on the panel's blue outside their rounded corners, so nothing of them depends on the key.
QImage ace(int suit)
{
    QImage img = canvas(kCardW, kCardH, kPanelBlue);
    Painter p(&img);
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    p.setBrush(kIvory);
    p.drawPath(cardShape());
    // A thin inner frame in a tint between the suit colour and ivory.
    p.setPen(QPen(mix(suitColour(suit), kIvory, 0.6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(26, 22, 51, 112), 5, 5);
    cardIndex(p, suit, QStringLiteral("A"));
    p.setPen(QPen(darker(suitColour(suit), 0.6), 1.5));
    // The gradient's centre sits up and left of the big pip's middle, so the highlight falls on
    // its upper left. It reaches the full suit colour 40 px out.
    QRadialGradient g(QPointF(44, 62), 40);
    g.setColorAt(0, mix(suitColour(suit), Qt::white, 0.35));
    g.setColorAt(1, suitColour(suit));
    p.setBrush(g);
    p.drawPath(suitPath(suit, QRectF(27, 53, 49, 50)));
    return img;
}

// The back: a red lattice in a cream border, a peace sign in the middle.
void paintBack(QPainter& p)
{
    const QPainterPath shape = cardShape();
    p.setPen(QPen(QColor(60, 20, 20), 1.5));
    p.setBrush(QColor(246, 238, 220));
    p.drawPath(shape);
    // The red field is inset 7 px, leaving a cream border all round.
    const QRectF inner(7, 7, kCardW - 14, kCardH - 14);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(inner, 5, 5);
    // Clipping to the inner rounded rectangle makes the lattice stop at its rounded corners.
    p.setClipPath(clip, Qt::IntersectClip);
    p.fillRect(inner, QColor(185, 20, 40));
    p.setPen(QPen(QColor(240, 120, 130), 1.2));
    // Two families of 45° lines, 9 px apart. k starts a full card height left of the card and runs
    // a card height past its right edge, so both slopes cover every corner of the field. For
    // example, k = −156 gives a line that first reaches x = 0 at the bottom.
    for (int k = -kCardH; k < kCardW + kCardH; k += 9) {
        p.drawLine(QPointF(k, 0), QPointF(k + kCardH, kCardH));
        p.drawLine(QPointF(k, 0), QPointF(k - kCardH, kCardH));
    }
    // Restoring drops the clip before the border and the peace sign are drawn.
    p.restore();
    p.setPen(QPen(QColor(120, 10, 25), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner, 5, 5);
    const QPointF c(kCardW / 2.0, kCardH / 2.0);
    p.setPen(QPen(QColor(120, 10, 25), 2));
    p.setBrush(QColor(246, 238, 220));
    // A cream disc behind the sign keeps the lattice from showing through it.
    p.drawEllipse(c, 27, 27);
    p.setPen(QPen(QColor(185, 20, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const qreal r = 18;
    p.drawEllipse(c, r, r);
    p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
    // 0.7071 is cos 45°, so the two lower strokes meet the ring at 45° on each side of the
    // vertical.
    p.drawLine(c, c + QPointF(-r * 0.7071, r * 0.7071));
    p.drawLine(c, c + QPointF(r * 0.7071, r * 0.7071));
}

QImage cardBack()
{
    QImage img = canvas(kCardW, kCardH, kPanelBlue);
    Painter p(&img);
    paintBack(p);
    return img;
}

// The back peels away from the lower right corner: the part still lying on the card, and the lifted flap
// folded over it. done runs from 0 (whole) to 1 (gone). Drawn for the key-white overlay.
QImage peelFrame(double done)
{
    QImage fig = canvas(kCardW, kCardH);
    Painter p(&fig);
    // n is the unit diagonal. The projection of a point onto it measures how far along towards the
    // lower right corner the point lies.
    const QPointF n(M_SQRT1_2, M_SQRT1_2); // towards the corner that lifts first
    // The projection of the far corner (103, 156): 259 / √2, about 183.1. The top left corner
    // projects to 0.
    const qreal reach = (kCardW + kCardH) * M_SQRT1_2;
    // done 0 puts the fold on the far corner, so nothing is lifted. done 1 puts it at the top left
    // corner, so everything is lifted. For example, done 0.5 gives the fold line x + y = 129.5.
    const qreal fold = reach * (1 - done);
    // Everything on the far side of the fold line is lifted.
    auto halfPlane = [&](bool lifted, qreal at) {
        const QPointF base = n * at;
        const QPointF along(-n.y(), n.x());
        QPolygonF poly;
        const qreal big = 1000;
        // The quad reaches 1000 px along and across the line, far beyond the card. lifted picks
        // the side away from the origin.
        const QPointF side = lifted ? n * big : -n * big;
        poly << base + along * big << base - along * big << base - along * big + side
             << base + along * big + side;
        QPainterPath path;
        path.addPolygon(poly);
        path.closeSubpath();
        return path;
    };
    const QPainterPath keep = halfPlane(false, fold);
    p.save();
    // Only the part of the back on the origin's side of the fold is painted. At done 1 that is
    // nothing, and the figure stays empty.
    p.setClipPath(keep);
    paintBack(p);
    p.restore();
    // The flap is drawn only while the peel is under way. At 0 and 1 there is no band to show.
    if (done > 0 && done < 1) {
        const qreal a = n.x(), b = n.y();
        // A reflection across the fold line n·x = fold, x′ = x − 2(n·x − fold)n, written in the
        // order of QTransform's arguments m11, m12, m21, m22, dx, dy.
        const QTransform mirror(1 - 2 * a * a, -2 * a * b, -2 * a * b, 1 - 2 * b * b, 2 * fold * a,
                                2 * fold * b);
        // The lifted part rolls up: only a band of it next to the fold lies over the card.
        const QPainterPath flap = mirror.map(cardShape().intersected(halfPlane(true, fold)))
                                      .intersected(halfPlane(true, fold - 24));
        // The flap's underside, lit along the fold, with a shadow beneath it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        // The shadow is the flap offset by 2 px and cut to the part of the back still lying down.
        p.drawPath(flap.translated(2, 2).intersected(keep));
        // Light at the fold, darker 24 px in, along the same band the flap was cut to.
        QLinearGradient under(n * fold, n * (fold - 24));
        under.setColorAt(0, QColor(250, 246, 235));
        under.setColorAt(1, QColor(200, 190, 170));
        p.setPen(QPen(QColor(120, 110, 95), 1));
        p.setBrush(under);
        p.drawPath(flap);
    }
    // The painter must finish before keyOnWhite reads the image.
    p.end();
    return keyOnWhite(fig);
}

QImage suitIcon(int suit)
{
    // The tile stays transparent outside its rounded corners.
    QImage img = canvas(50, 50);
    Painter p(&img);
    p.setPen(QPen(QColor(90, 90, 100), 1.5));
    p.setBrush(kIvory);
    p.drawRoundedRect(QRectF(1, 1, 48, 48), 8, 8);
    p.setPen(QPen(darker(suitColour(suit), 0.6), 1.2));
    p.setBrush(suitColour(suit));
    p.drawPath(suitPath(suit, QRectF(8, 8, 34, 34)));
    return img;
}

QImage joker()
{
    // Three pixels narrower and shorter than a card, on the same panel blue.
    QImage img = canvas(100, 153, kPanelBlue);
    Painter p(&img);
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    p.setBrush(kIvory);
    p.drawRoundedRect(QRectF(1, 1, 98, 151), 8, 8);
    emoji(p, QStringLiteral("🃏"), QRectF(14, 28, 72, 96));
    const QFont f = font(kSerif, 16, true);
    // The shadow colour has zero alpha, so only the caption itself shows: red on top, black at the
    // foot.
    shadowText(p, QRectF(0, 4, 100, 22), Qt::AlignCenter, QStringLiteral("JOKER"), f, kRed,
               QColor(0, 0, 0, 0));
    shadowText(p, QRectF(0, 127, 100, 22), Qt::AlignCenter, QStringLiteral("JOKER"), f, kBlack,
               QColor(0, 0, 0, 0));
    return img;
}

QImage plate(int w, int h, const QString& text, const QColor& body, const QColor& ink, const QColor& shade,
             qreal px)
{
    QImage img = canvas(w, h);
    Painter p(&img);
    // The radius is at most a third of the height, using integer division. For h = 26 that gives
    // 8.
    slab(p, QRectF(0, 0, w, h), qMin(8, h / 3), body, darker(body, 0.35), 1.5);
    // The caption gets the largest size up to px that fits 4 px in from each side and 1 px from
    // top and bottom.
    shadowText(p, QRectF(0, 0, w, h), Qt::AlignCenter, text, fitFont(kSans, text, QSizeF(w - 8, h - 2), px),
               ink, shade);
    return img;
}

QImage resultPlate(const QString& text, const QColor& body, const QColor& ink)
{
    QImage img = canvas(150, 30);
    Painter p(&img);
    slab(p, QRectF(0, 0, 150, 30), 10, body, darker(body, 0.3), 2);
    // The two stars sit symmetric about the middle, 75 ± 57. The word is confined to the 90 px
    // between them.
    for (qreal x : {18.0, 132.0}) {
        p.setPen(QPen(darker(body, 0.4), 1));
        p.setBrush(ink);
        p.drawPath(starburst({x, 15}, 9, 3.8, 5));
    }
    outlinedText(p, QRectF(30, 0, 90, 30), text, font(kSans, 24, true), QBrush(ink), darker(body, 0.3), 1.5);
    return img;
}

// The panel: a cream header for the dark captions, the card in a gold frame between the suit buttons,
// slots for the past cards and the result slide.
QImage gamblePanel()
{
    QImage img = canvas(270, 390, kPanelBlue);
    Painter p(&img);
    QLinearGradient ground(0, 0, 0, 390);
    ground.setColorAt(0, QColor(20, 30, 210));
    ground.setColorAt(1, QColor(0, 0, 150));
    p.fillRect(img.rect(), ground);
    // Covers the blue ground entirely with the vertical gradient before the metal rim goes on.
    chromeFrame(p, QRectF(0, 0, 270, 390), 10, 5);
    p.setPen(QPen(QColor(200, 160, 40), 1.5));
    p.setBrush(QColor(255, 246, 210));
    p.drawRoundedRect(QRectF(8, 6, 254, 59), 8, 8);
    // The card's frame.
    QRectF frame(67, 67, 114, 167);
    QLinearGradient gold(frame.topLeft(), frame.bottomRight());
    gold.setColorAt(0, QColor(255, 230, 120));
    gold.setColorAt(0.5, QColor(200, 140, 10));
    gold.setColorAt(1, QColor(255, 220, 90));
    p.setPen(QPen(QColor(90, 60, 0), 1));
    p.setBrush(gold);
    p.drawRoundedRect(frame, 9, 9);
    p.setBrush(QColor(0, 0, 120));
    // The dark well the card lies in, 5 px inside the gold.
    p.drawRoundedRect(frame.adjusted(5, 5, -5, -5), 6, 6);
    // Wells behind the four suit buttons.
    for (const QPointF& at : {QPointF(16, 72), QPointF(178, 72), QPointF(16, 176), QPointF(178, 176)}) {
        p.setPen(QPen(QColor(120, 140, 255), 1));
        p.setBrush(QColor(0, 0, 110));
        // Each well is a 60 px square starting 3 px up and left of its point.
        p.drawRoundedRect(QRectF(at - QPointF(3, 3), QSizeF(60, 60)), 8, 8);
    }
    // The two labels sit between the upper wells, which end at y 129, and the lower ones, which
    // start at 173.
    outlinedText(p, QRectF(8, 134, 60, 36), QStringLiteral("x4"), font(kComic, 24, true, true),
                 QBrush(QColor(255, 220, 60)), QColor(0, 0, 60), 2);
    outlinedText(p, QRectF(202, 134, 60, 36), QStringLiteral("x4"), font(kComic, 24, true, true),
                 QBrush(QColor(255, 220, 60)), QColor(0, 0, 60), 2);
    // The row of past cards and the slot where the result comes to rest.
    p.setPen(QPen(QColor(120, 140, 255), 1));
    p.setBrush(QColor(0, 0, 110));
    p.drawRoundedRect(QRectF(19, 260, 203, 41), 8, 8);
    p.drawRoundedRect(QRectF(42, 316, 160, 38), 10, 10);
    outlinedText(p, QRectF(20, 357, 230, 28), QStringLiteral("DOUBLE UP!"), font(kComic, 22, true, true),
                 QBrush(QColor(255, 220, 60)), QColor(0, 0, 60), 2);
    p.end();
    // Stored without an alpha channel. The whole picture is opaque.
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void makeCards(const Output& out)
{
    // Names are two-digit, zero-padded: index 7 gives pictures/cards/07.png.
    auto card = [&out](int index, const QImage& img) {
        out.save(img, QStringLiteral("pictures/cards/%1.png").arg(index, 2, 10, QLatin1Char('0')));
    };
    for (int suit = 1; suit <= 4; ++suit) {
        card(suit, ace(suit));
        // Aces take 1 to 4, the back 5 and the suit tiles 6 to 9.
        card(suit + 5, suitIcon(suit));
    }
    card(5, cardBack());
    // Frames 10 to 12 show the whole back. From 13, each frame peels a twelfth more, so 18 is half
    // gone and 24 is empty.
    for (int frame = 10; frame <= 24; ++frame)
        card(frame, peelFrame(frame <= 12 ? 0.0 : (frame - 12) / 12.0));

    out.save(gamblePanel(), QStringLiteral("pictures/pandouble.png"));
    out.save(joker(), QStringLiteral("pictures/piccardholder.png"));
    out.save(plate(64, 26, QStringLiteral("RED"), kRed, Qt::white, QColor(80, 0, 0), 15),
             QStringLiteral("pictures/betred.png"));
    out.save(plate(64, 26, QStringLiteral("BLACK"), QColor(40, 40, 46), Qt::white, QColor(0, 0, 0), 15),
             QStringLiteral("pictures/betblack.png"));
    out.save(plate(100, 26, QStringLiteral("TAKE WIN"), QColor(235, 175, 20), QColor(70, 25, 0),
                   QColor(255, 240, 170), 15),
             QStringLiteral("pictures/cancelbet.png"));
    out.save(resultPlate(QStringLiteral("WIN"), QColor(20, 160, 60), QColor(255, 235, 60)),
             QStringLiteral("pictures/gamblewin.png"));
    out.save(resultPlate(QStringLiteral("LOSE"), QColor(90, 90, 100), QColor(255, 80, 80)),
             QStringLiteral("pictures/gamblelose.png"));
}

} // namespace artgen
