/*
 * Draws each reel symbol of the slot art with QPainter and writes it, along with animation frames
 * and icons, as PNG files through an Output. Most tiles start from tile(), a rounded gradient
 * plate on the reel black, then clipToTile() keeps later drawing inside that plate while
 * symbol-specific code adds shapes, emoji and outlined lettering. symbolTile() chooses the drawing
 * for a Symbol: card letters come from the kLetters table, the rest from a switch. makeSymbols()
 * drives everything: it renders and saves the twelve symbols, the nine scatter colourings and the
 * daffodil idle tile, then builds the numbered wild and multiplier sequence and the icons.
 */
#include "artgen.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <array>

using vexo::Symbol;

namespace artgen {
namespace {

// Canvas fill under every cell; it shows in the corners outside the rounded plate.
const QColor kReelBlack(14, 12, 20);
// The plate every symbol sits on; its centre, 62.5, is the point that rays, discs and the daffodil
// are drawn around.
const QRectF kTileRect(3, 3, 119, 119);

// Every symbol sits on a rounded tile, so neighbouring cells of a strip stay apart.
QImage tile(const QColor& centre, const QColor& edge, const QColor& rim)
{
    QImage img = canvas(kCell, kCell, kReelBlack);
    Painter p(&img);
    // The gradient centre sits above the middle and its radius 80 reaches past the plate, so the
    // edge colour only fully appears at the far corners.
    QRadialGradient g(QPointF(62.5, 55), 80);
    g.setColorAt(0, centre);
    g.setColorAt(1, edge);
    // The rim pen is centred on the outline, so 1.25 of its 2.5 width falls inside the plate.
    p.setPen(QPen(rim, 2.5));
    p.setBrush(g);
    p.drawRoundedRect(kTileRect, 14, 14);
    return img;
}

void clipToTile(QPainter& p)
{
    QPainterPath clip;
    // Inset by 1.5, which is more than the 1.25 of rim inside the plate, so clipped drawing never
    // covers the rim.
    clip.addRoundedRect(kTileRect.adjusted(1.5, 1.5, -1.5, -1.5), 13, 13);
    p.setClipPath(clip);
}

void musicNote(QPainter& p, QPointF foot, qreal size, const QColor& c)
{
    // The head is drawn in its own save/restore so the translate and the -20 degree tilt do not
    // affect the stem and flag.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.translate(foot);
    p.rotate(-20);
    p.drawEllipse(QRectF(-size * 0.45, -size * 0.28, size * 0.9, size * 0.56));
    p.restore();
    p.save();
    // For size 12 the stem pen is max(1.5, 12/7 ≈ 1.71) = 1.71; the 1.5 floor keeps small notes
    // visible.
    p.setPen(QPen(c, qMax<qreal>(1.5, size / 7)));
    // The stem rises from the right side of the head to 1.7 times the size; the flag then runs
    // down and right from its top, e.g. by (6, 5.4) for size 12.
    const QPointF top = foot + QPointF(size * 0.38, -size * 1.7);
    p.drawLine(foot + QPointF(size * 0.38, -size * 0.1), top);
    p.drawLine(top, top + QPointF(size * 0.5, size * 0.45));
    p.restore();
}

// Per-letter colours: ground and groundEdge fill the plate, ink colours the glyph, petal and heart
// colour the flowers, and petals is the petal count passed to flower().
struct LetterLook {
    Symbol symbol;
    const char* glyph;
    QColor ground, groundEdge, ink, petal, heart;
    int petals;
};

// The four card-style symbols differ only in their letter and colours.
const std::array<LetterLook, 4> kLetters = {{
    {Symbol::jack, "J", QColor(214, 236, 255), QColor(120, 170, 230), QColor(25, 70, 200),
     QColor(255, 255, 250), QColor(255, 200, 0), 8},
    {Symbol::king, "K", QColor(255, 244, 200), QColor(235, 185, 80), QColor(210, 20, 30),
     QColor(255, 120, 150), QColor(255, 230, 90), 5},
    {Symbol::queen, "Q", QColor(250, 222, 245), QColor(215, 130, 200), QColor(140, 20, 160),
     QColor(255, 170, 220), QColor(250, 250, 120), 6},
    {Symbol::nine, "9", QColor(218, 248, 222), QColor(100, 195, 120), QColor(10, 130, 50),
     QColor(255, 170, 20), QColor(120, 60, 10), 10},
}};

// Builds a card tile: plate, four corner flowers cut off by the clip, then the glyph drawn twice.
QImage letterTile(const LetterLook& look)
{
    // The rim is a darker shade of the ground edge, the same rule scatterTile uses.
    QImage img = tile(look.ground, look.groundEdge, darker(look.groundEdge, 0.5));
    Painter p(&img);
    clipToTile(p);
    // Flowers behind and around the letter.
    flower(p, {24, 26}, 15, look.petals, look.petal, look.heart, 10);
    flower(p, {104, 100}, 19, look.petals, look.petal, look.heart, 25);
    flower(p, {100, 30}, 10, look.petals, look.petal, look.heart, 0);
    flower(p, {24, 102}, 11, look.petals, look.petal, look.heart, 40);
    // A vertical ink gradient, lightened at the top and darkened at the bottom, spans most of the
    // letter height.
    QLinearGradient ink(0, 14, 0, 112);
    ink.setColorAt(0, mix(look.ink, Qt::white, 0.35));
    ink.setColorAt(0.5, look.ink);
    ink.setColorAt(1, darker(look.ink, 0.55));
    const QFont f = font(kSerif, 104, true);
    // The first pass, white with the wider value 5, leaves a white border around the second,
    // ink-filled pass; the order matters, because the ink pass must end up on top.
    outlinedText(p, QRectF(12, 8, 101, 110), QString::fromLatin1(look.glyph), f, QBrush(Qt::white), Qt::white,
                 5);
    outlinedText(p, QRectF(12, 8, 101, 110), QString::fromLatin1(look.glyph), f, ink, darker(look.ink, 0.35),
                 2);
    return img;
}

// Diner badge: checkerboard, pink starburst, cream disc, guitar emoji, "50's" lettering and a blue
// ribbon, each drawn over the last.
QImage fiftiesTile()
{
    QImage img = tile(QColor(60, 220, 215), QColor(0, 120, 130), QColor(0, 60, 70));
    Painter p(&img);
    clipToTile(p);
    // A diner checkerboard behind the badge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    // An 8 by 8 grid of 15-pixel squares starting at 3 covers 3..123. Only squares with an even
    // x+y are painted dark, so the plate's gradient forms the light squares, and the clip trims
    // the outer edge.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % 2 == 0)
                p.drawRect(QRectF(3 + x * 15, 3 + y * 15, 15, 15));
    const QPointF c(62.5, 60);
    p.setBrush(QColor(255, 70, 150));
    p.setPen(QPen(QColor(90, 0, 50), 2.5));
    p.drawPath(starburst(c, 56, 44, 18, 5));
    p.setBrush(QColor(255, 246, 220));
    p.setPen(QPen(QColor(200, 20, 60), 3));
    p.drawEllipse(c, 38, 38);
    // The guitar leans across the whole badge; the lettering rides on it.
    emoji(p, QStringLiteral("🎸"), QRectF(14, 8, 100, 100));
    outlinedText(p, QRectF(18, 22, 89, 44), QStringLiteral("50's"), font(kComic, 42, true, true),
                 QBrush(QColor(230, 20, 40)), Qt::white, 4);
    // A ribbon across the lower edge of the badge.
    QPainterPath ribbon;
    ribbon.moveTo(8, 90);
    ribbon.lineTo(117, 90);
    ribbon.lineTo(110, 100);
    ribbon.lineTo(117, 110);
    ribbon.lineTo(8, 110);
    ribbon.lineTo(15, 100);
    ribbon.closeSubpath();
    p.setBrush(QColor(30, 60, 200));
    p.setPen(QPen(QColor(10, 20, 80), 2));
    p.drawPath(ribbon);
    shadowText(p, QRectF(10, 90, 105, 20), Qt::AlignCenter, QStringLiteral("ROCK'N'ROLL"),
               font(kSans, 13, true), QColor(255, 240, 90), QColor(0, 0, 40));
    return img;
}

// Light rays from the middle of a tile: count wedges, each spread wide, coloured by its index.
template <typename Colour> void rays(QPainter& p, int count, qreal spread, Colour colour)
{
    // Wedges start at evenly spaced angles 2π·i/count; with 12 rays that is every 30 degrees.
    // Their outer points lie 120 from the centre, beyond the plate corners about 84 away, so every
    // wedge reaches the edge and the clip trims it. The caller sets the pen; both callers use
    // Qt::NoPen.
    for (int i = 0; i < count; ++i) {
        QPainterPath ray;
        const qreal a0 = 2 * M_PI * i / count, a1 = a0 + spread;
        ray.moveTo(62.5, 62.5);
        ray.lineTo(62.5 + 120 * qCos(a0), 62.5 + 120 * qSin(a0));
        ray.lineTo(62.5 + 120 * qCos(a1), 62.5 + 120 * qSin(a1));
        ray.closeSubpath();
        p.setBrush(colour(i));
        p.drawPath(ray);
    }
}

QImage guitarTile()
{
    QImage img = tile(QColor(70, 60, 170), QColor(15, 10, 60), QColor(5, 0, 30));
    Painter p(&img);
    clipToTile(p);
    // Stage light rays.
    p.setPen(Qt::NoPen);
    // Twelve wedges each π/14 (about 12.9 degrees) wide, all the same translucent violet.
    rays(p, 12, M_PI / 14, [](int) { return QColor(130, 120, 255, 70); });
    // Notes go into two opposite corners, drawn before the emoji so the guitar stays in front.
    musicNote(p, {22, 42}, 12, QColor(255, 230, 90));
    musicNote(p, {90, 112}, 10, QColor(120, 255, 230));
    emoji(p, QStringLiteral("🎸"), QRectF(8, 8, 109, 109));
    return img;
}

QImage vanTile()
{
    // Route sign, road and camper van; the parts are drawn back to front.
    QImage img = tile(QColor(255, 225, 150), QColor(240, 140, 60), QColor(120, 50, 10));
    Painter p(&img);
    clipToTile(p);
    // Road under the van.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    // The road band runs past the bottom of the plate; the clip trims it.
    p.drawRect(QRectF(0, 104, 125, 25));
    p.setBrush(QColor(250, 220, 60));
    // Dashes start at x 6, 32, 58, 84 and 110.
    for (int x = 6; x < 125; x += 26)
        p.drawRect(QRectF(x, 113, 14, 3));
    // The sign on its two posts.
    p.setBrush(QColor(90, 90, 100));
    // The posts are drawn before the board so the board covers their tops (posts 36..60, board
    // 8..40).
    p.drawRect(QRectF(28, 36, 4, 24));
    p.drawRect(QRectF(93, 36, 4, 24));
    QRectF board(10, 8, 105, 32);
    p.setPen(QPen(QColor(120, 0, 20), 2));
    p.setBrush(QColor(225, 30, 50));
    p.drawRoundedRect(board, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 150));
    // Ten bulbs along the top and bottom edges of the board, from x 16 to 16 + 9·10.3 = 108.7.
    for (int i = 0; i < 10; ++i) {
        p.drawEllipse(QPointF(16 + i * 10.3, 11.5), 1.6, 1.6);
        p.drawEllipse(QPointF(16 + i * 10.3, 36.5), 1.6, 1.6);
    }
    shadowText(p, board.adjusted(0, 2, 0, -2), Qt::AlignCenter, QStringLiteral("ROUTE 66"),
               font(kSans, 17, true), Qt::white, QColor(90, 0, 10));
    // The camper van in profile, two-tone with a split windscreen at the right.
    QPainterPath body;
    body.moveTo(12, 100);
    body.lineTo(12, 62);
    body.quadTo(12, 50, 26, 50);
    body.lineTo(96, 50);
    body.quadTo(116, 50, 117, 72);
    body.lineTo(117, 100);
    body.closeSubpath();
    p.setPen(QPen(QColor(40, 30, 30), 2));
    p.setBrush(QColor(30, 175, 180));
    p.drawPath(body);
    p.save();
    // setClipPath replaces the plate clip with the body outline here; restore() brings the plate
    // clip back.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 248, 232));
    QPainterPath upper;
    // The cream upper half has a V notch under the windscreen, reaching down to y 86.
    upper.moveTo(0, 48);
    upper.lineTo(125, 48);
    upper.lineTo(125, 74);
    upper.lineTo(112, 74);
    upper.lineTo(104, 86);
    upper.lineTo(96, 74);
    upper.lineTo(0, 74);
    upper.closeSubpath();
    p.drawPath(upper);
    p.restore();
    // The cream fill covered the inner half of the first body stroke, so the outline is stroked
    // again.
    p.setPen(QPen(QColor(40, 30, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // Windows.
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    p.setBrush(QColor(140, 210, 240));
    // Four side windows at x 19, 38, 57 and 76, then the windscreen at 97.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(19 + i * 19, 55, 15, 14), 3, 3);
    p.drawRoundedRect(QRectF(97, 55, 15, 14), 4, 4);
    // A flower on the side, bumpers and wheels.
    flower(p, {58, 88}, 8, 6, QColor(255, 120, 180), QColor(255, 230, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 214, 222));
    p.drawRoundedRect(QRectF(8, 96, 12, 5), 2, 2);
    p.drawRoundedRect(QRectF(110, 96, 10, 5), 2, 2);
    // Each wheel is a dark tyre of radius 11 with a pale hub of radius 5, overlapping the road.
    for (qreal x : {36.0, 96.0}) {
        p.setBrush(QColor(25, 25, 28));
        p.drawEllipse(QPointF(x, 101), 11, 11);
        p.setBrush(QColor(225, 228, 235));
        p.drawEllipse(QPointF(x, 101), 5, 5);
    }
    return img;
}

QImage hippieTile()
{
    QImage img = tile(QColor(255, 240, 120), QColor(255, 120, 30), QColor(140, 50, 0));
    Painter p(&img);
    clipToTile(p);
    // Psychedelic sun rays.
    p.setPen(Qt::NoPen);
    // Sixteen wedges every 22.5 degrees, each 11.25 degrees wide, alternating pink (odd index) and
    // green (even index).
    rays(p, 16, M_PI / 16,
         [](int i) { return i % 2 ? QColor(255, 80, 160, 120) : QColor(120, 220, 90, 110); });
    emoji(p, QStringLiteral("👩‍🦰"), QRectF(10, 14, 105, 105));
    // A headband with daisies.
    p.setPen(QPen(QColor(120, 40, 170), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree: a 150-degree span starting at 15 degrees gives the
    // upper arc of the ellipse, laid across the emoji's forehead.
    p.drawArc(QRectF(36, 27, 53, 26), 15 * 16, 150 * 16);
    // Daisies cover both ends of the headband.
    flower(p, {39, 37}, 9, 8, Qt::white, QColor(255, 200, 0), 10);
    flower(p, {87, 38}, 7, 8, Qt::white, QColor(255, 200, 0), 0);
    return img;
}

// Draws a shake glass whose foot sits at base, with y growing upward as negative values; h is the
// height up to the rim.
void milkshake(QPainter& p, QPointF base, qreal h, const QColor& shake)
{
    p.save();
    p.translate(base);
    // Straw first so the cream covers its foot.
    p.setPen(QPen(QColor(230, 40, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, -h * 0.8), QPointF(8, -h * 1.25));
    // The glass narrows from a 6-wide stem foot to 4 at 0.2·h, then flares to 18 wide at the rim,
    // 0.8·h up.
    QPainterPath glass;
    glass.moveTo(-3, 0);
    glass.lineTo(3, 0);
    glass.lineTo(2, -h * 0.2);
    glass.lineTo(9, -h * 0.8);
    glass.lineTo(-9, -h * 0.8);
    glass.lineTo(-2, -h * 0.2);
    glass.closeSubpath();
    p.setPen(QPen(QColor(60, 80, 100), 1.2));
    p.setBrush(shake);
    p.drawPath(glass);
    p.setBrush(QColor(200, 230, 245));
    // The foot plate is drawn after the glass so it covers the stem's lower end.
    p.drawEllipse(QRectF(-6, -1.5, 12, 3));
    // Whipped cream and a cherry.
    p.setPen(QPen(QColor(180, 170, 160), 1));
    p.setBrush(QColor(255, 252, 240));
    // With h = 30 the rim is at -24, the cream reaches -36 and the cherry is centred at -37.
    p.drawEllipse(QRectF(-10, -h * 0.8 - 7, 20, 10));
    p.drawEllipse(QRectF(-6, -h * 0.8 - 12, 12, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 30));
    p.drawEllipse(QPointF(0, -h * 0.8 - 13), 3.2, 3.2);
    p.restore();
}

QImage waitressTile()
{
    QImage img = tile(QColor(200, 250, 245), QColor(60, 190, 200), QColor(0, 90, 100));
    Painter p(&img);
    clipToTile(p);
    // Checked diner floor.
    p.setPen(Qt::NoPen);
    // Two rows of nine 14-pixel squares span x 0..126; the second row swaps the colours so the
    // floor forms a checkerboard.
    for (int x = 0; x < 9; ++x) {
        p.setBrush(x % 2 ? QColor(20, 20, 24) : QColor(250, 250, 245));
        p.drawRect(QRectF(x * 14, 108, 14, 8));
        p.setBrush(x % 2 ? QColor(250, 250, 245) : QColor(20, 20, 24));
        p.drawRect(QRectF(x * 14, 116, 14, 8));
    }
    // Head with a paper cap; the uniform covers the glyph's shoulders.
    emoji(p, QStringLiteral("👱‍♀️"), QRectF(22, 10, 56, 52));
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.setBrush(Qt::white);
    QPainterPath cap;
    cap.moveTo(33, 20);
    cap.lineTo(67, 20);
    cap.lineTo(62, 8);
    cap.lineTo(38, 8);
    cap.closeSubpath();
    p.drawPath(cap);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 80, 150));
    p.drawRect(QRectF(36, 15, 28, 3));
    // Pink uniform with a white collar and apron.
    QPainterPath dress;
    dress.moveTo(26, 62);
    dress.quadTo(28, 50, 40, 50);
    dress.lineTo(60, 50);
    dress.quadTo(72, 50, 74, 62);
    dress.lineTo(80, 110);
    dress.lineTo(20, 110);
    dress.closeSubpath();
    p.setPen(QPen(QColor(120, 20, 70), 2));
    p.setBrush(QColor(240, 80, 150));
    p.drawPath(dress);
    p.setPen(QPen(QColor(170, 170, 180), 1.2));
    p.setBrush(QColor(252, 252, 248));
    QPainterPath collar;
    collar.moveTo(40, 50);
    collar.lineTo(60, 50);
    collar.lineTo(50, 60);
    collar.closeSubpath();
    p.drawPath(collar);
    QPainterPath apron;
    apron.moveTo(38, 72);
    apron.lineTo(62, 72);
    apron.lineTo(68, 104);
    apron.lineTo(32, 104);
    apron.closeSubpath();
    p.drawPath(apron);
    p.setPen(QPen(QColor(240, 80, 150), 1.2));
    // Four short pink strokes along the apron's lower edge, at x 36, 45.5, 55 and 64.5.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(36 + i * 9.5, 104), QPointF(37 + i * 9.5, 100));
    // The raised arm holds the tray with two shakes.
    p.setPen(QPen(QColor(120, 20, 70), 1.5));
    p.setBrush(QColor(240, 80, 150));
    // A pink disc at the shoulder forms the sleeve that the arm leaves from.
    p.drawEllipse(QRectF(64, 52, 14, 14));
    p.setPen(QPen(QColor(120, 70, 50), 1.5));
    p.setBrush(QColor(255, 205, 170));
    QPainterPath arm;
    arm.moveTo(70, 56);
    arm.quadTo(86, 58, 88, 44);
    arm.lineTo(95, 45);
    arm.quadTo(92, 66, 72, 66);
    arm.closeSubpath();
    p.drawPath(arm);
    p.setPen(QPen(QColor(110, 115, 125), 1.5));
    p.setBrush(QColor(215, 220, 230));
    // The tray top is at y 38, the base both shakes are placed on, so they stand on the tray.
    p.drawRoundedRect(QRectF(66, 38, 54, 6), 3, 3);
    milkshake(p, {80, 38}, 30, QColor(255, 140, 190));
    milkshake(p, {104, 38}, 30, QColor(150, 90, 50));
    return img;
}

QImage jukeboxTile()
{
    // Jukebox: wooden arched cabinet, neon tube along the arch, record window, selector buttons,
    // chrome grille and two notes.
    QImage img = tile(QColor(120, 40, 150), QColor(30, 0, 50), QColor(10, 0, 20));
    Painter p(&img);
    clipToTile(p);
    // Cabinet: a tall arch in polished wood.
    QPainterPath cabinet;
    cabinet.moveTo(22, 120);
    cabinet.lineTo(22, 48);
    // Qt measures arc angles counter-clockwise from 3 o'clock, so starting at 180 and sweeping
    // -180 runs from the left side over the top to the right, forming the arch.
    cabinet.arcTo(QRectF(22, 8, 81, 80), 180, -180);
    cabinet.lineTo(103, 120);
    cabinet.closeSubpath();
    QLinearGradient wood(22, 0, 103, 0);
    wood.setColorAt(0, QColor(110, 50, 20));
    wood.setColorAt(0.5, QColor(190, 110, 50));
    wood.setColorAt(1, QColor(100, 45, 15));
    p.setPen(QPen(QColor(40, 15, 5), 2));
    p.setBrush(wood);
    p.drawPath(cabinet);
    // The glowing bubble tube follows the arch.
    QConicalGradient neon(QPointF(62.5, 48), 0);
    neon.setColorAt(0.0, QColor(255, 60, 40));
    neon.setColorAt(0.25, QColor(255, 220, 40));
    neon.setColorAt(0.5, QColor(60, 230, 90));
    neon.setColorAt(0.75, QColor(40, 160, 255));
    neon.setColorAt(1.0, QColor(255, 60, 40));
    // The tube path is left open and only stroked, from the bottom up over the arch and down
    // again; FlatCap keeps its ends square.
    QPainterPath tube;
    tube.moveTo(30, 118);
    tube.lineTo(30, 48);
    tube.arcTo(QRectF(30, 16, 65, 64), 180, -180);
    tube.lineTo(95, 118);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(neon), 7, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(tube);
    // Record window with a spinning disc, then the chrome grille.
    p.setPen(QPen(QColor(230, 230, 240), 2));
    p.setBrush(QColor(255, 245, 210));
    p.drawRoundedRect(QRectF(39, 30, 47, 36), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 25));
    p.drawEllipse(QPointF(62.5, 50), 13, 13);
    p.setBrush(QColor(230, 40, 50));
    p.drawEllipse(QPointF(62.5, 50), 4.5, 4.5);
    p.setPen(QPen(QColor(70, 70, 80), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(62.5, 50), 9, 9);
    // Selector buttons.
    p.setPen(QPen(QColor(60, 40, 20), 1));
    for (int i = 0; i < 6; ++i) {
        p.setBrush(i % 2 ? QColor(255, 240, 200) : QColor(255, 200, 80));
        p.drawRoundedRect(QRectF(40 + i * 7.7, 70, 6, 6), 1.5, 1.5);
    }
    QRectF grille(39, 80, 47, 34);
    QLinearGradient chrome(grille.topLeft(), grille.bottomLeft());
    chrome.setColorAt(0, QColor(240, 240, 245));
    chrome.setColorAt(1, QColor(120, 125, 135));
    p.setPen(QPen(QColor(60, 60, 70), 1.2));
    p.setBrush(QColor(60, 20, 10));
    p.drawRoundedRect(grille, 4, 4);
    p.setPen(QPen(QBrush(chrome), 2.2));
    // Seven chrome bars at i/8 of the grille width, i.e. every 5.875 pixels from x 39.
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(grille.left() + i * grille.width() / 8, grille.top() + 3),
                   QPointF(grille.left() + i * grille.width() / 8, grille.bottom() - 3));
    musicNote(p, {12, 30}, 8, QColor(255, 230, 90));
    musicNote(p, {108, 22}, 7, QColor(120, 255, 230));
    return img;
}

// Draws a peace sign at c with radius r and a rainbow stroke of the given width.
void peaceSign(QPainter& p, QPointF c, qreal r, qreal width)
{
    QConicalGradient rainbow(c, 90);
    const std::array<QColor, 7> colours = {QColor(230, 30, 40), QColor(255, 140, 0),  QColor(250, 220, 0),
                                           QColor(40, 190, 60), QColor(30, 120, 240), QColor(130, 40, 200),
                                           QColor(230, 30, 40)};
    // Stops fall at i/6, so the seven colours span 0..1 and the repeated red closes the gradient
    // without a seam.
    for (int i = 0; i < 7; ++i)
        rainbow.setColorAt(i / 6.0, colours[i]);
    p.save();
    // A dark rim first keeps the sign readable on any ground.
    QPainterPath sign;
    sign.addEllipse(c, r, r);
    QPainterPath strokes;
    strokes.moveTo(c + QPointF(0, -r));
    strokes.lineTo(c + QPointF(0, r));
    strokes.moveTo(c);
    // With y growing downward, the offsets (±r·sin 45°, r·cos 45°) send both legs down-left and
    // down-right from the centre.
    strokes.lineTo(c + QPointF(-r * qSin(M_PI / 4), r * qCos(M_PI / 4)));
    strokes.moveTo(c);
    strokes.lineTo(c + QPointF(r * qSin(M_PI / 4), r * qCos(M_PI / 4)));
    p.setBrush(Qt::NoBrush);
    // The dark pass is 4 wider, so 2 pixels of dark border remain on each side of the rainbow pass
    // drawn over it.
    p.setPen(QPen(QColor(20, 10, 30), width + 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign);
    p.drawPath(strokes);
    p.setPen(QPen(QBrush(rainbow), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign);
    p.drawPath(strokes);
    p.restore();
}

QImage peaceTile()
{
    // The gold rim sets the wild apart from the other symbols' darker rims.
    QImage img = tile(QColor(90, 30, 140), QColor(20, 0, 50), QColor(255, 215, 0));
    Painter p(&img);
    clipToTile(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 200, 170));
    const std::array<QPointF, 7> stars = {QPointF(14, 18),  QPointF(110, 14), QPointF(18, 78),
                                          QPointF(108, 80), QPointF(60, 8),   QPointF(12, 46),
                                          QPointF(114, 48)};
    for (const QPointF& s : stars)
        p.drawPath(starburst(s, 4, 1.5, 4));
    p.setBrush(QColor(255, 255, 255, 40));
    // A faint halo of radius 44 behind the sign of radius 36.
    p.drawEllipse(QPointF(62.5, 48), 44, 44);
    peaceSign(p, {62.5, 48}, 36, 8);
    outlinedText(p, QRectF(14, 90, 97, 30), QStringLiteral("WILD"), font(kSans, 30, true),
                 QBrush(QColor(255, 225, 0)), QColor(120, 0, 60), 2.5);
    return img;
}

// Disc ground, label, and ring of each scatter colouring.
struct DiscLook {
    QColor ground, groundEdge, label, ring;
};
// Nine looks, indexed 0..8 by scatterTile's colouring 1..9.
const std::array<DiscLook, 9> kDiscLooks = {{
    {QColor(255, 120, 200), QColor(170, 0, 110), QColor(255, 215, 0), QColor(255, 255, 255)},
    {QColor(255, 180, 90), QColor(200, 70, 0), QColor(40, 200, 255), QColor(255, 240, 150)},
    {QColor(255, 240, 110), QColor(210, 150, 0), QColor(230, 30, 60), QColor(255, 255, 255)},
    {QColor(150, 255, 140), QColor(20, 150, 40), QColor(255, 120, 0), QColor(255, 255, 200)},
    {QColor(120, 240, 255), QColor(0, 120, 180), QColor(255, 60, 160), QColor(255, 255, 255)},
    {QColor(150, 170, 255), QColor(40, 50, 200), QColor(255, 230, 0), QColor(200, 255, 255)},
    {QColor(210, 150, 255), QColor(110, 20, 190), QColor(60, 230, 120), QColor(255, 255, 255)},
    {QColor(255, 140, 140), QColor(190, 0, 20), QColor(0, 200, 220), QColor(255, 230, 150)},
    {QColor(255, 255, 255), QColor(160, 160, 175), QColor(255, 40, 80), QColor(255, 215, 0)},
}};

} // namespace

QImage scatterTile(int colouring)
{
    // The colouring is clamped to 1..9 before indexing, so 0 gives the first look and 12 the last
    // instead of reading past the array.
    const DiscLook& look = kDiscLooks[qBound(1, colouring, 9) - 1];
    QImage img = tile(look.ground, look.groundEdge, darker(look.groundEdge, 0.5));
    Painter p(&img);
    clipToTile(p);
    // A spinning record; the couple dances on it.
    const QPointF c(62.5, 66);
    p.setPen(QPen(look.ring, 2.5));
    p.setBrush(QColor(18, 18, 22));
    p.drawEllipse(c, 54, 54);
    p.setBrush(Qt::NoBrush);
    // Six groove rings with radii 22 to 49.5, in steps of 5.5.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(70, 70, 80), 0.8));
        p.drawEllipse(c, 22 + i * 5.5, 22 + i * 5.5);
    }
    p.setPen(QPen(QColor(255, 255, 255, 90), 3, Qt::SolidLine, Qt::RoundCap));
    // A translucent highlight arc from 100 to 150 degrees, on the upper left of the record.
    p.drawArc(QRectF(c.x() - 44, c.y() - 44, 88, 88), 100 * 16, 50 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(look.label);
    p.drawEllipse(c, 17, 17);
    // Two emoji side by side, overlapping near the label.
    emoji(p, QStringLiteral("💃"), QRectF(17, 14, 50, 70));
    emoji(p, QStringLiteral("🕺"), QRectF(60, 14, 50, 70));
    outlinedText(p, QRectF(8, 94, 109, 26), QStringLiteral("BONUS"), font(kComic, 25, true),
                 QBrush(look.label), QColor(20, 10, 30), 2.5);
    return img;
}

QImage daffodilTile()
{
    // Rounded like the symbols: a box over a cell must not show its own corners on the reel window.
    QImage img = canvas(kCell, kCell, kReelBlack);
    Painter p(&img);
    // The frame is inset 2 from the cell; the glow fill is inset 1 more and rounded by 14.
    const QRectF frame(2, 2, kCell - 4, kCell - 4);
    QRadialGradient glow(QPointF(62.5, 62.5), 90);
    glow.setColorAt(0, QColor(255, 255, 220));
    glow.setColorAt(0.55, QColor(255, 230, 90));
    glow.setColorAt(1, QColor(255, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 14, 14);
    chromeFrame(p, frame, 13, 5);
    // Six pale petals around an orange trumpet.
    p.save();
    p.translate(62.5, 62.5);
    p.setPen(QPen(QColor(200, 150, 0), 1.5));
    p.setBrush(QColor(255, 245, 150));
    for (int i = 0; i < 6; ++i) {
        p.save();
        // Each petal points up before rotation. Adding 30 gives rotations 30, 90, …, 330, so two
        // petals point left and right and none points straight up.
        p.rotate(60.0 * i + 30);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(-22, -18, -12, -44, 0, -50);
        petal.cubicTo(12, -44, 22, -18, 0, 0);
        p.drawPath(petal);
        p.restore();
    }
    p.setPen(QPen(QColor(170, 70, 0), 2));
    p.setBrush(QColor(255, 140, 20));
    // The jagged trumpet, then its darker throat and a pale centre.
    p.drawPath(starburst({0, 0}, 22, 17, 12));
    p.setBrush(QColor(240, 110, 0));
    p.drawEllipse(QPointF(0, 0), 12, 12);
    p.setBrush(QColor(255, 220, 80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), 4, 4);
    p.restore();
    return img;
}

QImage symbolTile(Symbol s)
{
    // Letter symbols are found in the table first. A symbol absent from both the table and the
    // switch falls to default and gets a null image.
    for (const LetterLook& look : kLetters)
        if (look.symbol == s)
            return letterTile(look);
    switch (s) {
    case Symbol::fifties: return fiftiesTile();
    case Symbol::guitar: return guitarTile();
    case Symbol::van: return vanTile();
    case Symbol::hippie: return hippieTile();
    case Symbol::waitress: return waitressTile();
    case Symbol::jukebox: return jukeboxTile();
    case Symbol::peace: return peaceTile();
    // The dancers symbol uses the first scatter colouring.
    case Symbol::dancers: return scatterTile(1);
    default: return {};
    }
}

namespace {

// The symbols rendered and saved by makeSymbols, in that order; their tiles are stored by symbol
// id, not by this order.
const std::array<Symbol, 12> kAllSymbols = {
    Symbol::jack, Symbol::king,   Symbol::nine,     Symbol::fifties, Symbol::guitar, Symbol::queen,
    Symbol::van,  Symbol::hippie, Symbol::waitress, Symbol::jukebox, Symbol::peace,  Symbol::dancers};

// The wild sign, scaled around the cell's centre, over the idle tile.
QImage wildGrowing(const QImage& wild, double scale)
{
    QImage img = daffodilTile();
    Painter p(&img);
    // For scale 0.3 the wild is drawn at 0.3 of the cell width with a margin of 0.35 of it on each
    // side, centred.
    const double side = kCell * scale;
    p.drawImage(QRectF((kCell - side) / 2, (kCell - side) / 2, side, side), wild);
    return img;
}

// "X2" and its kind: four frames that pulse and shift colour, on the key white.
QImage multiplierFrame(const QString& text, int frame)
{
    // frame must be 0..3; it indexes these arrays unchecked.
    static const std::array<QColor, 4> fills = {QColor(255, 215, 0), QColor(255, 140, 0), QColor(255, 40, 60),
                                                QColor(255, 60, 220)};
    static const std::array<double, 4> sizes = {0.86, 0.94, 1.0, 0.94};
    QImage fig = canvas(kCell, kCell);
    Painter p(&fig);
    // Texts longer than two characters, such as "X10", start from 58 instead of 72. That base is
    // scaled by the frame: frame 0 gives 72·0.86 = 61.92 for "X2".
    const QFont f = font(kSans, (text.size() > 2 ? 58 : 72) * sizes[frame], true, true);
    QLinearGradient g(0, 30, 0, 95);
    g.setColorAt(0, mix(fills[frame], Qt::white, 0.45));
    g.setColorAt(0.5, fills[frame]);
    g.setColorAt(1, darker(fills[frame], 0.6));
    // A glow disc behind the figure marks it as the multiplier.
    p.setPen(QPen(QColor(30, 0, 40), 3));
    p.setBrush(QColor(40, 0, 70, 255));
    // The disc pulses with the text, radius 37.84 to 44.
    const double r = 44 * sizes[frame];
    p.drawEllipse(QPointF(62.5, 62.5), r, r);
    outlinedText(p, QRectF(0, 0, kCell, kCell), text, f, g, QColor(20, 0, 20), 3.5);
    // Painting is finished before the image is handed to keyOnWhite.
    p.end();
    return keyOnWhite(fig);
}

// A square peace icon of the given size: an orange disc with a white sign.
QImage peaceIcon(int size)
{
    QImage img = canvas(size, size);
    Painter p(&img);
    const qreal c = size / 2.0;
    // The gradient centre is shifted up and left to give the disc a highlight.
    QRadialGradient disc(QPointF(c * 0.8, c * 0.7), size * 0.7);
    disc.setColorAt(0, QColor(255, 220, 90));
    disc.setColorAt(0.5, QColor(255, 120, 20));
    disc.setColorAt(1, QColor(190, 20, 40));
    // For size 16 the rim pen is max(1, 0.67) = 1 and the sign stroke max(1.6, 1.45) = 1.6, so
    // small icons stay legible.
    p.setPen(QPen(QColor(60, 0, 20), qMax<qreal>(1, size / 24.0)));
    p.setBrush(disc);
    // Radius c - 0.6 keeps the outline inside the canvas.
    p.drawEllipse(QPointF(c, c), c - 0.6, c - 0.6);
    const qreal r = size * 0.3;
    const qreal w = qMax<qreal>(1.6, size / 11.0);
    p.setPen(QPen(Qt::white, w, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(c, c), r, r);
    p.drawLine(QPointF(c, c - r), QPointF(c, c + r));
    // 0.7071 is sin 45°, giving the same downward legs as peaceSign.
    p.drawLine(QPointF(c, c), QPointF(c - r * 0.7071, c + r * 0.7071));
    p.drawLine(QPointF(c, c), QPointF(c + r * 0.7071, c + r * 0.7071));
    return img;
}

} // namespace

void makeSymbols(const Output& out)
{
    std::array<QImage, 13> tiles; // by symbol id; the wild and the scatter follow the paying symbols
    // Each tile is kept in tiles as well as saved; the peace tile is reused below for the wild
    // frames.
    for (Symbol s : kAllSymbols) {
        tiles[static_cast<int>(s)] = symbolTile(s);
        out.save(tiles[static_cast<int>(s)],
                 QStringLiteral("pictures/symbols/%1.png").arg(vexo::symbolName(s)));
    }

    // Files are named 01 to 09 by zero-padded colouring; the daffodil follows as 10.
    for (int i = 1; i <= 9; ++i)
        out.save(scatterTile(i),
                 QStringLiteral("pictures/imagelist1/%1.png").arg(i, 2, 10, QLatin1Char('0')));
    const QImage daffodil = daffodilTile();
    out.save(daffodil, QStringLiteral("pictures/imagelist1/10.png"));

    // The wild turning: it grows out of the idle tile, then twists into a spiral.
    const QImage wild = tiles[static_cast<int>(Symbol::peace)];
    auto list2 = [&out](int index, const QImage& img) {
        out.save(img, QStringLiteral("pictures/imagelist2/%1.png").arg(index, 2, 10, QLatin1Char('0')));
    };
    // Frames 1–3 grow the wild to 0.3, 0.55 and 0.8 of the cell over the daffodil tile; frame 4 is
    // the full wild.
    list2(1, wildGrowing(wild, 0.3));
    list2(2, wildGrowing(wild, 0.55));
    list2(3, wildGrowing(wild, 0.8));
    list2(4, wild);
    for (int i = 5; i <= 18; ++i)
        list2(i, swirl(wild, 1.6 * (i - 4) / 14.0));
    const std::array<QString, 4> factors = {QStringLiteral("X2"), QStringLiteral("X3"), QStringLiteral("X5"),
                                            QStringLiteral("X10")};
    for (int block = 0; block < 4; ++block)
        for (int frame = 0; frame < 4; ++frame)
            list2(19 + block * 4 + frame, multiplierFrame(factors[block], frame));

    for (int size : {16, 32, 48})
        out.save(peaceIcon(size), QStringLiteral("pictures/icon%1.png").arg(size));
}

} // namespace artgen
