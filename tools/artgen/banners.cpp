/*
 * Draws the marquee banners, display-box headings, menu entries, round badges, payline markers and
 * two buttons, and saves each one as a PNG under pictures/. Each picture starts from canvas() and
 * a Painter and is built from the shared slab, chromeFrame, outlinedText and shadowText helpers;
 * banner and returnToGame also go through marquee for a bulb-lit sign. makeBanners is the only
 * function outside the anonymous namespace. It calls each painter once per output file, except
 * lineMarker, which runs twice for every payline.
 */
#include "artgen.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>

namespace artgen {
namespace {

// A diner marquee: a red sign in chrome with a chain of bulbs.
void marquee(QPainter& p, const QRectF& r, const QColor& body, qreal bulbStep)
{
    // The corner radius is capped at 18. For the 60-pixel-high sign 60 / 2.5 = 24, so every caller
    // here gets 18; only signs under 45 pixels high get a smaller radius.
    const qreal radius = qMin<qreal>(18, r.height() / 2.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, mix(body, Qt::white, 0.25));
    g.setColorAt(0.5, body);
    g.setColorAt(1, darker(body, 0.55));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    chromeFrame(p, r, radius, 4);
    // The bulbs run along a rectangle inset 9 by 8 pixels, so they sit inside the 4-pixel chrome
    // frame instead of on it.
    const QRectF path = r.adjusted(9, 8, -9, -8);
    // The parity of i picks one of two amber centres, so neighbouring bulbs alternate in colour.
    auto bulb = [&p](QPointF c, int i) {
        QRadialGradient glow(c, 4);
        glow.setColorAt(0, QColor(255, 255, 230));
        glow.setColorAt(0.5, i % 2 ? QColor(255, 220, 60) : QColor(255, 170, 40));
        glow.setColorAt(1, QColor(200, 110, 0));
        p.setBrush(glow);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 2.6, 2.6);
    };
    // across counts the gaps along the top edge, and the loop draws across + 1 bulbs so both
    // corners get one. On the 446-wide banner the path is 428 wide: 428 / 14 gives 30 gaps and 31
    // bulbs, about 14.3 pixels apart. The bottom row passes i + 1, so its colours run one step out
    // of phase with the top row.
    const int across = qMax(2, int(path.width() / bulbStep));
    for (int i = 0; i <= across; ++i) {
        const qreal x = path.left() + path.width() * i / across;
        bulb({x, path.top()}, i);
        bulb({x, path.bottom()}, i + 1);
    }
    // The side loop skips i = 0 and i = down because the rows above already lit the corners. On a
    // 68-high banner the path is 52 high, 52 / 14 gives 3, and each side gets bulbs at i = 1 and
    // 2.
    const int down = qMax(1, int(path.height() / bulbStep));
    for (int i = 1; i < down; ++i) {
        const qreal y = path.top() + path.height() * i / down;
        bulb({path.left(), y}, i);
        bulb({path.right(), y}, i + 1);
    }
}

// A textWidth of zero or less gives the text the whole width minus a 14-pixel margin on each side.
// A positive value keeps the text in the left part and frees the rest of the sign.
QImage banner(int w, int h, const QString& text, const QColor& body, qreal textPx, qreal textWidth = -1)
{
    QImage img = canvas(w, h);
    Painter p(&img);
    marquee(p, QRectF(0, 0, w, h), body, 14);
    const QRectF box(14, 8, textWidth > 0 ? textWidth : w - 28, h - 16);
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0, QColor(255, 250, 190));
    gold.setColorAt(0.5, QColor(255, 215, 0));
    gold.setColorAt(1, QColor(235, 140, 0));
    // fitFont starts at textPx and shrinks until the text fits the box narrowed by 12 pixels. A
    // long caption therefore gets smaller and never overflows the bulbs.
    outlinedText(p, box, text, fitFont(kComic, text, box.size() - QSizeF(12, 0), textPx, true, true), gold,
                 QColor(60, 0, 10), 2.5);
    return img;
}

