// The generated pictures and sounds: every file the game loads is there, at the size and in the format
// its control and the sound player expect.

#include "common/playerrecord.h"
#include "common/ports.h"
#include "common/reelmodel.h"
#include "common/soundbank.h"
#include "soundnames.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QtTest>

#include <cmath>

using namespace vexo;

namespace {

// Joins the compile-time assets folder to a relative path by pasting string literals, so
// VEXO_ASSETS_DIR must expand to a string literal.
QString assetPath(const QString& relative)
{
    return QStringLiteral(VEXO_ASSETS_DIR "/") + relative;
}

// Returns a null QImage when the file is missing or cannot be read, so each caller checks isNull
// before it looks at the size or the pixels.
QImage picture(const QString& relative)
{
    return QImage(assetPath(QStringLiteral("pictures/") + relative));
}

// One row of kPictures: a name under pictures/, given without its .png extension, and the width
// and height in pixels that the picture must have.
struct Size {
    const char* file;
    int w, h;
};

// Pictures with a size of their own; numbered lists follow in pictures_data().
const Size kPictures[] = {
    {"background", 800, 600},
    {"spinswell", 66, 70},
    {"buttonbar", 800, 135},
    {"payline1", 61, 41},
    {"payline2", 60, 42},
    {"payline3", 59, 41},
    {"payline4", 56, 42},
    {"payline5", 56, 42},
    {"pplay1", 63, 44},
    {"pplay2", 62, 44},
    {"pplay3", 60, 44},
    {"pplay4", 58, 44},
    {"pplay5", 56, 44},
    {"pplay6", 57, 44},
    {"autoplayon", 56, 42},
    {"autoplayoff", 57, 41},
    {"btnoptions", 76, 41},
    {"doublebutton", 106, 97},
    {"coinsin", 64, 46},
    {"notes", 77, 44},
    {"dollar", 40, 40},
    {"halfcoin", 40, 40},
    {"halfcoin_back", 40, 29},
    {"ctlfrees", 446, 68},
    {"ctrlfreesleft", 558, 100},
    {"freespinscompleted", 498, 60},
    {"lablastbet", 110, 26},
    {"labthiswin", 117, 25},
    {"takewin", 105, 49},
    {"btnreturn2game", 600, 80},
    {"btnopenmenu", 62, 66},
    {"image2", 60, 63},
    {"menu_about", 100, 30},
    {"menu_paytable", 100, 30},
    {"menu_viewpaylines", 100, 30},
    {"menu_exit", 100, 30},
    {"pandouble", 270, 390},
    {"piccardholder", 100, 153},
    {"betred", 64, 26},
    {"betblack", 64, 26},
    {"cancelbet", 100, 26},
    {"gamblewin", 150, 30},
    {"gamblelose", 150, 30},
    {"icon16", 16, 16},
    {"icon32", 32, 32},
    {"icon48", 48, 48},
    {"paytable", 498, 376},
};

// A folder, then an index padded to two digits: numbered("cards", 7) gives "cards/07". An index of
// 100 or more would take three digits.
QString numbered(const char* folder, int i)
{
    return QStringLiteral("%1/%2").arg(folder).arg(i, 2, 10, QLatin1Char('0'));
}

// The twelve symbols whose tiles under pictures/symbols/ are checked, each named by symbolName.
const Symbol kSymbols[] = {Symbol::jack,     Symbol::king,    Symbol::nine,  Symbol::fifties,
                           Symbol::guitar,   Symbol::queen,   Symbol::van,   Symbol::hippie,
                           Symbol::waitress, Symbol::jukebox, Symbol::peace, Symbol::dancers};

// The little-endian number of size bytes at the given place.
quint32 littleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    // Reads from the last byte back to the first, shifting what it has so far left by 8 each time.
    // The bytes 0x10 0x27 with size 2 give 0x2710, which is 10000. A size above 4 would drop the
    // high bytes.
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}

// A mono PCM WAVE file, read just far enough to check it.
struct Wave {
    // These fields are filled from the fmt chunk; ok turns true only when a fmt chunk and a
    // non-empty data chunk were both found.
    int format = 0, channels = 0, rate = 0, bits = 0;
    QByteArray data;
    bool ok = false;

