/*
 * Unit tests for the reel model and payline drawing tables, each checking a lookup function
 * against fixed expected data. The lookups cover the paylines crossing each row, the stops at
 * which wild and scatter come into view, the picture strip contents, serpentine cell numbering,
 * reel-weight sums and drawing segments. Data-driven tests pair a _data function that adds columns
 * and rows with a test that reads them back through QFETCH. No test shares state with another.
 */
#include "common/paylinedrawing.h"
#include "common/reelmodel.h"

#include <QTest>

using namespace vexo;

class TestReelModel : public QObject {
    Q_OBJECT
private slots:
    void rowListsAreTheInverseOfThePaylines_data();
    void rowListsAreTheInverseOfThePaylines();
    void specialsComeIntoViewAtTheirStops_data();
    void specialsComeIntoViewAtTheirStops();
    void atMostOneSpecialPerReel();
    void pictureStripsShowWhatIsBooked();
    void cellNumberingIsSerpentine();
    void sumsNameTheirReels_data();
    void sumsNameTheirReels();
    void drawingTableIsComplete();
};

// Copies only the first rows.count entries of the RowList into a QList, so QCOMPARE can compare
// the lines against the expected data.
static QList<int> listOf(int reel, Row row)
{
    const RowList& rows = paylinesThrough(reel, row);
    QList<int> lines;
    for (int i = 0; i < rows.count; ++i)
        lines.append(rows.lines[i]);
    return lines;
}

void TestReelModel::rowListsAreTheInverseOfThePaylines_data()
{
    QTest::addColumn<int>("reel");
    QTest::addColumn<QList<int>>("top");
    QTest::addColumn<QList<int>>("middle");
    QTest::addColumn<QList<int>>("bottom");
    // The row tables as the game has always listed them.
    QTest::newRow("reel 1") << 1 << QList<int>{2, 4, 6, 12, 14, 18, 24}
                            << QList<int>{1, 8, 9, 10, 11, 15, 17, 20, 21, 22, 23}
                            << QList<int>{3, 5, 7, 13, 16, 19, 25};
    QTest::newRow("reel 2") << 2 << QList<int>{2, 6, 8, 15, 19, 20, 22, 24}
                            << QList<int>{1, 4, 5, 10, 11, 12, 13, 14, 16}
                            << QList<int>{3, 7, 9, 17, 18, 21, 23, 25};
    QTest::newRow("reel 3") << 3 << QList<int>{2, 5, 8, 10, 14, 18, 21, 24}
                            << QList<int>{1, 6, 7, 12, 13, 15, 17, 22, 23}
                            << QList<int>{3, 4, 9, 11, 16, 19, 20, 25};
    QTest::newRow("reel 4") << 4 << QList<int>{2, 6, 8, 15, 19, 20, 23}
                            << QList<int>{1, 4, 5, 10, 11, 12, 13, 14, 16, 24, 25}
                            << QList<int>{3, 7, 9, 17, 18, 21, 22};
    QTest::newRow("reel 5") << 5 << QList<int>{2, 4, 6, 12, 14, 18, 25}
                            << QList<int>{1, 8, 9, 10, 11, 15, 17, 20, 21, 22, 23}
                            << QList<int>{3, 5, 7, 13, 16, 19, 24};
}

// QCOMPARE on lists checks order as well as contents, so paylinesThrough must give the lines in
// the ascending order written in the data.
void TestReelModel::rowListsAreTheInverseOfThePaylines()
{
    QFETCH(int, reel);
    QFETCH(QList<int>, top);
    QFETCH(QList<int>, middle);
    QFETCH(QList<int>, bottom);
    QCOMPARE(listOf(reel, Row::top), top);
    QCOMPARE(listOf(reel, Row::middle), middle);
    QCOMPARE(listOf(reel, Row::bottom), bottom);
}

