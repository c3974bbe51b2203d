/*
 * Synthesises every sound of the game with the synth helpers and writes each one as
 * RESOURCE_ID_<id>.wav. sounds() holds a table, built once, that pairs each id with a sample
 * depth, a peak level and a function building its Buffer. makeSounds walks that table in order: it
 * builds each buffer, brings it to its peak with finish and encodes it with wave. The run ends
 * with status 1 at the first file that cannot be opened or written. Tunes are note strings played
 * at a tempo; several share the boogie bass and offbeat stab bars, offset by a per-bar root.
 */
#include "artgen.h"
#include "synth.h"

#include <QFile>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace artgen {
namespace {

using namespace synth;

// The boogie-woogie bar everything rock'n'roll here is built on, written in C.
const QString kBoogieBass = QStringLiteral("C2/0.5 E2/0.5 G2/0.5 A2/0.5 Bb2/0.5 A2/0.5 G2/0.5 E2/0.5");
// Four rests and four chords alternating every half beat, so the chords land on the offbeats of
// one four-beat bar.
const QString kOffbeatStabs = QStringLiteral(
    "r/0.5 C4+E4+G4+Bb4/0.5 r/0.5 C4+E4+G4+Bb4/0.5 r/0.5 C4+E4+G4+Bb4/0.5 r/0.5 C4+E4+G4+Bb4/0.5");

void backbeat(Buffer& b, double bpm, double fromBeat, double beats, double amp)
{
    // i counts half beats. A hat plays on each one, a kick every second beat from the first, and a
    // snare on the beats between. At 150 bpm, kicks fall at 0 and 0.8 s and snares at 0.4 and 1.2
    // s.
    const double beat = 60.0 / bpm;
    for (int i = 0; i < int(beats * 2); ++i) {
        const double t = (fromBeat + i * 0.5) * beat;
        hat(b, t, amp * 0.25);
        if (i % 4 == 0)
            kick(b, t, amp);
        if (i % 4 == 2)
            snare(b, t, amp * 0.7);
    }
}

void snareRoll(Buffer& b, double start, double length, double amp)
{
    // One hit every 45 ms, growing from 40% of amp towards full. A 0.8 s roll gives 18 hits.
    for (double t = 0; t < length; t += 0.045)
        snare(b, start + t, amp * (0.4 + 0.6 * t / length));
}

// A win jingle: a lead line over an optional bass line, with a backbeat when asked for.
Buffer jingle(int rate, double seconds, double bpm, const QString& lead, const Voice& leadVoice,
              const QString& bass, bool drums, const QString& harmony = {})
{
    Buffer b(rate, seconds);
    // play returns the lead's length in beats. The backbeat stops one beat short of it.
    const double beats = play(b, bpm, 0, lead, 0.55, leadVoice);
    // An empty harmony or bass string leaves that part out.
    if (!harmony.isEmpty())
        play(b, bpm, 0, harmony, 0.3, organ(), 0, 0.8);
    if (!bass.isEmpty())
        play(b, bpm, 0, bass, 0.45, pluckBass(), 0, 0.85);
    if (drums)
        backbeat(b, bpm, 0, beats - 1, 0.45);
    return b;
}

Buffer betChime()
{
    Buffer b(11025, 0.37);
    note(b, 0.0, 0.08, noteHz(88), 0.5, bell());
    // The second note starts at 0.08 s, where the first ends.
    note(b, 0.08, 0.2, noteHz(95), 0.6, bell());
    return b;
}

Buffer coinDrop()
{
    Buffer b(22050, 0.23);
    Voice clink;
    clink.partials = {{1, 1.0, 30}, {1.57, 0.7, 40}, {2.45, 0.5, 55}, {3.3, 0.35, 70}};
    clink.attack = 0.001;
    clink.release = 0.05;
    // Two clinks 75 ms apart, the second higher and quieter, each started by a 10 ms noise burst.
    note(b, 0.0, 0.06, 2100, 0.6, clink);
    noiseBurst(b, 0.0, 0.01, 0.25, 300, true);
    note(b, 0.075, 0.1, 2350, 0.45, clink);
    noiseBurst(b, 0.075, 0.01, 0.18, 300, true);
    return b;
}

Buffer refusalBuzz()
{
    Buffer b(11025, 0.62);
    Voice buzz = square(0.8);
    buzz.release = 0.03;
    for (double start : {0.0, 0.32}) {
        // Two square notes 6 Hz apart sound together, so they beat against each other; the pair
        // repeats after 0.32 s.
        note(b, start, 0.24, 98, 0.4, buzz);
        note(b, start, 0.24, 104, 0.4, buzz);
    }
    return b;
}

Buffer reelThud()
{
    Buffer b(22050, 0.16);
    // A falling sweep from 170 to 55 Hz over nearly the whole buffer, under a short noise burst.
    sweep(b, 0.0, 0.155, 170, 55, 0.8, 22);
    noiseBurst(b, 0.0, 0.02, 0.35, 150, false);
    Voice knock = sineVoice();
    knock.attack = 0.001;
    knock.decay = 0.02;
    // Zero sustain lets the knock die after its 20 ms decay instead of holding.
    knock.sustain = 0.0;
    knock.release = 0.01;
    note(b, 0.0, 0.03, 880, 0.2, knock);
    return b;
}

// A reel that stops on a special: the thud, then a sparkling rise from its own root.
Buffer specialStop(int root)
{
    Buffer b(11025, 0.79);
    // The same falling sweep as the reel thud, at a lower level.
    sweep(b, 0.0, 0.15, 170, 55, 0.55, 22);
    const std::array<int, 4> steps = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i)
        note(b, 0.03 + i * 0.06, i == 3 ? 0.3 : 0.08, noteHz(root + steps[i]), 0.4, bell());
    return b;
}