// The spins-left banner points at the number that the game writes beyond its right end.
QImage spinsLeftBanner()
{
    // Limiting the text to 440 pixels ends the text box at x 454, which leaves 462 to 545 free for
    // the arrow.
    QImage img = banner(558, 100, QStringLiteral("FREE SPINS LEFT"), QColor(20, 110, 190), 54, 440);
    Painter p(&img);
    QPainterPath arrow;
    // The shaft runs from x 462 to 505 between y 30 and 70. The head spans y 16 to 84 and ends at
    // the tip (545, 50), so the arrow is centred on the 100-pixel height.
    arrow.moveTo(462, 30);
    arrow.lineTo(505, 30);
    arrow.lineTo(505, 16);
    arrow.lineTo(545, 50);
    arrow.lineTo(505, 84);
    arrow.lineTo(505, 70);
    arrow.lineTo(462, 70);
    arrow.closeSubpath();
    QLinearGradient g(0, 16, 0, 84);
    g.setColorAt(0, QColor(255, 245, 150));
    g.setColorAt(1, QColor(240, 150, 0));
    p.setPen(QPen(QColor(60, 0, 10), 2.5));
    p.setBrush(g);
    p.drawPath(arrow);
    return img;
}

// Headings of the right display box: painted over the box's own dark gradient at their place on the
// window, so their edges vanish into it.
QImage heading(int w, int h, const QString& text)
{
    QImage img = canvas(w, h);
    Painter p(&img);
    QLinearGradient g(0, -8, 0, 50); // the box runs from window y 3 to 61; the picture starts at y 11
    // These are the same two colours the display boxes use in background(), so the heading's
    // ground matches the box around it.
    g.setColorAt(0, QColor(8, 12, 28));
    g.setColorAt(1, QColor(22, 30, 60));
    p.fillRect(img.rect(), g);
    outlinedText(p, QRectF(0, 0, w, h), text, font(kComic, 21, true, true), QBrush(QColor(60, 230, 225)),
                 QColor(0, 40, 50), 1.5);
    // The gradient fills every pixel opaquely, so the alpha channel carries nothing and the
    // picture is saved as RGB32.
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage roundBadge(int w, int h, const QString& text, const QColor& body)
{
    QImage img = canvas(w, h);
    Painter p(&img);
    const QRectF r(1, 1, w - 2, h - 2);
    // The highlight sits up and to the left, at 38% of the width and 32% of the height. A radius
    // of 75% of the width lets the gradient reach the far rim.
    QRadialGradient g(QPointF(w * 0.38, h * 0.32), w * 0.75);
    g.setColorAt(0, mix(body, Qt::white, 0.45));
    g.setColorAt(0.6, body);
    g.setColorAt(1, darker(body, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0, QColor(250, 250, 252));
    rim.setColorAt(0.5, QColor(130, 136, 146));
    rim.setColorAt(1, QColor(230, 232, 238));
    // A 3.5-wide pen on an ellipse inset by 1.5 keeps the chrome rim inside the 1-pixel border
    // drawn next.
    p.setPen(QPen(QBrush(rim), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(QColor(30, 30, 36), 1));
    p.drawEllipse(r.adjusted(0, 0, 0, 0));
    shadowText(p, r, Qt::AlignCenter, text, font(kSans, 15, true), Qt::white, darker(body, 0.3));
    return img;
}

// Every menu entry is 100 x 30. The caption shrinks from 15 pixels until it fits 90 x 22, so "VIEW
// PAYLINES" and "EXIT" share one button shape.
QImage menuEntry(const QString& text)
{
    QImage img = canvas(100, 30);
    Painter p(&img);
    slab(p, QRectF(0, 0, 100, 30), 7, QColor(25, 35, 80), QColor(180, 190, 210), 1.5);
    shadowText(p, QRectF(0, 0, 100, 30), Qt::AlignCenter, text, fitFont(kSans, text, QSizeF(90, 22), 15),
               QColor(255, 230, 90), QColor(0, 0, 20));
    return img;
}

QImage lineMarker(int line, bool lit)
{
    QImage img = canvas(45, 25);
    Painter p(&img);
    // The half-pixel offset puts the 1.5-wide outline on pixel centres inside the 45 x 25 canvas.
    const QRectF r(0.5, 0.5, 44, 24);
    if (lit) {
        slab(p, r, 6, QColor(20, 80, 220), QColor(210, 230, 255), 1.5);
        shadowText(p, r, Qt::AlignCenter, QString::number(line), font(kSans, 16, true), Qt::white,
                   QColor(0, 10, 60));
    } else {
        // The unlit marker is a flat grey plate with grey digits, with no gradient or gloss, so it
        // reads as switched off beside the blue lit slab.
        p.setPen(QPen(QColor(95, 95, 100), 1.5));
        p.setBrush(QColor(60, 62, 68));
        p.drawRoundedRect(r, 6, 6);
        p.setFont(font(kSans, 16, true));
        p.setPen(QColor(150, 150, 156));
        p.drawText(r, Qt::AlignCenter, QString::number(line));
    }
    return img;
}

// The pill fills its button: the window shows only at its rounded corners.
QImage takeWin()
{
    QImage img = canvas(105, 49);
    Painter p(&img);
    slab(p, QRectF(0, 0, 105, 49), 12, QColor(235, 175, 20), QColor(100, 50, 0), 2);
    // The text box is inset 4 by 2 pixels so the 2-pixel cream outline stays clear of the pill's
    // rim.
    outlinedText(p, QRectF(4, 2, 97, 45), QStringLiteral("Take Win"), font(kComic, 23, true, true),
                 QBrush(QColor(200, 20, 30)), QColor(255, 250, 220), 2);
    return img;
}

QImage returnToGame()
{
    QImage img = canvas(600, 80);
    Painter p(&img);
    // This sign uses a 16-pixel bulb step, which gives fewer bulbs than the 14 used by the
    // banners.
    marquee(p, QRectF(0, 0, 600, 80), QColor(0, 120, 135), 16);
    shadowText(p, QRectF(20, 12, 560, 26), Qt::AlignCenter,
               QStringLiteral("Move the pointer over the line numbers to see each payline"),
               font(kSans, 18, true), Qt::white, QColor(0, 30, 40));
    outlinedText(p, QRectF(20, 38, 560, 32), QStringLiteral("CLICK HERE TO RETURN TO THE GAME"),
                 font(kComic, 26, true, true), QBrush(QColor(255, 225, 40)), QColor(60, 0, 10), 2);
    return img;
}

} // namespace

void makeBanners(const Output& out)
{
    // Each call saves one picture under the file name the game loads it by.
    out.save(banner(446, 68, QStringLiteral("FREE SPINS AWARDED"), QColor(200, 20, 40), 40),
             QStringLiteral("pictures/ctlfrees.png"));
    out.save(spinsLeftBanner(), QStringLiteral("pictures/ctrlfreesleft.png"));
    out.save(banner(498, 60, QStringLiteral("FREE SPINS COMPLETED"), QColor(120, 30, 170), 36),
             QStringLiteral("pictures/freespinscompleted.png"));
    out.save(heading(110, 26, QStringLiteral("Last Bet")), QStringLiteral("pictures/lablastbet.png"));
    out.save(heading(117, 25, QStringLiteral("This Win")), QStringLiteral("pictures/labthiswin.png"));
    out.save(takeWin(), QStringLiteral("pictures/takewin.png"));
    out.save(returnToGame(), QStringLiteral("pictures/btnreturn2game.png"));
    out.save(roundBadge(62, 66, QStringLiteral("MENU"), QColor(0, 150, 165)),
             QStringLiteral("pictures/btnopenmenu.png"));
    out.save(roundBadge(60, 63, QStringLiteral("EXIT"), QColor(205, 20, 35)),
             QStringLiteral("pictures/image2.png"));

    // Each pair holds the picture's base file name and the caption printed on it.
    const std::array<std::pair<const char*, const char*>, 4> menu = {{{"menu_about", "ABOUT"},
                                                                      {"menu_paytable", "PAYTABLE"},
                                                                      {"menu_viewpaylines", "VIEW PAYLINES"},
                                                                      {"menu_exit", "EXIT"}}};
    for (const auto& [file, text] : menu)
        out.save(menuEntry(QString::fromLatin1(text)),
                 QStringLiteral("pictures/%1.png").arg(QLatin1String(file)));

    for (int line = 1; line <= vexo::kPaylines; ++line) {
        out.save(lineMarker(line, true),
                 QStringLiteral("pictures/linepics/%1.png").arg(line, 2, 10, QLatin1Char('0')));
        out.save(
            lineMarker(line, false),
            QStringLiteral("pictures/linepics/%1.png").arg(line + vexo::kPaylines, 2, 10, QLatin1Char('0')));
    }
}

} // namespace artgen