// Cells follow the serpentine numbering. On reel 1, stops 10 to 12 give cells 3, 2, 1, so the
// scatter climbs from bottom to top. On reel 2, cells 4, 5, 6 show the same climb, because even
// reels number upward.
void TestReelModel::specialsComeIntoViewAtTheirStops_data()
{
    QTest::addColumn<int>("reel");
    QTest::addColumn<int>("special"); // 11 wild, 12 scatter
    QTest::addColumn<QList<int>>("stops");
    QTest::addColumn<QList<int>>("cells");
    QTest::newRow("reel 1 scatter") << 1 << 12 << QList<int>{10, 11, 12} << QList<int>{3, 2, 1};
    QTest::newRow("reel 2 wild") << 2 << 11 << QList<int>{1, 2} << QList<int>{5, 6};
    QTest::newRow("reel 2 scatter") << 2 << 12 << QList<int>{7, 8, 9} << QList<int>{4, 5, 6};
    QTest::newRow("reel 3 scatter") << 3 << 12 << QList<int>{1} << QList<int>{7};
    QTest::newRow("reel 3 wild") << 3 << 11 << QList<int>{9, 10, 11} << QList<int>{9, 8, 7};
    QTest::newRow("reel 4 scatter") << 4 << 12 << QList<int>{5, 6, 7} << QList<int>{10, 11, 12};
    QTest::newRow("reel 4 wild") << 4 << 11 << QList<int>{9, 10, 11} << QList<int>{10, 11, 12};
    QTest::newRow("reel 5 scatter") << 5 << 12 << QList<int>{7, 8, 9} << QList<int>{15, 14, 13};
}

// Scans every stop in ascending order and every row at that stop. Found stops therefore come out
// sorted. A special shown in two rows at one stop would add that stop twice. The shown array is
// indexed from 0 while Row starts at 1, which is why r + 1 is used.
void TestReelModel::specialsComeIntoViewAtTheirStops()
{
    QFETCH(int, reel);
    QFETCH(int, special);
    QFETCH(QList<int>, stops);
    QFETCH(QList<int>, cells);
    QList<int> foundStops;
    QList<int> foundCells;
    for (int stop = 1; stop <= kStops; ++stop) {
        const auto shown = symbolsAtStop(reel, stop);
        for (int r = 0; r < kRows; ++r) {
            if (static_cast<int>(shown[r]) == special) {
                foundStops.append(stop);
                foundCells.append(cellOf(reel, static_cast<Row>(r + 1)));
            }
        }
    }
    QCOMPARE(foundStops, stops);
    QCOMPARE(foundCells, cells);
}

void TestReelModel::atMostOneSpecialPerReel()
{
    for (int reel = 1; reel <= kReels; ++reel) {
        for (int stop = 1; stop <= kStops; ++stop) {
            int specials = 0;
            for (Symbol s : symbolsAtStop(reel, stop))
                specials += isSpecial(s);
            // The message names the reel and stop, so a failure points at the exact strip
            // position.
            QVERIFY2(specials <= 1, qPrintable(QStringLiteral("reel %1 stop %2").arg(reel).arg(stop)));
        }
        // Wilds stand only on reels 2 to 4.
        int wilds = 0;
        for (int p = 1; p <= kStripLength; ++p)
            wilds += stripSymbol(reel, p) == Symbol::peace;
        // Expects exactly one peace symbol on each of reels 2 to 4, and none on reels 1 and 5.
        QCOMPARE(wilds, reel >= 2 && reel <= 4 ? 1 : 0);
    }
}

void TestReelModel::pictureStripsShowWhatIsBooked()
{
    using enum Symbol;
    // Column 0 is picture cell 1, and columns 1 to 4 are cells 26 onward. With five columns,
    // kPictureStripCells must not exceed 29, or the index cell - 25 runs past the row.
    const Symbol extras[kReels][5] = {{nine, guitar, queen, king, van},
                                      {king, peace, king, queen, jack},
                                      {van, guitar, queen, van, king},
                                      {dancers, peace, king, guitar, jack},
                                      {king, queen, hippie, waitress, queen}};
    for (int reel = 1; reel <= kReels; ++reel) {
        QCOMPARE(pictureStripCell(reel, 1), extras[reel - 1][0]);
        // Picture cells 2 to 25 are strip positions 1 to 24, shifted by one.
        for (int cell = 2; cell <= 25; ++cell)
            QCOMPARE(pictureStripCell(reel, cell), stripSymbol(reel, cell - 1));
        for (int cell = 26; cell <= kPictureStripCells; ++cell)
            QCOMPARE(pictureStripCell(reel, cell), extras[reel - 1][cell - 25]);
    }
    // The last cell of reel 4 is drawn as what it pays.
    QCOMPARE(pictureStripCell(4, 25), fifties);
}

