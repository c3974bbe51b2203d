/*
 * Builds sounds as mixes of doubles in a Buffer and writes them out as WAVE bytes. note sums a
 * voice's partials under an attack–decay–sustain–release envelope, and play turns note text into
 * calls to note. The drums layer filtered noise bursts and falling sine sweeps. Everything adds
 * into the buffer. finish or fadeOut then shape the whole mix, and wave encodes it last. All noise
 * bursts draw from one shared generator state, so the order of drum calls fixes how each drum
 * sounds.
 */
#include "synth.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace artgen::synth {
namespace {

constexpr double kTau = 6.283185307179586;

// One deterministic noise source for every drum: the same sounds on every run.
std::uint32_t g_noiseState = 0x1234567u;
double noise()
{
    // Linear congruential step; unsigned arithmetic wraps it modulo 2^32.
    g_noiseState = g_noiseState * 1664525u + 1013904223u;
    // The top 24 bits over 2^23 span 0 to just under 2, so the result lies in -1 to just under 1.
    return double(g_noiseState >> 8) / double(1u << 23) - 1.0;
}

// Rises linearly to 1 over attack, falls linearly to sustain over decay, and holds there while t <
// length. After that it fades linearly to 0 over release. For example, with attack 0.006, t =
// 0.003 gives 0.5.
double envelope(const Voice& v, double t, double length)
{
    auto held = [&v](double x) {
        if (x < v.attack)
            return x / v.attack;
        x -= v.attack;
        return x < v.decay ? 1.0 - (1.0 - v.sustain) * x / v.decay : v.sustain;
    };
    if (t < length)
        return held(t);
    const double r = t - length;
    // The release starts from the level reached at length, so a note that ends during its attack
    // or decay fades from where it was without a jump.
    return r < v.release ? held(length) * (1.0 - r / v.release) : 0.0;
}

} // namespace

Buffer::Buffer(int sampleRate, double seconds, bool loop)
    // An even count keeps 8-bit data chunks free of a pad byte.
    : rate(sampleRate), samples(std::size_t(std::lround(seconds * sampleRate / 2) * 2), 0.0), looped(loop)
{
}

void Buffer::add(long index, double value)
{
    const long n = long(samples.size());
    if (looped)
        index = ((index % n) + n) % n;
    if (index >= 0 && index < n)
        samples[std::size_t(index)] += value;
}

Voice organ()
{
    Voice v;
    v.partials = {{1, 1.0, 0}, {2, 0.55, 0}, {3, 0.35, 0}, {4, 0.22, 0}, {6, 0.12, 0}, {8, 0.08, 0}};
    v.attack = 0.006;
    v.decay = 0.15;
    v.sustain = 0.75;
    v.release = 0.06;
    v.vibratoDepth = 0.003;
    v.vibratoRate = 6.5;
    return v;
}

Voice bell()
{
    Voice v;
    v.partials = {{1, 1.0, 2.5}, {2.0, 0.45, 4}, {2.76, 0.35, 6}, {5.4, 0.2, 10}, {8.93, 0.1, 16}};
    v.attack = 0.002;
    v.decay = 0.05;
    v.sustain = 0.9;
    v.release = 0.25;
    return v;
}

Voice brass()
{
    Voice v;
    for (int k = 1; k <= 14; ++k)
        v.partials.push_back({double(k), 1.0 / k * (k <= 3 ? 1.0 : 0.8), 0});
    v.attack = 0.03;
    v.decay = 0.12;
    v.sustain = 0.8;
    v.release = 0.08;
    v.vibratoDepth = 0.006;
    v.vibratoRate = 5.5;
    return v;
}

Voice pluckBass()
{
    Voice v;
    v.partials = {{1, 1.0, 1.5}, {2, 0.5, 4}, {3, 0.25, 7}, {4, 0.12, 10}};
    v.attack = 0.004;
    v.decay = 0.2;
    v.sustain = 0.6;
    v.release = 0.05;
    return v;
}