Buffer lostSting()
{
    Buffer b(11025, 1.16);
    Voice horn = brass();
    horn.partials.resize(8);
    play(b, 190, 0, QStringLiteral("G4/0.6 F#4/0.6 F4/0.6"), 0.55, horn);
    Voice last = horn;
    last.vibratoDepth = 0.03;
    last.vibratoRate = 7;
    last.glide = -1;
    // The three 0.6-beat notes end at beat 1.8, about 0.57 s at 190 bpm, where the wavering,
    // gliding last note begins.
    note(b, 1.8 * 60 / 190, 0.48, noteHz(64), 0.6, last);
    return b;
}

Buffer spadeTaDa()
{
    Buffer b(11025, 0.96);
    play(b, 200, 0, QStringLiteral("G4+B4+D5/0.5 r/0.25 G4+B4+D5/0.25 C5+E5+G5+C6/2"), 0.35, brass());
    cymbal(b, 0.3, 0.25, 0.6);
    return b;
}

Buffer freeSpinFanfare()
{
    Buffer b(11025, 3.02);
    const double bpm = 140;
    // The roll takes 0.8 s. Beat 2 at 140 bpm is about 0.86 s, so the melody begins just after it.
    snareRoll(b, 0.0, 0.8, 0.22);
    play(b, bpm, 2, QStringLiteral("G4/0.5 C5/0.5 E5/0.5 G5/1 E5/0.5 G5/2"), 0.5, brass());
    // After 2.5 beats of rest this chord lands on beat 4.5, with the kick and the cymbal.
    // Everything ends by beat 7, 3.0 s, inside the 3.02 s buffer.
    play(b, bpm, 2, QStringLiteral("r/2.5 C4+E4+G4/0.5 C4+E4+G4+C5/2"), 0.3, brass());
    kick(b, 2 * 60 / bpm, 0.5);
    kick(b, 4.5 * 60 / bpm, 0.5);
    cymbal(b, 4.5 * 60 / bpm, 0.3, 0.9);
    return b;
}

Buffer bigFanfare()
{
    Buffer b(11025, 1.95, false);
    const double bpm = 200;
    play(b, bpm, 0, QStringLiteral("C5/0.25 D5/0.25 E5/0.25 G5/0.25 C6/0.25 E6/0.25 G6/1"), 0.45, bell());
    // The bell run of six quarter beats and a whole beat ends at beat 2.5, 0.75 s, where chord,
    // bass, kick and cymbal all land.
    play(b, bpm, 2.5, QStringLiteral("C5+E5+G5+C6/3"), 0.4, brass());
    play(b, bpm, 2.5, QStringLiteral("C3/3"), 0.4, pluckBass());
    snareRoll(b, 0.0, 0.7, 0.3);
    cymbal(b, 2.5 * 60 / bpm, 0.35, 1.1);
    kick(b, 2.5 * 60 / bpm, 0.5);
    return b;
}

