#pragma once

// A small additive synthesiser: band-limited voices, drums, a note-string sequencer and a WAVE writer.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace artgen::synth {

// One sound being built: samples in -1..1 at a fixed rate. A looped buffer wraps every note's tail round
// to its start, so that its end runs straight into its beginning.
struct Buffer {
    int rate = 11025;
    std::vector<double> samples;
    bool looped = false;

    Buffer(int sampleRate, double seconds, bool loop = false);
    double seconds() const { return double(samples.size()) / rate; }
    void add(long index, double value);
};

struct Partial {
    double ratio, amp, decay; // frequency ratio, level, extra decay per second
};

// A voice: its partials (cut at the Nyquist limit when played) and its envelope in seconds.
struct Voice {
    std::vector<Partial> partials;
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.08;
    double vibratoDepth = 0, vibratoRate = 5.5; // depth as a fraction of the pitch
    double glide = 0;                           // pitch change over the note, in semitones
};

Voice organ();
Voice bell();
Voice brass();
Voice pluckBass();
Voice square(double brightness);
Voice sineVoice();

double noteHz(double midi);

void note(Buffer& b, double start, double length, double hz, double amp, const Voice& v);

// Notes written as text: tokens "C5", "F#4/0.5", "Bb3+D4+F4/2" (a chord), "r/1" (a rest); the number
// after the slash is the length in beats (1 when missing). Returns the beat after the last token.
double play(Buffer& b, double bpm, double startBeat, const QString& notes, double amp, const Voice& v,
            int transpose = 0, double gate = 0.9);

void kick(Buffer& b, double start, double amp);
void snare(Buffer& b, double start, double amp);
void hat(Buffer& b, double start, double amp);
void cymbal(Buffer& b, double start, double amp, double length);
void noiseBurst(Buffer& b, double start, double length, double amp, double decayPerSecond, bool bright);
void sweep(Buffer& b, double start, double length, double fromHz, double toHz, double amp,
           double decayPerSecond);

// Takes out any offset, scales the peak to the given level and softens the ends (not for loops).
void finish(Buffer& b, double peak = 0.82, double fadeSeconds = 0.008);

// Linear fade to silence over the last seconds.
void fadeOut(Buffer& b, double seconds);

// A RIFF WAVE file of mono PCM: 8-bit unsigned or 16-bit signed.
QByteArray wave(const Buffer& b, int bits);

} // namespace artgen::synth