void TestReelModel::cellNumberingIsSerpentine()
{
    // Indexed by row, then reel. Odd reels number downward and even reels upward, so reel 1 holds
    // cells 1, 2, 3 and reel 2 holds cells 4, 5, 6.
    const int expected[3][5] = {{1, 6, 7, 12, 13}, {2, 5, 8, 11, 14}, {3, 4, 9, 10, 15}};
    for (int r = 1; r <= kRows; ++r)
        for (int reel = 1; reel <= kReels; ++reel) {
            const int cell = expected[r - 1][reel - 1];
            QCOMPARE(cellOf(reel, static_cast<Row>(r)), cell);
            QCOMPARE(reelOfCell(cell), reel);
            QCOMPARE(rowOfCell(cell), static_cast<Row>(r));
        }
    QCOMPARE(paylineCells(4), (std::array<int, 5>{1, 5, 9, 11, 13}));
    QCOMPARE(paylineCells(25), (std::array<int, 5>{3, 4, 9, 11, 13}));
}

void TestReelModel::sumsNameTheirReels_data()
{
    // The sums fit reel weights 8, 7, 6, 10 and 20; for example, 1, 2, 4 gives 8 + 7 + 10 = 25.
    // The run is the number of consecutive reels starting at reel 1, and it is 0 when that number
    // is below two.
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("run");
    QTest::newRow("1,2") << 15 << 2;
    QTest::newRow("1,2,4") << 25 << 2;
    QTest::newRow("1,2,5") << 35 << 2;
    QTest::newRow("1,2,4,5") << 45 << 2;
    QTest::newRow("1,2,3") << 21 << 3;
    QTest::newRow("1,2,3,5") << 41 << 3;
    QTest::newRow("1,2,3,4") << 31 << 4;
    QTest::newRow("all five") << 51 << 5;
    QTest::newRow("reel 1 alone") << 8 << 0;
    QTest::newRow("2,3,4,5") << 43 << 0;
    QTest::newRow("1,3,4,5") << 44 << 0;
    QTest::newRow("none") << 0 << 0;
}

void TestReelModel::sumsNameTheirReels()
{
    QFETCH(int, sum);
    QFETCH(int, run);
    QCOMPARE(runOfSum(sum), run);
    // Every subset of the weights has a sum of its own.
    QSet<int> sums;
    // Each set is a bitmask with bit reel - 1. For example, set 5 (reels 1 and 3) sums to 8 + 6 =
    // 14. reelsOfSum must return the mask itself, and 32 distinct sums show that no two subsets
    // collide. The loop repeats unchanged for every data row.
    for (int set = 0; set < 32; ++set) {
        int s = 0;
        for (int reel = 1; reel <= kReels; ++reel)
            if (set & (1 << (reel - 1)))
                s += reelWeight(reel);
        sums.insert(s);
        QCOMPARE(reelsOfSum(s), set);
    }
    QCOMPARE(sums.size(), 32);
}

void TestReelModel::drawingTableIsComplete()
{
    for (int line = 1; line <= kPaylines; ++line) {
        const PaylineDrawing& d = paylinedrawing(line);
        // Every line needs at least one segment and no more than six.
        QVERIFY(d.count >= 1 && d.count <= 6);
    }
    // Marker 26 draws line 1; the irregular steps stay as they are.
    QCOMPARE(&paylinedrawing(26), &paylinedrawing(1));
    QCOMPARE(paylinedrawing(23).segments[1].y2, 5755);
    QCOMPARE(paylinedrawing(24).segments[1].y1, 1890);
    QCOMPARE(paylinedrawing(6).segments[0].x1, 720);
}

// Builds main without an application object. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestReelModel)
#include "tst_reelmodel.moc"
