/*
 * Draws the pay table picture, a bevelled white board with the title, the wild note, the free spin
 * counts, ten pay boxes and the scatter pays, and saves it without alpha. Every figure on it comes
 * from the game code: run pays from vexo::kPayTable through paysOf, free spins from freespinAward
 * and scatter pays from scatterMultiple. The picture therefore follows any change to those
 * numbers. payBox draws one symbol's box, and makePaytable places ten of them on a grid of four
 * columns.
 */
#include "artgen.h"

#include "common/paytable.h"

#include <algorithm>
#include <array>

using vexo::Symbol;

namespace artgen {
namespace {

const QColor kTitleRed(220, 20, 30);
const QColor kBlue(20, 40, 200);

// Boxes in three rows of four, four and two, richest first; the figures come from the game's pay table.
const std::array<Symbol, 10> kBoxes = {Symbol::hippie,   Symbol::fifties, Symbol::jukebox, Symbol::van,
                                       Symbol::waitress, Symbol::guitar,  Symbol::king,    Symbol::queen,
                                       Symbol::jack,     Symbol::nine};

void bevelFrame(QPainter& p, const QRect& r, int width)
{
    // Ring i lies i pixels in from the edge. Top and left are light, bottom and right dark, and
    // both shades move 12 levels towards the middle per ring: for width 5, light 235 to 187 and
    // dark 90 to 138.
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(QColor(235 - i * 12, 235 - i * 12, 240 - i * 12));
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(QColor(90 + i * 12, 90 + i * 12, 96 + i * 12));
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    }
}

// A linear search by symbol. Every symbol passed in must have an entry in the table.
const vexo::SymbolPays& paysOf(Symbol symbol)
{
    const auto& table = vexo::kPayTable;
    return *std::find_if(table.begin(), table.end(),
                         [symbol](const auto& entry) { return entry.symbol == symbol; });
}

void payBox(QPainter& p, const QRectF& tabAndBox, Symbol s)
{
    const QRectF tab(tabAndBox.left() + 6, tabAndBox.top(), 62, 14);
    // The box starts 13 px down, so the 14 px tab overlaps its top edge by one pixel.
    const QRectF box(tabAndBox.left(), tabAndBox.top() + 13, tabAndBox.width(), tabAndBox.height() - 13);
    p.setPen(QPen(QColor(60, 60, 80), 1));
    p.setBrush(QColor(255, 250, 225));
    p.drawRoundedRect(tab, 3, 3);
    p.setFont(font(kSans, 10, true, true));
    p.setPen(QColor(30, 30, 40));
    p.drawText(tab, Qt::AlignCenter, QStringLiteral("1X Credit"));
    p.setPen(QPen(QColor(40, 40, 60), 1.2));
    p.setBrush(QColor(246, 250, 255));
    p.drawRoundedRect(box, 8, 8);
    // The symbol picture is 50 px square, 5 px in from the left and centred vertically.
    const QRectF picture(box.left() + 5, box.center().y() - 25, 50, 50);
    p.drawImage(picture, symbolTile(s));

    const vexo::SymbolPays& pays = paysOf(s);
    QStringList lines;
    // Only runs of 2 to 5 that pay more than zero get a line, so boxes differ in line count.
    for (int run = 2; run <= 5; ++run)
        if (pays.forRun(run) > 0)
            lines << QStringLiteral("%1 = %2").arg(run).arg(pays.forRun(run));
    const qreal lineH = 15;
    // The lines are centred as a block: three lines of 15 px start 22.5 px above the box's middle.
    qreal y = box.center().y() - lines.size() * lineH / 2;
    p.setFont(font(kSans, 12, true));
    p.setPen(QColor(20, 20, 30));
    for (const QString& line : lines) {
        p.drawText(QRectF(picture.right() + 5, y, box.right() - picture.right() - 6, lineH),
                   Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineH;
    }
}

} // namespace

void makePaytable(const Output& out)
{
    QImage img = canvas(498, 376, Qt::white);
    Painter p(&img);
    bevelFrame(p, img.rect(), 5);

    outlinedText(p, QRectF(5, 5, 488, 36), QStringLiteral("Vudev Vexo Pays"), font(kSerif, 32, true, true),
                 QBrush(kTitleRed), QColor(60, 0, 0), 1.6);

    p.drawImage(QRectF(12, 44, 46, 46), symbolTile(Symbol::peace));
    p.setFont(font(kSans, 14, true));
    p.setPen(kBlue);
    p.drawText(QRectF(64, 44, 220, 46), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Wild card substitutes for all ."));

    // Free spins: an award's spin counts as the first of its series, so the screen shows the rest.
    p.setFont(font(kSans, 14, true));
    // The free spin block takes the top right corner, beside the wild note.
    p.drawText(QRectF(318, 40, 170, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Freespins"));
    p.setFont(font(kSans, 12, true));
    p.setPen(QColor(20, 20, 20));
    // The screen counts the award's own spin as already played, so an award of N spins is shown as
    // N − 1 games.
    for (int n = 3; n <= 5; ++n)
        p.drawText(QRectF(318, 56 + (n - 3) * 13.5, 170, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 Scatters = %2 Games").arg(n).arg(vexo::freespinAward(n) - 1));

    // Four columns start at x 10, 131.5, 253 and 374.5; the last ends at 489.5, inside the 5 px
    // bevel. Rows start at 97, 185 and 273, each box 84 px tall.
    const qreal boxW = 115, gap = 6.5, rowH = 88, top = 97;
    for (int i = 0; i < int(kBoxes.size()); ++i) {
        // i / 4 and i % 4 fill rows left to right. The last row holds only boxes 8 and 9, which
        // leaves the right half free for the scatter pays.
        const int row = i / 4, col = i % 4;
        payBox(p, QRectF(10 + col * (boxW + gap), top + row * rowH, boxW, rowH - 4), kBoxes[i]);
    }

    // Specials anywhere in view, in multiples of the stake, beside the scatter on its dark disc. The
    // CLOSE button takes the corner to their right.
    const qreal sx = 254, sy = 286;
    p.setFont(font(kSans, 13, true));
    p.setPen(kTitleRed);
    // One row per count of 2 to 5, 17 px apart, from y 286 down to 354, within the last row's
    // height.
    for (int n = 2; n <= 5; ++n) {
        const qreal y = sy + (n - 2) * 17;
        p.drawText(QRectF(sx, y, 30, 17), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1 =").arg(n));
        p.drawText(QRectF(sx + 30, y, 22, 17), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(vexo::scatterMultiple(n)));
        p.drawText(QRectF(sx + 50, y, 60, 17), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("X Coins"));
    }
    const QPointF disc(378, 320);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 15, 40));
    p.drawEllipse(disc, 25, 25);
    emoji(p, QStringLiteral("💃"), QRectF(disc.x() - 21, disc.y() - 19, 22, 38));
    // The two figures are 22 px wide and overlap by two pixels at the disc's centre line.
    emoji(p, QStringLiteral("🕺"), QRectF(disc.x() - 1, disc.y() - 19, 22, 38));
    p.setFont(font(kSans, 11, true, true));
    p.setPen(kTitleRed);
    p.drawText(QRectF(sx, 270, 150, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Scatters anywhere"));
    p.end();
    // RGB888 stores three bytes per pixel with no alpha. The board was filled white, so nothing is
    // lost.
    out.save(img.convertToFormat(QImage::Format_RGB888), QStringLiteral("pictures/paytable.png"));
}

} // namespace artgen