// Twelve bars of boogie with bells on top, then a last chord that rings out; the whole fades slowly.
Buffer jackpot()
{
    Buffer b(11025, 22.83);
    const double bpm = 150;
    // The bars' roots.
    const std::array<int, 12> roots = {0, 0, 0, 0, 5, 5, 0, 0, 7, 5, 0, 7};
    const std::array<QString, 4> phrases = {
        QStringLiteral("G5/0.5 A5/0.5 C6/0.5 A5/0.5 G5/1 E5/1"),
        QStringLiteral("C6/0.5 C6/0.5 A5/0.5 C6/0.5 D6/0.5 C6/0.5 A5/1"),
        QStringLiteral("E6/0.5 D6/0.5 C6/0.5 A5/0.5 G5/0.5 A5/0.5 C6/1"),
        QStringLiteral("G5/0.5 C6/0.5 E6/0.5 G6/0.5 E6/0.5 C6/0.5 G5/1"),
    };
    for (int bar = 0; bar < 12; ++bar) {
        // Each bar is four beats. Twelve bars make 48 beats, 19.2 s at 150 bpm, and the last chord
        // rings 8 beats more, to 22.4 s.
        const double at = bar * 4;
        play(b, bpm, at, kBoogieBass, 0.45, pluckBass(), roots[bar], 0.85);
        play(b, bpm, at, kOffbeatStabs, 0.14, organ(), roots[bar], 0.8);
        // The four bell phrases repeat every four bars, each shifted by its bar's root.
        play(b, bpm, at, phrases[bar % 4], 0.3, bell(), roots[bar]);
        if (bar % 4 == 0)
            cymbal(b, at * 60 / bpm, 0.2, 1.2);
    }
    backbeat(b, bpm, 0, 48, 0.4);
    play(b, bpm, 48, QStringLiteral("C5+E5+G5+Bb5+C6/8"), 0.3, brass());
    play(b, bpm, 48, QStringLiteral("C2/8"), 0.45, pluckBass());
    cymbal(b, 48 * 60 / bpm, 0.3, 3);
    kick(b, 48 * 60 / bpm, 0.5);
    fadeOut(b, 7);
    return b;
}

Buffer seriesCompleted()
{
    Buffer b(11025, 5.87);
    const double bpm = 160;
    const std::array<int, 3> roots = {0, 5, 0};
    // Three bars of twelve beats, the same length as the organ line below. The closing chords
    // start at beat 12, and the cymbal lands on the last one at beat 13.
    for (int bar = 0; bar < 3; ++bar) {
        play(b, bpm, bar * 4, kBoogieBass, 0.45, pluckBass(), roots[bar], 0.85);
        play(b, bpm, bar * 4, kOffbeatStabs, 0.18, organ(), roots[bar], 0.8);
    }
    play(b, bpm, 0,
         QStringLiteral("C5/0.5 E5/0.5 G5/0.5 A5/0.5 Bb5/0.5 A5/0.5 G5/0.5 E5/0.5 "
                        "F5/0.5 A5/0.5 C6/0.5 D6/0.5 Eb6/0.5 D6/0.5 C6/0.5 A5/0.5 "
                        "G5/0.5 F5/0.5 E5/0.5 D5/0.5 C5/2"),
         0.4, organ());
    backbeat(b, bpm, 0, 12, 0.4);
    play(b, bpm, 12, QStringLiteral("G4+B4+D5/0.5 r/0.5 C5+E5+G5+C6/2"), 0.35, brass());
    play(b, bpm, 12, QStringLiteral("G2/0.5 r/0.5 C2/2"), 0.45, pluckBass());
    cymbal(b, 13 * 60 / bpm, 0.3, 1.4);
    return b;
}

