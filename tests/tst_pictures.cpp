// The pictures the program carries as their pixels, copied out at start-up with no decoding, show exactly as
// their PNG files would.

#include "widgets/picturefile.h"

#include <QDirIterator>
#include <QPixmap>
#include <QtTest>

using namespace vexo;

namespace {

// The PNG file of every picture stored as pixels.
QStringList picturesStoredAsPixels()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.pixels")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().chopped(int(qstrlen(".pixels"))) + QStringLiteral(".png");
    files.sort();
    return files;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void theFirstFrameIsStoredAsPixels();
    void pixelsShowAsTheirPng_data();
    void pixelsShowAsTheirPng();
    void storedPixelsAreOwned();
    void everyPictureIsSizedFromItsHeader();
};

void TestPictures::theFirstFrameIsStoredAsPixels()
{
    const QStringList stored = picturesStoredAsPixels();
    for (const char* file :
         {":/pictures/background.png", ":/pictures/buttonbar.png", ":/pictures/linepics/01.png",
          ":/pictures/linepics/25.png", ":/pictures/symbols/king.png"}) {
        QVERIFY2(stored.contains(QLatin1String(file)), file);
        QVERIFY2(!storedPixels(QLatin1String(file)).isNull(), file);
    }
    // The grey markers show only once fewer lines are played.
    QVERIFY(storedPixels(QStringLiteral(":/pictures/linepics/26.png")).isNull());
}

void TestPictures::pixelsShowAsTheirPng_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : picturesStoredAsPixels())
        QTest::newRow(qPrintable(file)) << file;
}

void TestPictures::pixelsShowAsTheirPng()
{
    QFETCH(QString, file);
    const QImage png(file, "png");
    QVERIFY(!png.isNull());
    const QImage fromPng = QPixmap::fromImage(png).toImage();
    const QImage fromPixels = QPixmap::fromImage(readPicture(file)).toImage();
    QCOMPARE(fromPixels.format(), fromPng.format());
    QCOMPARE(fromPixels.size(), fromPng.size());
    QVERIFY(fromPixels == fromPng);
    QCOMPARE(pictureSize(file), png.size());
}

// A picture over memory it does not own (the program's own pages) is read-only: the first writable access
// to it, wherever it comes from, would copy it whole on the spot.
void TestPictures::storedPixelsAreOwned()
{
    for (const QString& file : picturesStoredAsPixels()) {
        QImage stored = storedPixels(file);
        const uchar* before = stored.constBits();
        stored.bits(); // writable access copies a picture that does not own its pixels
        QVERIFY2(stored.constBits() == before, qPrintable(file));
    }
}

// The places of some controls are sized to their pictures before any is decoded.
void TestPictures::everyPictureIsSizedFromItsHeader()
{
    QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int sized = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        const QImage png(file, "png");
        QVERIFY2(!png.isNull(), qPrintable(file));
        QCOMPARE(pictureSize(file), png.size());
        ++sized;
    }
    QVERIFY(sized > 0);
    // Anything else has no size to give.
    QVERIFY(!pictureSize(QStringLiteral(":/sounds/RESOURCE_ID_101.wav")).isValid());
    QVERIFY(!pictureSize(QStringLiteral(":/pictures/none.png")).isValid());
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