    explicit Wave(const QByteArray& file)
    {
        // A file shorter than the 12-byte RIFF header, or one that is not RIFF/WAVE, leaves ok
        // false and every field zero.
        if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
            return;
        bool haveFormat = false;
        // Each chunk is a 4-byte id, a 4-byte little-endian size, then its body. The loop ends
        // once fewer than 8 bytes remain for another header.
        for (qsizetype at = 12; at + 8 <= file.size();) {
            const QByteArray id = file.mid(at, 4);
            const quint32 size = littleEndian(file, at + 4, 4);
            const qsizetype body = at + 8;
            // A chunk that claims more bytes than the file holds stops the read with ok still
            // false, even when fmt and data were already seen.
            if (body + qsizetype(size) > file.size())
                return;
            // The fmt fields sit at fixed offsets: the format tag at 0, channels at 2, the rate at
            // 4 and the bits per sample at 14. The byte rate and block align in between are not
            // read.
            if (id == "fmt " && size >= 16) {
                format = int(littleEndian(file, body, 2));
                channels = int(littleEndian(file, body + 2, 2));
                rate = int(littleEndian(file, body + 4, 4));
                bits = int(littleEndian(file, body + 14, 2));
                haveFormat = true;
            } else if (id == "data") {
                // When a file has several data chunks, the last one found is the one kept.
                data = file.mid(body, size);
            }
            // A chunk of odd size is followed by one pad byte, so a 7-byte chunk moves at forward
            // by 8 + 7 + 1 = 16.
            at += 8 + size + (size & 1);
        }
        ok = haveFormat && !data.isEmpty();
    }

    // The sample count is the data bytes divided by the bytes per sample: 4000 bytes of 16-bit
    // audio give 2000 samples, which is also the frame count because the sound is mono.
    int count() const { return int(data.size() / (bits / 8)); }
    // A sample as a signed offset from silence.
    int sample(int i) const
    {
        // 8-bit PCM is unsigned and centred on 128, so 128 reads as 0 and 0 reads as -128. 16-bit
        // samples are already signed and little-endian.
        if (bits == 8)
            return int(quint8(data[i])) - 128;
        return qint16(littleEndian(data, 2 * i, 2));
    }
};

// What the sound bank hands to the sound output at start-up, by sound.
class KeptSounds final : public SoundPort {
public:
    // Keeps each wave's bytes under its id, and a later load of the same id replaces them. Playing
    // and stopping do nothing, because only what is loaded matters here.
    void load(int id, const QByteArray& wave) override { waves.insert(id, wave); }
    void play(int) override {}
    void playLooped(int) override {}
    void stop() override {}

    QMap<int, QByteArray> waves;
};

const QMap<int, QByteArray>& carriedSounds()
{
    // Built on the first call and then shared by every row of soundsAsTheProgramCarriesThem. A
    // SoundBank with a default PlayerRecord loads into a KeptSounds port, and only the returned
    // map outlives the lambda.
    static const QMap<int, QByteArray> waves = [] {
        KeptSounds port;
        const PlayerRecord record;
        SoundBank(port, record).load();
        return port.waves;
    }();
    return waves;
}

} // namespace

// Data-driven tests: each slot whose name ends in _data builds rows, and the QTest runner then
// runs the slot of the same name once for each row.
class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void overlayPicturesKeepTheKeyColourOutside_data();
    void overlayPicturesKeepTheKeyColourOutside();
    void reelTilesHaveTheReelWindowsCorners_data();
    void reelTilesHaveTheReelWindowsCorners();
    void sounds_data();
    void sounds();
    void freeSpinMusicLoopsWithoutAClick();
    void soundsAsTheProgramCarriesThem_data();
    void soundsAsTheProgramCarriesThem();
    void soundNamesTheirResource_data();
    void soundNamesTheirResource();
};

void TestAssets::pictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // Each row is named after its file, so a failed comparison names the picture it was checking.
    auto row = [](const QString& file, int w, int h) {
        QTest::newRow(qPrintable(file)) << file << QSize(w, h);
    };
    for (const Size& s : kPictures)
        row(QString::fromLatin1(s.file), s.w, s.h);
    for (Symbol s : kSymbols)
        row(QStringLiteral("symbols/%1").arg(QLatin1String(symbolName(s))), 125, 125);
    for (int i = 1; i <= 10; ++i)
        row(numbered("imagelist1", i), 125, 125);
    for (int i = 1; i <= 34; ++i)
        row(numbered("imagelist2", i), 125, 125);
    for (int i = 1; i <= 50; ++i)
        row(numbered("linepics", i), 45, 25);
    // Cards 06 to 09 are 50 by 50 suit icons; every other card picture is 103 by 156.
    for (int i = 1; i <= 24; ++i) {
        const bool suitIcon = i >= 6 && i <= 9;
        row(numbered("cards", i), suitIcon ? 50 : 103, suitIcon ? 50 : 156);
    }
}

