#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/art.h"
#include "assets/sound.h"
#include "kit/pack_entries.h"
#include "kit/resample.h"

// The 21 sound effects, synthesised: modal "wood" impacts for moves and captures, bell
// tones for check and results, short buzzes for refused moves, clicks and a chime for a new
// game. Mono, 16-bit, made at 22050 Hz and stored at 44100 Hz, the rate the game's mixer
// plays at: loading then only spreads each sample over two channels instead of resampling
// every effect at start-up. A fixed-seed generator makes the noise the same every run.
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr uint32_t rate = 22050;  // the rate the effects are made at
constexpr uint32_t storedRate = 2 * rate;

struct Noise {
    uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1.0;
    }
};

using Buffer = std::vector<double>;

Buffer silence(double seconds) { return Buffer(size_t(seconds * rate), 0.0); }

void ensure(Buffer& b, size_t n) {
    if (b.size() < n) b.resize(n, 0.0);
}

// A struck wooden block: a few damped modes and a short filtered noise burst.
void addKnock(Buffer& b, double at, double f0, double gain, uint32_t seed) {
    const double ratios[] = {1.0, 2.32, 3.87, 5.21};
    const double decays[] = {0.045, 0.028, 0.018, 0.012};
    const double weights[] = {1.0, 0.55, 0.35, 0.2};
    const size_t start = size_t(at * rate), length = size_t(0.25 * rate);
    ensure(b, start + length);
    Noise noise{seed};
    double low = 0;
    for (size_t i = 0; i < length; ++i) {
        const double t = double(i) / rate;
        double v = 0;
        for (int m = 0; m < 4; ++m) v += weights[m] * std::sin(2 * pi * f0 * ratios[m] * t) * std::exp(-t / decays[m]);
        low += 0.35 * (noise.next() - low);
        v += 0.9 * low * std::exp(-t / 0.004);
        b[start + i] += gain * v;
    }
}

// A bell: inharmonic partials with long decays.
void addBell(Buffer& b, double at, double f0, double gain, double decay) {
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    const double weights[] = {1.0, 0.45, 0.5, 0.25, 0.15};
    const size_t start = size_t(at * rate), length = size_t(decay * 5 * rate);
    ensure(b, start + length);
    for (size_t i = 0; i < length; ++i) {
        const double t = double(i) / rate;
        double v = 0;
        for (int p = 0; p < 5; ++p) v += weights[p] * std::sin(2 * pi * f0 * ratios[p] * t) * std::exp(-t * (1.0 + p * 0.6) / decay);
        const double attack = std::min(1.0, t / 0.002);
        b[start + i] += gain * attack * v;
    }
}

// A soft-edged tone of odd harmonics (a mellow buzz), with its own fade in and out.
void addBuzz(Buffer& b, double at, double f0, double seconds, double gain, double f1 = 0) {
    const size_t start = size_t(at * rate), length = size_t(seconds * rate);
    ensure(b, start + length);
    double phase = 0;
    for (size_t i = 0; i < length; ++i) {
        const double t = double(i) / rate;
        const double f = f1 > 0 ? f0 + (f1 - f0) * t / seconds : f0;
        phase += 2 * pi * f / rate;
        double v = 0;
        for (int h = 1; h <= 7; h += 2) v += std::sin(phase * h) / (h * h);
        const double env = std::min({1.0, t / 0.01, (seconds - t) / 0.03});
        b[start + i] += gain * env * v;
    }
}

// A plucked, organ-like note for fanfares.
void addNote(Buffer& b, double at, double f0, double seconds, double gain) {
    const size_t start = size_t(at * rate), length = size_t(seconds * rate);
    ensure(b, start + length);
    for (size_t i = 0; i < length; ++i) {
        const double t = double(i) / rate;
        const double v = std::sin(2 * pi * f0 * t) + 0.4 * std::sin(4 * pi * f0 * t) + 0.15 * std::sin(6 * pi * f0 * t);
        const double env = std::min(1.0, t / 0.008) * std::exp(-t / (seconds * 0.45)) * std::min(1.0, (seconds - t) / 0.05);
        b[start + i] += gain * env * v;
    }
}