// Four bars of boogie, exactly sixteen beats of whole samples: the loop restarts on the beat, and every
// note's tail runs on into the start, so the seam cannot be heard.
Buffer freeSpinMusic()
{
    constexpr int rate = 44100;
    constexpr int samplesPerBeat = 20352;
    // The tempo is taken from a whole number of samples per beat: 44100 × 60 / 20352 is about 130
    // bpm.
    const double bpm = 60.0 * rate / samplesPerBeat;
    // Sixteen beats are exactly 325632 samples, about 7.38 s, so the buffer holds no partial
    // sample at its end.
    Buffer b(rate, 16.0 * samplesPerBeat / rate, true);
    const std::array<int, 4> roots = {0, 5, 0, 7};
    for (int bar = 0; bar < 4; ++bar) {
        play(b, bpm, bar * 4, kBoogieBass, 0.45, pluckBass(), roots[bar], 0.85);
        play(b, bpm, bar * 4, kOffbeatStabs, 0.16, organ(), roots[bar], 0.8);
    }
    // The melody's four lines are four beats each, matching the four bars of bass.
    play(b, bpm, 0,
         QStringLiteral("E5/0.5 G5/0.5 A5/0.5 G5/0.5 E5/1 C5/1 "
                        "F5/0.5 A5/0.5 C6/0.5 A5/0.5 F5/1 r/1 "
                        "E5/0.5 G5/0.5 C6/0.5 G5/0.5 E5/0.5 D5/0.5 C5/1 "
                        "D5/0.5 F5/0.5 G5/0.5 B5/0.5 D6/1 r/1"),
         0.3, square(0.6));
    backbeat(b, bpm, 0, 16, 0.4);
    return b;
}

Buffer click(int rate, double seconds, double hz1, double hz2)
{
    Buffer b(rate, seconds);
    Voice blip = sineVoice();
    blip.attack = 0.001;
    blip.decay = 0.02;
    blip.sustain = 0.3;
    blip.release = 0.01;
    note(b, 0.0, 0.025, hz1, 0.5, blip);
    // A second blip 50 ms later only when hz2 is above zero; sound 130 passes 0 to get a single
    // one.
    if (hz2 > 0)
        note(b, 0.05, 0.03, hz2, 0.5, blip);
    noiseBurst(b, 0.0, 0.006, 0.3, 400, true);
    return b;
}

// id names the output file, bits is the sample depth given to wave, peak is the level given to
// finish, and make builds the raw buffer.
struct Sound {
    int id;
    int bits;
    double peak;
    std::function<Buffer()> make;
};

