// A payline on the main window is painted exactly as its strokes drawn straight onto the window's
// background would show: every line, on, off and on again after a hide, with the reels shown and in the
// pay-line view where they are put away. The window is grabbed as it painted itself, after the repaint a
// change asks for and after a repaint of the whole window.

#include "common/paylinedrawing.h"
#include "fakes.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

using namespace vexo;
using namespace vexo::test;

namespace {

// The main window's own surface as it has always been painted: the background picture on white, and the
// shown segments stroked over it with a round-capped, smoothed pen ten pixels wide, in scale units
// (x x 1.025 / 15, y / 15). Its children paint over it as usual.
class DirectStrokes : public QObject {
public:
    explicit DirectStrokes(Rig& rig)
        : m_rig(rig), m_background(QPixmap::fromImage(QImage(kBackground, "png")))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_rig.window() || event->type() != QEvent::Paint)
            return false;
        QPainter painter(&m_rig.window());
        painter.setClipRegion(static_cast<QPaintEvent*>(event)->region());
        painter.fillRect(m_rig.window().rect(), Qt::white);
        painter.drawPixmap(0, 0, m_background);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 1; i <= kSegments; ++i) {
            const LineSegment& s = m_rig.segments()[i];
            if (!s.visible)
                continue;
            painter.setPen(QPen(s.color, 10, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(s.x1 * 1.025 / 15, s.y1 / 15.0),
                             QPointF(s.x2 * 1.025 / 15, s.y2 / 15.0));
        }
        return true;
    }

private:
    static constexpr const char* kBackground = ":/pictures/background.png";
    Rig& m_rig;
    QPixmap m_background;
};

QString differences(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("a picture of another size");
    int count = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = {x, y};
    return QStringLiteral("%1 pixels differ, the first at %2, %3").arg(count).arg(first.x()).arg(first.y());
}

} // namespace

class TestLineStrokes : public QObject {
    Q_OBJECT
private slots:
    void linesShowAsStrokedOnTheBackground_data();
    void linesShowAsStrokedOnTheBackground();
};

void TestLineStrokes::linesShowAsStrokedOnTheBackground_data()
{
    QTest::addColumn<bool>("paylineView");
    QTest::newRow("reels shown") << false;
    QTest::newRow("pay-line view") << true;
}

void TestLineStrokes::linesShowAsStrokedOnTheBackground()
{
    QFETCH(bool, paylineView);
    Game g;
    Vexo& window = g.v();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow* surface = window.windowHandle();
    if (paylineView) {
        // The player's way in: the pointer over the menu's badge opens it; a click on VIEW PAYLINES.
        VexoControls& ui = g.ui();
        QTest::mouseMove(surface, ui.btnopenmenu->geometry().center());
        QVERIFY(!ui.menupic->isHidden());
        const QPoint viewpaylines = ui.viewpaylines->mapTo(&window, ui.viewpaylines->rect().center());
        QTest::mouseClick(surface, Qt::LeftButton, {}, viewpaylines);
        QVERIFY(ui.reels->isHidden());
    }
    const auto paintChanges = [&] { QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest); };
    const auto shown = [&] { return window.screen()->grabWindow(window.winId()).toImage(); };
    paintChanges();
    DirectStrokes direct(g);

    // Off after on; and on again once the lines were hidden, which lets go of what its first showing kept.
    const struct {
        const char* name;
        bool hiddenFirst;
        bool on;
    } steps[] = {{"on", false, true}, {"off", false, false}, {"on again after a hide", true, true}};
    for (int line = 1; line <= kPaylines; ++line)
        for (const auto& step : steps) {
            const QString what = QStringLiteral("line %1 %2").arg(line).arg(QLatin1String(step.name));
            if (step.hiddenFirst) {
                g.segments().hide();
                paintChanges();
            }
            g.segments().draw(line, step.on);
            paintChanges();
            const QImage changed = shown();

            window.installEventFilter(&direct);
            window.repaint();
            const QImage expected = shown();
            window.removeEventFilter(&direct);
            window.repaint();
            const QImage whole = shown();

            QVERIFY2(changed == expected,
                     qPrintable(what + ", its change painted: " + differences(changed, expected)));
            QVERIFY2(whole == expected,
                     qPrintable(what + ", the window painted: " + differences(whole, expected)));
        }
}

QTEST_MAIN(TestLineStrokes)
#include "tst_linestrokes.moc"