std::vector<int16_t> finish(const Buffer& b) {
    double peak = 0;
    for (double v : b) peak = std::max(peak, std::fabs(v));
    const double scale = peak > 0 ? 0.7 / peak : 0.0;
    // Short fades so that no effect starts or stops with a click.
    const size_t fadeIn = storedRate / 1000, fadeOut = storedRate / 200;
    std::vector<int16_t> pcm(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        double v = b[i] * scale;
        if (i < fadeIn) v *= double(i) / fadeIn;
        if (b.size() - i < fadeOut) v *= double(b.size() - i) / fadeOut;
        pcm[i] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    return pcm;
}

Buffer moveSound(int variant) {
    const double f0[] = {610, 700, 540};
    Buffer b = silence(0.22);
    addKnock(b, 0.0, f0[variant], 1.0, 11u + uint32_t(variant));
    addKnock(b, 0.012, f0[variant] * 1.5, 0.25, 31u + uint32_t(variant));  // the felt settles
    b.resize(size_t(0.22 * rate));
    return b;
}

Buffer captureSound(int variant) {
    const double f0[] = {520, 590, 470};
    const double gap[] = {0.085, 0.11, 0.07};
    Buffer b = silence(0.42);
    addKnock(b, 0.0, f0[variant], 1.0, 51u + uint32_t(variant));
    addKnock(b, gap[variant], f0[variant] * 1.35, 0.7, 61u + uint32_t(variant));
    addKnock(b, gap[variant] * 2.1, f0[variant] * 1.2, 0.35, 71u + uint32_t(variant));
    b.resize(size_t(0.42 * rate));
    return b;
}

Buffer checkSound(int variant) {
    Buffer b = silence(0.9);
    const double first[] = {880, 988, 784}, second[] = {1175, 1319, 1047};
    addBell(b, 0.0, first[variant], 0.8, 0.16);
    addBell(b, 0.13, second[variant], 1.0, 0.2);
    b.resize(size_t(0.9 * rate));
    return b;
}

// Buzzes at the variant's tone: each part's pitch (and the pitch it glides to, 0 for none)
// is a multiple of the tone.
struct BuzzPart {
    double at, pitch, seconds, gain, glideTo;
};

Buffer buzzes(double seconds, double tone, std::initializer_list<BuzzPart> parts) {
    Buffer b = silence(seconds);
    for (const BuzzPart& p : parts) addBuzz(b, p.at, tone * p.pitch, p.seconds, p.gain, tone * p.glideTo);
    b.resize(size_t(seconds * rate));
    return b;
}

Buffer stillCheckSound(int variant) {
    const double tone[] = {196, 220, 175};
    return buzzes(0.45, tone[variant], {{0.0, 1, 0.13, 1.0, 0}, {0.19, 1, 0.2, 1.0, 0}});
}

Buffer putsInCheckSound(int variant) {
    const double tone[] = {660, 587, 698};
    return buzzes(0.55, tone[variant], {{0.0, 1, 0.16, 0.8, 0}, {0.2, 0.667, 0.28, 1.0, 0.6}});
}

Buffer fanfare(const double* notes, int count, double step, double tail, bool bells) {
    Buffer b = silence(step * count + tail);
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        if (bells) addBell(b, step * i, notes[i], last ? 1.0 : 0.7, last ? 0.35 : 0.18);
        else addNote(b, step * i, notes[i], last ? tail + step : step * 1.6, last ? 1.0 : 0.8);
    }
    b.resize(size_t((step * count + tail) * rate));
    return b;
}

Buffer newGameSound(int variant) {
    // Pieces set up in quick succession, then a chime.
    const int clicks[] = {6, 8, 5};
    const double step[] = {0.07, 0.055, 0.09};
    const double chime[] = {1047, 1175, 988};
    Buffer b = silence(1.4);
    for (int i = 0; i < clicks[variant]; ++i) {
        addKnock(b, step[variant] * i, 560 + 45.0 * i + 20.0 * variant, 0.55, 91u + uint32_t(i * 7 + variant));
    }
    const double at = step[variant] * clicks[variant] + 0.05;
    addBell(b, at, chime[variant], 1.0, 0.22);
    addBell(b, at + 0.1, chime[variant] * 1.5, 0.6, 0.2);
    b.resize(size_t(1.4 * rate));
    return b;
}

Buffer whiteWinsSound(int) {
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    return fanfare(notes, 4, 0.14, 0.9, true);
}

Buffer blackWinsSound(int) {
    const double notes[] = {392.0, 493.88, 587.33, 783.99};
    return fanfare(notes, 4, 0.16, 0.9, false);
}

Buffer drawGameSound(int) {
    const double notes[] = {659.25, 493.88};
    return fanfare(notes, 2, 0.3, 0.8, false);
}

// Every effect under the id the game asks for it by; variants of one effect share a recipe.
struct SoundRecipe {
    int id;
    Buffer (*make)(int variant);
    int variant;
};

const SoundRecipe soundRecipes[soundIdCount] = {
    {soundMovePiece + 0, moveSound, 0},
    {soundMovePiece + 1, moveSound, 1},
    {soundMovePiece + 2, moveSound, 2},
    {soundCapturedPiece + 0, captureSound, 0},
    {soundCapturedPiece + 1, captureSound, 1},
    {soundCapturedPiece + 2, captureSound, 2},
    {soundCheck + 0, checkSound, 0},
    {soundCheck + 1, checkSound, 1},
    {soundCheck + 2, checkSound, 2},
    {soundStillCheck + 0, stillCheckSound, 0},
    {soundStillCheck + 1, stillCheckSound, 1},
    {soundStillCheck + 2, stillCheckSound, 2},
    {soundPutsYouInCheck + 0, putsInCheckSound, 0},
    {soundPutsYouInCheck + 1, putsInCheckSound, 1},
    {soundPutsYouInCheck + 2, putsInCheckSound, 2},
    {soundWhiteWins, whiteWinsSound, 0},
    {soundBlackWins, blackWinsSound, 0},
    {soundDrawGame, drawGameSound, 0},
    {soundNewGame + 0, newGameSound, 0},
    {soundNewGame + 1, newGameSound, 1},
    {soundNewGame + 2, newGameSound, 2},
};

}  // namespace

void addSoundAssets(std::vector<PackSource>& entries) {
    for (const SoundRecipe& r : soundRecipes) addWav(entries, soundFileNames[r.id], finish(upsampleTwice(r.make(r.variant))), storedRate);
}
