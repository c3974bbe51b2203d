/*
 * Paints the button-bar faces, the coin pictures, the cabinet background and the spins well.
 * makeCabinet paints each face once into its own image, saves it, and keeps a (place, image) pair.
 * buttonBar then paints those same images sunk into the bar at their places, so a separate button
 * always matches the bar under it. kFaces, kCoinsPlace and kGamblePlace are the single source of
 * both the size of each face picture and its position on the 800 x 135 bar. background() and
 * spinsWell() stand alone and are saved after the bar.
 */
#include "artgen.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <functional>
#include <vector>

namespace artgen {
namespace {

// A face of the button bar: its own picture, and the same face painted on the bar at its place.
struct Face {
    // The base name of the saved PNG, without folder or extension.
    const char* file;
    // Its size is also the size of the face's own picture.
    QRect place; // pixels inside the bar
    const char* big;
    // An empty string means the face has one caption, which fitFont sizes to the whole face.
    const char* small; // the smaller line, above the big one for bets, below it otherwise
    QColor colour;
    // True puts the small line above the big one (bets and autoplay); false puts it below (lines).
    bool smallFirst;
};

const QColor kLinesColour(0, 160, 175);
const QColor kBetColour(210, 25, 45);

// Each QRect is x, y, width, height in bar pixels. The line faces sit on the upper row at y 12 and
// the bet faces on the lower row at y 54.
const std::array<Face, 15> kFaces = {{
    {"payline1", {41, 12, 61, 41}, "1", "LINE", kLinesColour, false},
    {"payline2", {105, 12, 60, 42}, "5", "LINES", kLinesColour, false},
    {"payline3", {168, 12, 59, 41}, "10", "LINES", kLinesColour, false},
    {"payline4", {233, 12, 56, 42}, "15", "LINES", kLinesColour, false},
    {"payline5", {297, 12, 56, 42}, "25", "LINES", kLinesColour, false},
    {"pplay1", {31, 54, 63, 44}, "1", "BET", kBetColour, true},
    {"pplay2", {97, 54, 62, 44}, "2", "BET", kBetColour, true},
    {"pplay3", {163, 54, 60, 44}, "3", "BET", kBetColour, true},
    {"pplay4", {229, 54, 58, 44}, "5", "BET", kBetColour, true},
    {"pplay5", {296, 54, 56, 44}, "10", "BET", kBetColour, true},
    {"pplay6", {360, 54, 57, 44}, "20", "BET", kBetColour, true},
    {"autoplayon", {359, 12, 56, 42}, "ON", "AUTO", QColor(30, 150, 55), true},
    {"autoplayoff", {423, 12, 57, 41}, "OFF", "AUTO", QColor(225, 105, 15), true},
    {"btnoptions", {488, 12, 76, 41}, "OPTIONS", "", QColor(115, 55, 185), false},
    {"notes", {492, 54, 77, 44}, "NOTES", "", QColor(30, 130, 70), false},
}};

const QRect kGamblePlace(576, 12, 106, 97);
const QRect kCoinsPlace(424, 54, 64, 46);

void paintFace(QPainter& p, const Face& f, const QRectF& r)
{
    slab(p, r, 9, f.colour, darker(f.colour, 0.35), 1.6);
    const QColor ink = Qt::white;
    const QColor shade = darker(f.colour, 0.3);
    // Single-caption faces such as OPTIONS start at 17 pixels and shrink to fit the face less 10
    // by 8.
    if (!*f.small) {
        const QFont font_ = fitFont(kSans, QString::fromLatin1(f.big), r.size() - QSizeF(10, 8), 17);
        shadowText(p, r, Qt::AlignCenter, QString::fromLatin1(f.big), font_, ink, shade);
        return;
    }
    // The big line gets 58% of the inner height and the small line the rest. The two boxes overlap
    // by a few pixels to pull the lines together.
    const qreal bigShare = 0.58;
    QRectF bigBox = r.adjusted(3, 2, -3, -2);
    QRectF smallBox = bigBox;
    // For pplay1 (63 x 44) the inner box is 40 high. The small box is 40 × 0.42 + 2 = 18.8 high (y
    // 2 to 20.8), and the big box starts at 16.8 and runs to y 42.
    if (f.smallFirst) {
        smallBox.setHeight(bigBox.height() * (1 - bigShare) + 2);
        bigBox.setTop(smallBox.bottom() - 4);
    } else {
        // For payline1 (61 x 41) the inner box is 37 high. The big box gets 37 × 0.58 + 2 ≈ 23.5
        // (y 2 to 25.5), and the small box runs from 22.5 to 39.
        bigBox.setHeight(bigBox.height() * bigShare + 2);
        smallBox.setTop(bigBox.bottom() - 3);
    }
    // The big line is fixed at 19 pixels so every face shows its number at one size; only the
    // small word is fitted.
    shadowText(p, bigBox, Qt::AlignCenter, QString::fromLatin1(f.big), font(kSans, 19, true), ink, shade);
    shadowText(p, smallBox, Qt::AlignCenter, QString::fromLatin1(f.small),
               fitFont(kSans, QString::fromLatin1(f.small), smallBox.size() - QSizeF(2, 0), 12),
               QColor(255, 250, 200), shade);
}

void coinFace(QPainter& p, const QRectF& r)
{
    // The highlight sits up and to the left of the centre, and a radius of 0.7 × width lets the
    // gradient reach the far edge.
    QRadialGradient gold(r.center() - QPointF(r.width() * 0.2, r.height() * 0.25), r.width() * 0.7);
    gold.setColorAt(0, QColor(255, 248, 190));
    gold.setColorAt(0.45, QColor(245, 200, 50));
    gold.setColorAt(1, QColor(170, 110, 0));
    // Pen widths scale with the coin but never drop below 1. The 38-wide dollar coin gets 38 / 30
    // ≈ 1.27.
    p.setPen(QPen(QColor(110, 70, 0), qMax<qreal>(1, r.width() / 30)));
    p.setBrush(gold);
    p.drawEllipse(r);
    p.setPen(QPen(QColor(200, 140, 10), qMax<qreal>(1, r.width() / 25)));
    p.setBrush(Qt::NoBrush);
    // The inner ring is inset by 12% of the width on each side.
    const qreal in = r.width() * 0.12;
    p.drawEllipse(r.adjusted(in, in, -in, -in));
    // The dollar sign is 62% of the coin's height.
    outlinedText(p, r, QStringLiteral("$"), font(kSerif, r.height() * 0.62, true), QBrush(QColor(150, 90, 0)),
                 QColor(255, 240, 170), qMax<qreal>(0.6, r.width() / 40));
}

// A coin seen edge-on: a narrow ellipse with the milled rim beside it.
void coinEdge(QPainter& p, const QRectF& r, qreal thickness)
{
    QLinearGradient rim(r.topLeft(), r.topRight());
    rim.setColorAt(0, QColor(150, 95, 0));
    rim.setColorAt(0.5, QColor(250, 210, 80));
    rim.setColorAt(1, QColor(130, 80, 0));
    p.setPen(QPen(QColor(100, 60, 0), 1));
    p.setBrush(rim);
    // The rim is the full shape shifted right by the coin's thickness, and the face is the full
    // shape narrowed on the right by the same amount. The face covers the rim's left part, and the
    // rim shows as a band to its right. With r = (9, 1, 23, 38) and a thickness of 5, the rim
    // spans x 14 to 32 and the face x 9 to 27.
    p.drawRoundedRect(r.adjusted(thickness, 0, 0, 0), r.width() / 2, r.height() / 2);
    QRectF face = r.adjusted(0, 0, -thickness, 0);
    QLinearGradient gold(face.topLeft(), face.topRight());
    gold.setColorAt(0, QColor(255, 245, 170));
    gold.setColorAt(1, QColor(210, 150, 10));
    p.setBrush(gold);
    p.drawEllipse(face);
    p.setPen(QPen(QColor(150, 95, 0), 1));
    // A short vertical line through the middle half of the face.
    p.drawLine(QPointF(face.center().x(), face.top() + face.height() * 0.25),
               QPointF(face.center().x(), face.bottom() - face.height() * 0.25));
}

void paintCoins(QPainter& p, const QRectF& r)
{
    slab(p, r, 9, QColor(235, 175, 20), QColor(110, 70, 0), 1.6);
    // Two 17-pixel coins sit in the top corners, 5 pixels in from the edges, above the word.
    coinFace(p, QRectF(r.left() + 5, r.top() + 5, 17, 17));
    coinFace(p, QRectF(r.right() - 22, r.top() + 5, 17, 17));
    // The word is dark on a light shadow, the reverse of the other faces, because it sits on a
    // gold slab.
    shadowText(p, r.adjusted(0, 18, 0, -1), Qt::AlignCenter, QStringLiteral("COINS"), font(kSans, 15, true),
               QColor(70, 25, 0), QColor(255, 240, 170));
}

void paintGamble(QPainter& p, const QRectF& r)
{
    slab(p, r, 14, QColor(225, 160, 0), QColor(100, 40, 0), 2);
    QRectF inner = r.adjusted(7, 7, -7, -7);
    p.setPen(QPen(QColor(140, 20, 20), 2));
    p.setBrush(QColor(190, 20, 35));
    p.drawRoundedRect(inner, 9, 9);
    outlinedText(p, QRectF(inner.left(), inner.top() + 6, inner.width(), 30), QStringLiteral("GAMBLE"),
                 font(kSans, 20, true), QBrush(QColor(255, 230, 80)), QColor(60, 0, 0), 2);
    // A fan of two cards below the word.
    const QPointF c(r.center().x(), inner.bottom() - 6);
    // Both cards pivot on a point 6 pixels above the inner panel's bottom edge, one tilted 14
    // degrees each way, so their tops fan apart.
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i ? 14 : -14);
        // The card lies wholly above the pivot (y −44 to −4), so the rotation swings its top and
        // leaves the pivot fixed.
        QRectF card(-14, -44, 28, 40);
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.setBrush(QColor(255, 252, 240));
        p.drawRoundedRect(card, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(i ? QColor(20, 20, 25) : QColor(215, 20, 30));
        // Suit 1 is painted red and suit 4 dark, matching isRedSuit.
        p.drawPath(suitPath(i ? 4 : 1, QRectF(-9, -33, 18, 18)));
        p.restore();
    }
}

// Hands the painter a rectangle covering the whole transparent canvas, so each paint function
// works in the face's own coordinates from (0, 0).
QImage faceImage(const QSize& size, const std::function<void(QPainter&, const QRectF&)>& paint)
{
    QImage img = canvas(size.width(), size.height());
    Painter p(&img);
    paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

// The bar shows each face sunk in: shifted down and right, and darker.
void paintPressed(QPainter& bar, const QRect& place, const QImage& face)
{
    // Only this copy is darkened; the face's own saved picture keeps its colours.
    QImage sunk = face;
    {
        QPainter q(&sunk);
        // SourceAtop darkens only where the face is already opaque, so its transparent rounded
        // corners stay transparent.
        q.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        q.fillRect(sunk.rect(), QColor(0, 0, 0, 85));
    }
    // The save and restore keep this face's clip from limiting the faces painted after it.
    bar.save();
    // The clip keeps the face, which is shifted by (1, 2), from spilling past its place onto the
    // bar.
    bar.setClipRect(place);
    bar.setPen(Qt::NoPen);
    bar.setBrush(QColor(0, 0, 0, 150));
    // The dark rounded hole shows as a thin sliver along the top and left edges, where the shifted
    // face leaves it uncovered.
    bar.drawRoundedRect(QRectF(place).adjusted(0, 0, 0, 0), 9, 9);
    bar.drawImage(place.topLeft() + QPoint(1, 2), sunk);
    bar.restore();
}

QImage buttonBar(const std::vector<std::pair<QRect, QImage>>& faces)
{
    // The canvas is filled with an opaque colour, so the bar has no transparent pixels and can be
    // saved as RGB32.
    QImage img = canvas(800, 135, QColor(30, 30, 36));
    Painter p(&img);
    QLinearGradient ground(0, 0, 0, 135);
    ground.setColorAt(0, QColor(70, 72, 82));
    ground.setColorAt(0.08, QColor(40, 40, 48));
    ground.setColorAt(0.75, QColor(22, 22, 28));
    ground.setColorAt(1, QColor(12, 12, 16));
    p.fillRect(img.rect(), ground);
    chromeFrame(p, QRectF(0, 0, 800, 6), 0, 4);
    // The red diner stripe along the bottom with the game's name.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 15, 30));
    // The stripe ends at x 570, short of the gamble button, which starts at 576.
    p.drawRect(QRectF(0, 108, 570, 22));
    // The rails start at x −4, so the left stroke of each frame falls outside the picture and only
    // the horizontal chrome lines and the right end show.
    chromeFrame(p, QRectF(-4, 105, 578, 4), 0, 3);
    chromeFrame(p, QRectF(-4, 129, 578, 4), 0, 3);
    outlinedText(p, QRectF(20, 108, 530, 22), QStringLiteral("~ Vavur Vexo ~ Rock 'n' Roll Diner ~"),
                 font(kComic, 18, true, true), QBrush(QColor(255, 235, 120)), QColor(80, 0, 10), 2);
    // The coin slot at the right end, where the coins drop in.
    QRectF plate(694, 10, 100, 118);
    slab(p, plate, 10, QColor(150, 156, 168), QColor(50, 50, 60), 2);
    p.setBrush(QColor(20, 20, 24));
    p.setPen(QPen(QColor(220, 220, 230), 1.5));
    // A dark slot, 10 x 44 pixels, in the middle of the metal plate.
    p.drawRoundedRect(QRectF(739, 58, 10, 44), 4, 4);
    shadowText(p, QRectF(694, 106, 100, 20), Qt::AlignCenter, QStringLiteral("INSERT COIN"),
               font(kSans, 11, true), QColor(30, 30, 36), QColor(235, 235, 240));
    // The faces are painted last so they lie on top of the finished ground.
    for (const auto& [place, face] : faces)
        paintPressed(p, place, face);
    return img;
}

// The cabinet behind everything: three display boxes, the reel bank with its marker columns, and the
// lower band where the bar and the free-spin banners sit.
QImage background()
{
    QImage img = canvas(800, 600, QColor(90, 10, 20));
    Painter p(&img);
    QLinearGradient body(0, 0, 0, 600);
    body.setColorAt(0, QColor(150, 20, 35));
    body.setColorAt(0.12, QColor(110, 12, 25));
    body.setColorAt(0.8, QColor(80, 8, 18));
    body.setColorAt(1, QColor(50, 4, 12));
    p.fillRect(img.rect(), body);
    // Faint boomerangs and atomic stars on the red vinyl.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        // The multipliers spread 40 small stars across the band from y 470 to 594. For example, i
        // = 1 lands at (110, 523). Each star is turned a further 17 degrees.
        const QPointF c(13 + (i * 97) % 790, 470 + (i * 53) % 125);
        p.setBrush(QColor(255, 200, 210, 28));
        p.drawPath(starburst(c, 9, 2.5, 4, i * 17));
    }

    // Display boxes: dark so that white and yellow captions read well.
    struct Box {
        QRectF rect;
        const char* heading;
        QRectF headingBox;
    };
    // The third box has no heading. An empty heading string skips the caption in the loop below.
    const std::array<Box, 3> boxes = {{
        {QRectF(66, 3, 236, 58), "Credit", QRectF(84, 6, 108, 24)},
        {QRectF(312, 3, 234, 58), "Win", QRectF(332, 6, 88, 24)},
        {QRectF(556, 3, 176, 58), "", {}},
    }};
    for (const Box& b : boxes) {
        QLinearGradient g(b.rect.topLeft(), b.rect.bottomLeft());
        g.setColorAt(0, QColor(8, 12, 28));
        g.setColorAt(1, QColor(22, 30, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(b.rect, 29, 29);
        chromeFrame(p, b.rect, 27, 4);
        if (*b.heading)
            outlinedText(p, b.headingBox, QString::fromLatin1(b.heading), font(kComic, 21, true, true),
                         QBrush(QColor(60, 230, 225)), QColor(0, 40, 50), 1.5);
    }

    // The reel bank: a dark field (payline view draws on it) in a chrome frame.
    const QRectF bank(60, 63, 676, 386);
    QLinearGradient field(bank.topLeft(), bank.bottomLeft());
    field.setColorAt(0, QColor(14, 20, 44));
    field.setColorAt(1, QColor(6, 10, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(field);
    p.drawRect(bank);
    p.setPen(QPen(QColor(40, 55, 95), 1));
    // The grid lines repeat every 24 pixels. The half-pixel offset puts each 1-pixel line on a
    // pixel centre, so antialiasing does not smear it across two columns.
    for (int x = 64; x < 736; x += 24)
        p.drawLine(QPointF(x + 0.5, 66), QPointF(x + 0.5, 446));
    for (int y = 70; y < 446; y += 24)
        p.drawLine(QPointF(63, y + 0.5), QPointF(733, y + 0.5));
    chromeFrame(p, bank.adjusted(-3, -3, 3, 3), 4, 5);
    // Chrome posts between the reel windows.
    const std::array<int, 4> gaps = {191, 325, 459, 594};
    const std::array<int, 4> gapWidths = {9, 9, 10, 11};
    for (int i = 0; i < 4; ++i) {
        QLinearGradient post(gaps[i], 0, gaps[i] + gapWidths[i], 0);
        post.setColorAt(0, QColor(110, 116, 128));
        post.setColorAt(0.5, QColor(240, 242, 248));
        post.setColorAt(1, QColor(100, 106, 118));
        // Each post is inset 1 pixel on each side within its gap. The first gap (x 191, width 9)
        // is filled from 192 to 199.
        p.fillRect(QRectF(gaps[i] + 1, 66, gapWidths[i] - 2, 380), post);
    }
    // Marker columns left and right of the reels.
    for (const QRectF& col : {QRectF(4, 60, 54, 390), QRectF(739, 60, 58, 390)}) {
        QLinearGradient teal(col.topLeft(), col.topRight());
        teal.setColorAt(0, QColor(0, 90, 100));
        teal.setColorAt(0.5, QColor(0, 130, 140));
        teal.setColorAt(1, QColor(0, 80, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(teal);
        p.drawRoundedRect(col, 8, 8);
        chromeFrame(p, col, 8, 3);
    }

    // Lower band: a chrome rail and a strip of checks.
    chromeFrame(p, QRectF(0, 450, 800, 6), 0, 4);
    p.setPen(Qt::NoPen);
    for (int x = 0; x < 800; x += 8) {
        // Two rows of 8 x 4 squares with opposite parity form a two-row checkerboard.
        p.setBrush((x / 8) % 2 ? QColor(245, 245, 240) : QColor(15, 15, 18));
        p.drawRect(QRectF(x, 456, 8, 4));
        p.setBrush((x / 8) % 2 ? QColor(15, 15, 18) : QColor(245, 245, 240));
        p.drawRect(QRectF(x, 460, 8, 4));
    }
    chromeFrame(p, QRectF(0, 594, 800, 6), 0, 4);
    // Painting is finished before the image is converted to opaque RGB32 and returned.
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// The dark well that holds the spins-left number, beside the banner that points at it.
QImage spinsWell()
{
    QImage img = canvas(66, 70);
    Painter p(&img);
    const QRectF well(0, 0, 66, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 20));
    p.drawRoundedRect(well, 12, 12);
    chromeFrame(p, well, 12, 3);
    return img;
}

} // namespace

void makeCabinet(const Output& out)
{
    std::vector<std::pair<QRect, QImage>> faces;
    for (const Face& f : kFaces) {
        // The lambda captures f by reference; faceImage calls it at once, inside the loop
        // iteration.
        QImage img = faceImage(f.place.size(), [&f](QPainter& p, const QRectF& r) { paintFace(p, f, r); });
        out.save(img, QStringLiteral("pictures/%1.png").arg(QLatin1String(f.file)));
        faces.emplace_back(f.place, img);
    }
    // The coins and gamble pictures join the same list as the bar faces, so buttonBar sinks them
    // too.
    const QImage coins = faceImage(kCoinsPlace.size(), paintCoins);
    out.save(coins, QStringLiteral("pictures/coinsin.png"));
    faces.emplace_back(kCoinsPlace, coins);
    const QImage gamble = faceImage(kGamblePlace.size(), paintGamble);
    out.save(gamble, QStringLiteral("pictures/doublebutton.png"));
    faces.emplace_back(kGamblePlace, gamble);
    out.save(buttonBar(faces).convertToFormat(QImage::Format_RGB32),
             QStringLiteral("pictures/buttonbar.png"));

    // The coin is inset by 1 pixel so its outline is not cut off at the 40-pixel edge.
    out.save(faceImage({40, 40}, [](QPainter& p, const QRectF& r) { coinFace(p, r.adjusted(1, 1, -1, -1)); }),
             QStringLiteral("pictures/dollar.png"));
    // coinEdge gets its own fixed rectangle and ignores the canvas rectangle; a 5-pixel thickness
    // leaves an 18-pixel-wide face.
    out.save(faceImage({40, 40}, [](QPainter& p, const QRectF&) { coinEdge(p, QRectF(9, 1, 23, 38), 5); }),
             QStringLiteral("pictures/halfcoin.png"));
    out.save(faceImage({40, 29},
                       [](QPainter& p, const QRectF&) {
                           // The same coin tipped back: an ellipse over its thickness.
                           QRectF rim(1, 4, 38, 24);
                           // The rim ellipse sits 3 pixels below the face, so its lower edge shows
                           // beneath the face as the coin's thickness.
                           p.setPen(QPen(QColor(100, 60, 0), 1));
                           p.setBrush(QColor(170, 110, 0));
                           p.drawEllipse(rim);
                           QRectF face(1, 1, 38, 24);
                           QRadialGradient gold(QPointF(14, 8), 26);
                           gold.setColorAt(0, QColor(255, 248, 190));
                           gold.setColorAt(1, QColor(200, 140, 10));
                           p.setBrush(gold);
                           p.drawEllipse(face);
                           outlinedText(p, face, QStringLiteral("$"), font(kSerif, 17, true),
                                        QBrush(QColor(150, 90, 0)), QColor(255, 240, 170), 0.6);
                       }),
             QStringLiteral("pictures/halfcoin_back.png"));
    out.save(background(), QStringLiteral("pictures/background.png"));
    out.save(spinsWell(), QStringLiteral("pictures/spinswell.png"));
}

} // namespace artgen