void TestAssets::pictures()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // The fetched names carry no extension, so .png is added here, and the same holds in the other
    // picture tests.
    const QImage img = picture(file + QStringLiteral(".png"));
    QVERIFY2(!img.isNull(), qPrintable(file));
    QCOMPARE(img.size(), size);
}

// Multiplier signs and the peeling card back are laid over other pictures with white left out: their
// ground is pure white, and the card faces under them never rely on white.
void TestAssets::overlayPicturesKeepTheKeyColourOutside_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("whiteGround"); // false: no pure white anywhere
    for (int i = 19; i <= 34; ++i)
        QTest::newRow(qPrintable(numbered("imagelist2", i))) << numbered("imagelist2", i) << true;
    for (int i = 10; i <= 23; ++i)
        QTest::newRow(qPrintable(numbered("cards", i))) << numbered("cards", i) << true;
    for (int i = 1; i <= 5; ++i)
        QTest::newRow(qPrintable(numbered("cards", i))) << numbered("cards", i) << false;
}

void TestAssets::overlayPicturesKeepTheKeyColourOutside()
{
    QFETCH(QString, file);
    QFETCH(bool, whiteGround);
    // Converting to ARGB32 makes pixel() return a full opaque value whatever the stored format, so
    // a plain comparison with opaque white works.
    const QImage img = picture(file + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!img.isNull());
    const QRgb white = qRgba(255, 255, 255, 255);
    int whitePixels = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            whitePixels += img.pixel(x, y) == white;
    // With a white ground, the bottom-right pixel must be pure white and at least one pixel must
    // be something else. Without one, as for cards 01 to 05, no pixel may be pure white at all.
    if (whiteGround) {
        QCOMPARE(img.pixel(img.width() - 1, img.height() - 1), white);
        QVERIFY2(whitePixels < img.width() * img.height(), "nothing is drawn on the key colour");
    } else {
        QCOMPARE(whitePixels, 0);
    }
}

// Every picture a reel cell or a highlight box shows is a rounded tile on the reel window's black: a
// coloured corner would show as a speck outside the tile's rim whenever a box covers a cell. The
// multiplier signs are laid over a tile, so their corners must be the key colour that is left out.
void TestAssets::reelTilesHaveTheReelWindowsCorners_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("laidOver");
    for (Symbol s : kSymbols) {
        const QString file = QStringLiteral("symbols/%1").arg(QLatin1String(symbolName(s)));
        QTest::newRow(qPrintable(file)) << file << false;
    }
    for (int i = 1; i <= 10; ++i)
        QTest::newRow(qPrintable(numbered("imagelist1", i))) << numbered("imagelist1", i) << false;
    for (int i = 1; i <= 34; ++i)
        QTest::newRow(qPrintable(numbered("imagelist2", i))) << numbered("imagelist2", i) << (i >= 19);
}

void TestAssets::reelTilesHaveTheReelWindowsCorners()
{
    QFETCH(QString, file);
    QFETCH(bool, laidOver);
    const QImage img = picture(file + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!img.isNull());
    // The triangle of each corner that lies outside the rounded rim.
    constexpr int kReach = 5;
    const int right = img.width() - 1, bottom = img.height() - 1;
    // The points of each corner with dx + dy at most kReach. For a reach of 5 that is 21 points a
    // corner, 84 points for each picture.
    for (int dy = 0; dy <= kReach; ++dy)
        for (int dx = 0; dx + dy <= kReach; ++dx)
            for (const QPoint at : {QPoint(dx, dy), QPoint(right - dx, dy), QPoint(dx, bottom - dy),
                                    QPoint(right - dx, bottom - dy)}) {
                const QRgb c = img.pixel(at);
                // A laid-over picture's corners must be opaque white. Any other picture's corners
                // must be opaque with no channel above 40: #ff202020 passes, and #ff303060 fails
                // because its blue is 96.
                const bool ok = laidOver ? c == qRgba(255, 255, 255, 255)
                                         : qAlpha(c) == 255 && qMax(qMax(qRed(c), qGreen(c)), qBlue(c)) <= 40;
                QVERIFY2(ok, qPrintable(QStringLiteral("(%1, %2) is %3")
                                            .arg(at.x())
                                            .arg(at.y())
                                            .arg(QColor::fromRgba(c).name(QColor::HexArgb))));
            }
}