// Win sounds grow with the win: 105 smallest, then 112 ... 120, 116, 122, 123 and 126 the biggest.
const std::vector<Sound>& sounds()
{
    // Built once, on the first call.
    static const std::vector<Sound> all = {
        {101, 8, 0.7, betChime},
        {102, 8, 0.7, coinDrop},
        {103, 8, 0.6, refusalBuzz},
        {104, 16, 0.75, reelThud},
        {105, 8, 0.75,
         [] {
             return jingle(11025, 1.14, 200, QStringLiteral("C5/0.5 E5/0.5 G5/0.5 C6/2"), bell(), {}, false);
         }},
        {106, 8, 0.75, lostSting},
        {107, 16, 0.75, [] { return specialStop(72); }},
        {108, 16, 0.75, [] { return specialStop(74); }},
        {109, 16, 0.75, [] { return specialStop(76); }},
        {110, 16, 0.75, [] { return specialStop(79); }},
        {111, 16, 0.75, [] { return specialStop(81); }},
        {112, 8, 0.78,
         [] {
             return jingle(11025, 1.70, 180, QStringLiteral("G4/0.5 C5/0.5 E5/0.5 G5/0.5 E5/0.5 G5/2"),
                           organ(), QStringLiteral("C3/2 C3/2"), false);
         }},
        {113, 8, 0.78,
         [] {
             return jingle(11025, 1.70, 180, QStringLiteral("E5/0.5 G5/0.5 A5/0.5 G5/0.5 E5/0.5 C6/2"),
                           bell(), QStringLiteral("C3/1 G2/1 C3/2"), false, QStringLiteral("C4+E4+G4/4"));
         }},
        {114, 8, 0.78,
         [] {
             return jingle(11025, 1.76, 170, QStringLiteral("C5/0.5 C5/0.5 E5/0.5 G5/0.5 A5/0.5 G5/2"),
                           square(0.6), QStringLiteral("C3/1 E3/1 G3/2"), true);
         }},
        {115, 16, 0.75, spadeTaDa},
        {116, 8, 0.8,
         [] {
             // "Shave and a haircut": the hello at start-up, and the black win.
             const double bpm = 230;
             Buffer b =
                 jingle(11025, 1.95, bpm, QStringLiteral("C5/1 G4/0.5 G4/0.5 A4/1 G4/1 r/1 B4/1 C5/1.5"),
                        organ(), QStringLiteral("C3/1 r/3 r/1 G2/1 C3/1.5"), false);
             kick(b, 5 * 60 / bpm, 0.45);
             snare(b, 5 * 60 / bpm, 0.3);
             kick(b, 6 * 60 / bpm, 0.5);
             cymbal(b, 6 * 60 / bpm, 0.25, 0.6);
             return b;
         }},
        {117, 8, 0.8,
         [] {
             return jingle(11025, 2.27, 170,
                           QStringLiteral("C5/0.5 E5/0.5 G5/0.5 E5/0.5 F5/0.5 A5/0.5 G5/0.5 E5/0.5 C6/2"),
                           square(0.55), kBoogieBass + QStringLiteral(" C2/2"), true);
         }},
        {118, 8, 0.8,
         [] {
             return jingle(
                 11025, 2.36, 176,
                 QStringLiteral("G4/0.5 A4/0.5 C5/0.5 D5/0.5 E5/0.5 G5/0.5 A5/0.5 G5/0.5 E5/0.5 C6/2"),
                 brass(), kBoogieBass + QStringLiteral(" C2/2"), true,
                 QStringLiteral("r/0.5 C4+E4+G4/0.5 r/0.5 C4+E4+G4/0.5 r/0.5 F4+A4+C5/0.5 r/0.5 "
                                "E4+G4+C5/0.5 C4+E4+G4+C5/2"));
         }},
        {119, 8, 0.8,
         [] {
             Buffer b = jingle(11025, 2.41, 160, QStringLiteral("C5/0.5 E5/0.5 G5/1 E5/0.5 G5/0.5 C6/3"),
                               bell(), QStringLiteral("C3/1 G2/1 C3/1 E3/1 C3/2"), false,
                               QStringLiteral("C4+E4+G4/2 C4+E4+G4/1 C4+E4+G4+C5/3"));
             cymbal(b, 3 * 60 / 160.0, 0.3, 1.2);
             return b;
         }},
        {120, 8, 0.8,
         [] {
             return jingle(
                 11025, 2.84, 168,
                 QStringLiteral("E5/0.5 E5/0.5 G5/0.5 E5/0.5 A5/0.5 G5/0.5 E5/0.5 D5/0.5 C5/0.5 D5/0.5 "
                                "E5/0.5 G5/0.5 C6/1.5"),
                 organ(), kBoogieBass + QStringLiteral(" C2/0.5 E2/0.5 G2/0.5 A2/0.5 C2/1.5"), true);
         }},
        {121, 8, 0.8, freeSpinFanfare},
        {122, 8, 0.8,
         [] {
             Buffer b = jingle(11025, 3.41, 185,
                               QStringLiteral("C5/0.5 E5/0.5 G5/0.5 A5/0.5 Bb5/0.5 A5/0.5 G5/0.5 E5/0.5 "
                                              "F5/0.5 A5/0.5 C6/0.5 D6/0.5 C6/0.5 A5/0.5 G5/1 C6/2"),
                               brass(),
                               kBoogieBass + QStringLiteral(" F2/0.5 A2/0.5 C3/0.5 D3/0.5 C3/0.5 A2/0.5 "
                                                            "G2/1 C2/2"),
                               true);
             cymbal(b, 8 * 60 / 185.0, 0.25, 2.0);
             return b;
         }},
        {123, 16, 0.8, bigFanfare},
        {125, 8, 0.8, seriesCompleted},
        {126, 8, 0.8, jackpot},
        {127, 16, 0.75, freeSpinMusic},
        {128, 8, 0.6, [] { return click(11025, 0.14, 1200, 1800); }},
        {130, 8, 0.6, [] { return click(22050, 0.10, 2500, 0); }},
    };
    return all;
}

} // namespace

void makeSounds(const QString& folder)
{
    for (const Sound& s : sounds()) {
        Buffer b = s.make();
        finish(b, s.peak);
        // For example, folder/RESOURCE_ID_101.wav for id 101.
        const QString path = QStringLiteral("%1/RESOURCE_ID_%2.wav").arg(folder).arg(s.id);
        QFile file(path);
        // Either a failed open or a failed write stops the whole run, so no sound after it is
        // written.
        if (!file.open(QIODevice::WriteOnly) || file.write(wave(b, s.bits)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
    }
}

} // namespace artgen
