/*
 * Measures the loudness, the bursts and the pitch of a sound from its samples. Everything starts
 * from Mono, which folds the channels into one row of numbers. LevelsDb cuts that row into
 * overlapping frames and is the base for both LoudestDb and FindBursts, while FundamentalHz
 * compares a stretch of it with shifted copies of itself. Times come in as seconds and become
 * sample counts through FramesIn, so results depend on the sample rate only through rounding. No
 * state is kept between calls.
 */
#include "SoundMeasures.h"

#include <algorithm>
#include <cmath>

namespace tavrix::assets {
namespace {

constexpr double FullScale = 32768.0;
// Stands in for the logarithm of zero, which would be minus infinity and spoil later comparisons
// and differences.
constexpr double SilenceDb = -120.0;

// One channel, or the channels averaged, as numbers of full scale 1.
std::vector<double> Mono(const TWav& wav)
{
    // The samples of one frame lie side by side, channel after channel. Averaging means that 16384
    // on one side and 0 on the other give 0.25, and that opposite signals cancel out.
    std::vector<double> mono(wav.Frames());
    const auto channels = static_cast<std::size_t>(wav.Channels);
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        double sum = 0;
        for (std::size_t channel = 0; channel < channels; ++channel)
            sum += wav.Samples[frame * channels + channel];
        mono[frame] = sum / static_cast<double>(channels) / FullScale;
    }
    return mono;
}

// Takes 10 times the logarithm because the values are already squared: a steady 0.5 gives 0.25,
// about -6 dB. The count must be above zero and the range must lie inside the samples.
double MeanSquareDb(const std::vector<double>& samples, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += samples[i] * samples[i];
    const double meanSquare = sum / static_cast<double>(count);
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : SilenceDb;
}

// Rounds to the nearest sample: 0.005 s at 22050 Hz is 110.25 and becomes 110.
std::size_t FramesIn(const TWav& wav, double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * wav.SampleRate));
}

}  // namespace

std::vector<double> LevelsDb(const TWav& wav, double frameSeconds, double hopSeconds)
{
    const std::vector<double> mono = Mono(wav);
    // At least one sample each: an empty frame would divide by zero, and a hop of zero would never
    // end the loop.
    const std::size_t frame = std::max<std::size_t>(1, FramesIn(wav, frameSeconds));
    const std::size_t hop = std::max<std::size_t>(1, FramesIn(wav, hopSeconds));
    std::vector<double> levels;
    // Only whole frames count. A remainder at the end is dropped, and a sound shorter than one
    // frame gives no levels.
    for (std::size_t at = 0; at + frame <= mono.size(); at += hop)
        levels.push_back(MeanSquareDb(mono, at, frame));
    return levels;
}

double LoudestDb(const TWav& wav, double seconds)
{
    // The length is cut to that of the sound, so a short sound is measured as a whole instead of
    // yielding no frame. Stretches start every 5 ms.
    const std::vector<double> levels = LevelsDb(wav, std::min(seconds, wav.Seconds()), 0.005);
    return levels.empty() ? SilenceDb : *std::max_element(levels.begin(), levels.end());
}

std::vector<TBurst> FindBursts(const TWav& wav, double depthDb)
{
    constexpr double Frame = 0.01;
    constexpr double Hop = 0.005;
    constexpr double ShortestBurst = 0.02;
    const std::vector<double> levels = LevelsDb(wav, Frame, Hop);
    if (levels.empty())
        return {};
    const double loudest = *std::max_element(levels.begin(), levels.end());
    std::vector<TBurst> bursts;
    bool inBurst = false;
    std::size_t start = 0;
    // Here end is the first frame no longer in the burst. Half a frame is added to turn a frame's
    // start into its middle: frames 20 to 32 give 0.105 to 0.165 s. Anything under four hops is
    // dropped.
    const auto close = [&](std::size_t end) {
        if (static_cast<double>(end - start) * Hop >= ShortestBurst)
            bursts.push_back(
                {static_cast<double>(start) * Hop + Frame / 2, static_cast<double>(end) * Hop + Frame / 2});
    };
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Opening and closing use different levels so that a wobble around one of them does not
        // split a burst. With the loudest frame at -10 dB and a depth of 12, a burst opens above
        // -22 and closes below -25.
        if (!inBurst && levels[i] > loudest - depthDb) {
            inBurst = true;
            start = i;
        } else if (inBurst && levels[i] < loudest - depthDb - 3) {
            inBurst = false;
            close(i);
        }
    }
    // A sound may stop while still loud; its last burst then ends with the last frame.
    if (inBurst)
        close(levels.size());
    return bursts;
}

double FundamentalHz(const TWav& wav, double from, double to)
{
    const std::vector<double> mono = Mono(wav);
    const std::size_t begin = std::min(FramesIn(wav, from), mono.size());
    const std::size_t end = std::min(FramesIn(wav, to), mono.size());
    const std::size_t shortestLag = FramesIn(wav, 1.0 / 1200);
    const std::size_t longestLag = FramesIn(wav, 1.0 / 60);
    // The stretch must hold the longest lag twice, once for the shift and once to compare over. At
    // 44100 Hz that lag is 735 samples, so less than 1470 samples, about 33 ms, gives 0.
    if (end < begin + 2 * longestLag)
        return 0;
    // Leaves room for the longest lag, so that i + lag stays before end, and compares the same
    // number of samples at each lag.
    const std::size_t window = end - begin - longestLag;

    // YIN: the difference function, each lag's value divided by the mean of
    // those before it so that lag zero does not win; the first dip under the
    // threshold is the period (a multiple of it dips as low: an octave below).
    constexpr double Threshold = 0.15;
    constexpr double Aperiodic = 0.5;
    std::vector<double> normalised(longestLag + 1, 1.0);
    double runningSum = 0;
    for (std::size_t lag = 1; lag <= longestLag; ++lag) {
        double difference = 0;
        for (std::size_t i = begin; i < begin + window; ++i) {
            const double step = mono[i] - mono[i + lag];
            difference += step * step;
        }
        runningSum += difference;
        // In silence the sum stays zero; 1.0 then means no likeness, so no period is found there.
        normalised[lag] = runningSum > 0 ? difference * static_cast<double>(lag) / runningSum : 1.0;
    }
    std::size_t period = 0;
    for (std::size_t lag = shortestLag; lag <= longestLag && period == 0; ++lag)
        if (normalised[lag] < Threshold)
            period = lag;
    // No lag went under the strict threshold, so the deepest dip is taken if it is clear enough.
    // From 0.5 up the stretch counts as having no pitch.
    if (period == 0) {
        period = static_cast<std::size_t>(
            std::min_element(normalised.begin() + static_cast<std::ptrdiff_t>(shortestLag), normalised.end()) -
            normalised.begin());
        if (normalised[period] >= Aperiodic)
            return 0;
    }
    // The first lag under the threshold is still on the slope, so this walks down to the bottom of
    // the dip.
    while (period < longestLag && normalised[period + 1] < normalised[period])
        ++period;
    // The period is a whole number of samples, which limits the precision: at 44100 Hz, lag 100
    // gives 441 Hz and lag 101 about 436.6 Hz.
    return static_cast<double>(wav.SampleRate) / static_cast<double>(period);
}

// An octave doubles the frequency and has twelve semitones, so 880 over 440 gives 12. Both must be
// above zero, so the 0 that FundamentalHz returns for no pitch has to be ruled out first.
double SemitonesAbove(double upper, double lower)
{
    return 12 * std::log2(upper / lower);
}

}  // namespace tavrix::assets