void TestAssets::sounds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<double>("seconds");
    struct Row {
        int id, rate, bits;
        double seconds;
    };
    // Columns: the resource id, the sample rate in Hz, the bits per sample and the length in
    // seconds. The ids 124 and 129 have no row.
    const Row rows[] = {
        {101, 11025, 8, 0.37},  {102, 22050, 8, 0.23},  {103, 11025, 8, 0.62},  {104, 22050, 16, 0.16},
        {105, 11025, 8, 1.14},  {106, 11025, 8, 1.16},  {107, 11025, 16, 0.79}, {108, 11025, 16, 0.79},
        {109, 11025, 16, 0.79}, {110, 11025, 16, 0.79}, {111, 11025, 16, 0.79}, {112, 11025, 8, 1.70},
        {113, 11025, 8, 1.70},  {114, 11025, 8, 1.76},  {115, 11025, 16, 0.96}, {116, 11025, 8, 1.95},
        {117, 11025, 8, 2.27},  {118, 11025, 8, 2.36},  {119, 11025, 8, 2.41},  {120, 11025, 8, 2.84},
        {121, 11025, 8, 3.02},  {122, 11025, 8, 3.41},  {123, 11025, 16, 1.95}, {125, 11025, 8, 5.87},
        {126, 11025, 8, 22.83}, {127, 44100, 16, 7.41}, {128, 11025, 8, 0.14},  {130, 22050, 8, 0.10},
    };
    for (const Row& r : rows)
        QTest::addRow("%d", r.id) << r.id << r.rate << r.bits << r.seconds;
}

void TestAssets::sounds()
{
    QFETCH(int, id);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(double, seconds);
    QFile file(assetPath(QStringLiteral("sounds/RESOURCE_ID_%1.wav").arg(id)));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const Wave w(file.readAll());
    QVERIFY(w.ok);
    QCOMPARE(w.format, 1);
    QCOMPARE(w.channels, 1);
    QCOMPARE(w.rate, rate);
    QCOMPARE(w.bits, bits);
    // The length is the sample count over the rate, so 4079 samples at 11025 Hz come to about 0.37
    // s. A length within 25% of the expected one passes.
    const double length = double(w.count()) / w.rate;
    QVERIFY2(std::fabs(length - seconds) <= 0.25 * seconds, qPrintable(QString::number(length)));

    // The largest magnitude a sample can take: 128 for 8-bit and 32768 for 16-bit.
    const int fullScale = bits == 8 ? 128 : 32768;
    double sum = 0;
    int peak = 0;
    for (int i = 0; i < w.count(); ++i) {
        sum += w.sample(i);
        peak = std::max(peak, std::abs(w.sample(i)));
    }
    // The peak must pass a quarter of full scale and stay below fullScale - 1, so a 16-bit peak of
    // 32767 counts as clipped. The mean must lie within 1% of full scale of zero.
    QVERIFY2(peak > fullScale / 4, "too quiet");
    QVERIFY2(peak < fullScale - 1, "clipped");
    QVERIFY2(std::fabs(sum / w.count()) < 0.01 * fullScale, "offset from silence");
    if (id != 127) { // the loop runs on; everything else starts and ends at rest
        // The first and last samples must lie within 2% of full scale: at most 2 away from silence
        // for 8-bit, and at most 655 for 16-bit.
        QVERIFY2(std::abs(w.sample(0)) <= 0.02 * fullScale, "click at the start");
        QVERIFY2(std::abs(w.sample(w.count() - 1)) <= 0.02 * fullScale, "click at the end");
    }
}