Voice square(double brightness)
{
    Voice v;
    for (int k = 1; k <= 15; k += 2)
        v.partials.push_back({double(k), std::pow(brightness, (k - 1) / 2) / k, 0});
    v.attack = 0.003;
    v.decay = 0.05;
    v.sustain = 0.8;
    v.release = 0.02;
    return v;
}

Voice sineVoice()
{
    Voice v;
    v.partials = {{1, 1.0, 0}};
    return v;
}

double noteHz(double midi)
{
    // MIDI 69 is 440 Hz, at twelve equal semitones an octave: 60 gives about 261.6 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void note(Buffer& b, double start, double length, double hz, double amp, const Voice& v)
{
    const long first = std::lround(start * b.rate);
    // The sample count covers the held length plus the release tail.
    const long count = std::lround((length + v.release) * b.rate);
    const double nyquist = b.rate * 0.45;
    std::vector<Partial> parts;
    double norm = 0;
    for (const Partial& p : v.partials)
        if (p.ratio * hz * (1 + std::fabs(v.glide) / 12.0) < nyquist) {
            parts.push_back(p);
            // Summing the kept levels lets the mix peak at no more than amp.
            norm += p.amp;
        }
    if (parts.empty())
        return;
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / b.rate;
        // The glide reaches its full amount at the end of the held length and stays there. The 1
        // ms floor avoids dividing by a zero length.
        double f = hz * std::pow(2.0, v.glide * std::min(1.0, t / std::max(length, 1e-3)) / 12.0);
        // Vibrato fades in over the first 0.15 s.
        f *= 1.0 + v.vibratoDepth * std::sin(kTau * v.vibratoRate * t) * std::min(1.0, t / 0.15);
        // Accumulating phase keeps the waveform continuous while the frequency moves.
        phase += kTau * f / b.rate;
        double s = 0;
        for (const Partial& p : parts)
            s += p.amp * std::exp(-p.decay * t) * std::sin(p.ratio * phase);
        b.add(first + i, amp * envelope(v, t, length) * s / norm);
    }
}

double play(Buffer& b, double bpm, double startBeat, const QString& notes, double amp, const Voice& v,
            int transpose, double gate)
{
    static const QRegularExpression pitchPattern(QStringLiteral("^([A-G])([#b]?)(-?\\d)$"));
    const double beat = 60.0 / bpm;
    double at = startBeat;
    for (const QString& token : notes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = token.split(QLatin1Char('/'));
        // A length that fails to parse reads as 0 and advances no beats.
        const double beats = parts.size() > 1 ? parts[1].toDouble() : 1.0;
        if (parts[0] != QLatin1String("r")) {
            for (const QString& pitch : parts[0].split(QLatin1Char('+'))) {
                const auto m = pitchPattern.match(pitch);
                // A pitch that does not match is skipped without a sound.
                if (!m.hasMatch())
                    continue;
                static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
                // Octave 4 starts at 60: "C4" gives 0 + 12·5 = 60, and "A4" gives 69.
                int midi = kSteps[m.captured(1)[0].unicode() - 'A'] + 12 * (m.captured(3).toInt() + 1);
                if (m.captured(2) == QLatin1String("#"))
                    ++midi;
                else if (m.captured(2) == QLatin1String("b"))
                    --midi;
                // Every pitch of a chord starts on the same beat. The gate shortens the held part
                // so that consecutive notes separate, while the release still runs past it.
                note(b, at * beat, beats * beat * gate, noteHz(midi + transpose), amp, v);
            }
        }
        at += beats;
    }
    return at;
}

void noiseBurst(Buffer& b, double start, double length, double amp, double decayPerSecond, bool bright)
{
    const long first = std::lround(start * b.rate);
    const long count = std::lround(length * b.rate);
    double previous = 0, low = 0;
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / b.rate;
        const double n = noise();
        // Bright noise keeps the edges (a difference); dark noise is smoothed.
        const double s = bright ? (n - previous) * 0.5 : (low += 0.25 * (n - low));
        previous = n;
        // Ramps in over 1 ms and out over the last 4 ms to avoid clicks; at 11025 Hz that is about
        // 11 and 44 samples.
        const double edges = std::min({1.0, t / 0.001, double(count - i) / (0.004 * b.rate)});
        b.add(first + i, amp * s * std::exp(-decayPerSecond * t) * edges);
    }
}

