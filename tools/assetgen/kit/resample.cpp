#include "kit/resample.h"

#include <cmath>

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr int halfTaps = 24;  // input samples each side of a new one

// Weight of the input sample at distance x (in input samples) from the new one: a sinc under
// a Blackman window that reaches zero just beyond the outermost taps.
double tapWeight(double x) {
    const double sinc = std::sin(pi * x) / (pi * x);
    const double r = x / (halfTaps + 0.5);
    const double window = 0.42 + 0.5 * std::cos(pi * r) + 0.08 * std::cos(2 * pi * r);
    return sinc * window;
}
}  // namespace

std::vector<double> upsampleTwice(const std::vector<double>& samples) {
    double taps[2 * halfTaps];
    for (int k = 0; k < 2 * halfTaps; ++k) taps[k] = tapWeight(k - halfTaps + 0.5);
    const long count = static_cast<long>(samples.size());
    std::vector<double> out(samples.size() * 2, 0.0);
    for (long i = 0; i < count; ++i) {
        out[2 * i] = samples[i];
        // The new sample half-way between input i and i + 1, from the inputs 24 either side
        // (tap k weighs input i + halfTaps - k); outside the input is silence.
        double sum = 0.0;
        for (int k = 0; k < 2 * halfTaps; ++k) {
            const long at = i + halfTaps - k;
            if (at >= 0 && at < count) sum += samples[at] * taps[k];
        }
        out[2 * i + 1] = sum;
    }
    return out;
}