void TestAssets::freeSpinMusicLoopsWithoutAClick()
{
    QFile file(assetPath(QStringLiteral("sounds/RESOURCE_ID_127.wav")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Wave w(file.readAll());
    QVERIFY(w.ok);
    double stepSum = 0;
    for (int i = 1; i < w.count(); ++i)
        stepSum += std::abs(w.sample(i) - w.sample(i - 1));
    // The typical step is the mean absolute change between neighbouring samples. The jump from the
    // last sample back to the first, which plays as the loop restarts, may be at most three times
    // that step.
    const double typicalStep = stepSum / (w.count() - 1);
    const int seam = std::abs(w.sample(0) - w.sample(w.count() - 1));
    QVERIFY2(seam <= 3 * typicalStep,
             qPrintable(QStringLiteral("seam %1, typical %2").arg(seam).arg(typicalStep)));
}

void TestAssets::soundsAsTheProgramCarriesThem_data()
{
    // Takes the rows of sounds_data, so both tests hold each sound to the same ids, rates, bits
    // and lengths.
    sounds_data();
}

// The sounds as start-up hands them to the sound output. This program links the core library alone, so
// the sounds must be compiled into the library whose sound bank reads them.
void TestAssets::soundsAsTheProgramCarriesThem()
{
    QFETCH(int, id);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(double, seconds);
    // value() gives an empty array for an id that was never loaded, which the next check reports.
    const QByteArray image = carriedSounds().value(id);
    QVERIFY2(!image.isEmpty(), "the program carries no such sound");
    const Wave w(image);
    QVERIFY(w.ok);
    QCOMPARE(w.format, 1);
    QCOMPARE(w.channels, 1);
    QCOMPARE(w.rate, rate);
    QCOMPARE(w.bits, bits);
    // The data must hold whole samples, so a 16-bit sound needs an even number of bytes.
    QCOMPARE(w.data.size() % (bits / 8), 0);
    // The lengths are given to a hundredth of a second. The free-spin music is cut to sixteen whole
    // beats, so that its loop restarts on the beat, and may fall up to 30 ms short.
    const double length = double(w.count()) / w.rate;
    // The tolerance is 30 ms for id 127 and 5 ms for every other sound. The 1e-9 keeps
    // floating-point rounding from failing a length that sits exactly on the bound.
    const double slack = id == 127 ? 0.03 : 0.005;
    QVERIFY2(std::fabs(length - seconds) <= slack + 1e-9, qPrintable(QString::number(length)));
}

// Tests play and expect sounds by name alone: here each name is held to the resource of its role.
void TestAssets::soundNamesTheirResource_data()
{
    QTest::addColumn<Sound>("sound");
    QTest::addColumn<int>("id");
    QTest::newRow("bet") << Sound::bet << 101;
    QTest::newRow("coin dropped in") << Sound::coinDropped << 102;
    QTest::newRow("stake exceeds the credit") << Sound::noCredit << 103;
    QTest::newRow("reel stop") << Sound::reelStop << 104;
    QTest::newRow("smallest win") << Sound::smallestWin << 105;
    QTest::newRow("gamble lost") << Sound::gambleLost << 106;
    // specialStop(reel) must equal 106 + reel, so reel 1 gives 107 and reel 5 gives 111.
    for (int reel = 1; reel <= 5; ++reel)
        QTest::addRow("reel %d stops on a special", reel) << specialStop(reel) << 106 + reel;
    QTest::newRow("first reel's special, by its own name") << Sound::specialStopReel1 << 107;
    QTest::newRow("win 112") << Sound::win112 << 112;
    QTest::newRow("win 118") << Sound::win118 << 118;
    QTest::newRow("win 122") << Sound::win122 << 122;
    QTest::newRow("win 123") << Sound::win123 << 123;
    QTest::newRow("biggest win") << Sound::biggestWin << 126;
    QTest::newRow("hearts") << Sound::hearts << 113;
    QTest::newRow("clubs") << Sound::clubs << 117;
    QTest::newRow("diamonds") << Sound::diamonds << 120;
    QTest::newRow("spades") << Sound::spades << 115;
    QTest::newRow("red") << Sound::red << 114;
    QTest::newRow("black") << Sound::black << 116;
    // startUp shares 116 with black, and takeWin shares 115 with spades: these are the two ids
    // that kSoundNames gives two names each.
    QTest::newRow("start-up") << Sound::startUp << 116;
    QTest::newRow("take win") << Sound::takeWin << 115;
    QTest::newRow("series collected") << Sound::seriesCollected << 119;
    QTest::newRow("series awarded") << Sound::seriesAwarded << 121;
    QTest::newRow("series completed") << Sound::seriesCompleted << 125;
    QTest::newRow("free-spin music") << Sound::freeSpinMusic << 127;
    QTest::newRow("menu click") << Sound::menuClick << 128;
    QTest::newRow("click") << Sound::click << 130;
}

void TestAssets::soundNamesTheirResource()
{
    QFETCH(Sound, sound);
    QFETCH(int, id);
    // Compares the enum's underlying integer with the resource id, so renumbering a Sound fails
    // this row.
    QCOMPARE(static_cast<int>(sound), id);
}

// Runs the tests under a QCoreApplication, with no window system.
QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
