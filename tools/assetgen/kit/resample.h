#pragma once
#include <vector>

// The same band-limited signal at twice the rate: the input samples stay at the even
// positions, the odd ones are interpolated by a windowed sinc (as a good playback resampler
// would do it).
std::vector<double> upsampleTwice(const std::vector<double>& samples);