void sweep(Buffer& b, double start, double length, double fromHz, double toHz, double amp,
           double decayPerSecond)
{
    const long first = std::lround(start * b.rate);
    const long count = std::lround(length * b.rate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / b.rate;
        // The frequency falls exponentially from fromHz toward toHz with an 1/18 s time constant,
        // so the kick is near 48 Hz after about 0.1 s.
        const double f = toHz + (fromHz - toHz) * std::exp(-t * 18.0);
        phase += kTau * f / b.rate;
        const double attack = std::min(1.0, t / 0.002);
        const double fade = std::min(1.0, double(count - i) / (0.004 * b.rate));
        b.add(first + i, amp * attack * fade * std::exp(-decayPerSecond * t) * std::sin(phase));
    }
}

void kick(Buffer& b, double start, double amp)
{
    sweep(b, start, 0.22, 150, 48, amp, 16);
}

void snare(Buffer& b, double start, double amp)
{
    noiseBurst(b, start, 0.16, amp * 0.9, 22, true);
    sweep(b, start, 0.08, 240, 185, amp * 0.4, 35);
}

void hat(Buffer& b, double start, double amp)
{
    noiseBurst(b, start, 0.05, amp, 70, true);
}

void cymbal(Buffer& b, double start, double amp, double length)
{
    // Scaling the decay by the length leaves exp(-3), about 5 %, at the end whatever the length.
    noiseBurst(b, start, length, amp, 3.0 / length, true);
}

void finish(Buffer& b, double peak, double fadeSeconds)
{
    auto& s = b.samples;
    const std::size_t n = s.size();
    // The fade is capped at half the buffer so the opening and closing ramps never overlap.
    const std::size_t fade = std::min(n / 2, std::size_t(fadeSeconds * b.rate));
    if (!b.looped)
        for (std::size_t i = 0; i < fade; ++i) {
            const double g = double(i) / fade;
            s[i] *= g;
            s[n - 1 - i] *= g;
        }
    double mean = 0;
    for (double x : s)
        mean += x;
    mean /= double(n);
    // A tiny floor keeps a silent buffer from dividing by zero.
    double top = 1e-9;
    for (double& x : s) {
        x -= mean;
        top = std::max(top, std::fabs(x));
    }
    for (double& x : s)
        x *= peak / top;
}

void fadeOut(Buffer& b, double seconds)
{
    const std::size_t n = b.samples.size();
    // Capped at the buffer's size. The gain runs from 1 at the first faded sample down to 1/len at
    // the last.
    const std::size_t len = std::min(n, std::size_t(seconds * b.rate));
    for (std::size_t i = 0; i < len; ++i)
        b.samples[n - len + i] *= 1.0 - double(i) / len;
}

QByteArray wave(const Buffer& b, int bits)
{
    const int bytesPerSample = bits / 8;
    const std::uint32_t dataBytes = std::uint32_t(b.samples.size() * bytesPerSample);
    QByteArray out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    out.append("RIFF");
    // The RIFF size counts "WAVE" (4 bytes), the fmt chunk (24) and the data header (8) before the
    // data itself.
    u32(36 + dataBytes);
    out.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(std::uint32_t(b.rate));
    // Byte rate, then block align, for mono audio.
    u32(std::uint32_t(b.rate * bytesPerSample));
    u16(std::uint16_t(bytesPerSample));
    u16(std::uint16_t(bits));
    out.append("data");
    u32(dataBytes);
    for (double x : b.samples) {
        x = std::clamp(x, -1.0, 1.0);
        if (bits == 8)
            out.append(char(std::clamp<long>(std::lround(128.0 + x * 127.0), 1, 254)));
        else
            u16(std::uint16_t(std::int16_t(std::clamp<long>(std::lround(x * 32767.0), -32766, 32766))));
    }
    return out;
}

} // namespace artgen::synth
