// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tavrix::assets {
namespace {

// Mixes a sound's channels down to one signal of full scale 1 and measures it two ways. In time,
// mean squares over sliding frames give levels, and the list of levels gives the loudest stretch
// and the bursts; the pitch comes from comparing the signal with delayed copies of itself. In
// frequency, a Hann-windowed transform gives a power spectrum from which peaks, a line's height
// and a band's level are read. Nothing is kept between calls, so each measure that takes a sound
// mixes it down again.
constexpr double FullScale = 32768.0;
// Replaces the logarithm of zero, which would be minus infinity. It is no lower limit: a single
// sample of 1 among 4410 zeros measures about -127 dB.
constexpr double SilenceDb = -120.0;

// One channel, or the channels averaged, as numbers of full scale 1.
std::vector<double> Mono(const TWav& wav)
{
    std::vector<double> mono(wav.Frames());
    const auto channels = static_cast<std::size_t>(wav.Channels);
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        double sum = 0;
        // Samples are interleaved, frame by frame. Signed values are averaged, not powers, so
        // channels in opposite phase cancel: 1000 and -1000 give 0.
        for (std::size_t channel = 0; channel < channels; ++channel)
            sum += wav.Samples[frame * channels + channel];
        mono[frame] = sum / static_cast<double>(channels) / FullScale;
    }
    return mono;
}

// The caller keeps from + count within samples. Samples that are all 0.5 have a mean square of
// 0.25, which is about -6 dB.
double MeanSquareDb(const std::vector<double>& samples, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += samples[i] * samples[i];
    const double meanSquare = sum / static_cast<double>(count);
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : SilenceDb;
}

// Rounds to the nearest frame: 1/1200 s at 44100 Hz is 36.75, so 37. The result is unsigned, so
// seconds must not be negative.
std::size_t FramesIn(const TWav& wav, double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * wav.SampleRate));
}

// In place, radix 2: data.size() is a power of two.
void Fft(std::vector<std::complex<double>>& data)
{
    const std::size_t n = data.size();
    // Puts the data in bit-reversed order, which the in-place passes below need. j counts along
    // with i but carries from the top bit down: with n = 8, i = 3 (011) meets j = 6 (110).
    // Swapping only when i < j moves each pair once; a second swap would undo the first.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    // Each pass joins pairs of finished transforms of length / 2 into one of length, until a
    // single transform covers all the data.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> twiddle = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                // Both inputs are copied before either slot is overwritten, since the two results
                // land in the same places.
                const std::complex<double> even = data[start + k];
                const std::complex<double> odd = data[start + k + length / 2] * twiddle;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

// The one-sided power spectrum of mono[from, from + frames) through a Hann
// window, scaled so that the bins add up to the stretch's mean square.
std::vector<double> HannPower(const std::vector<double>& mono, std::ptrdiff_t from, std::size_t frames)
{
    std::vector<std::complex<double>> data(frames);
    double windowSquares = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double w =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(frames));
        const std::ptrdiff_t at = from + static_cast<std::ptrdiff_t>(i);
        // A stretch may reach past either end of the sound. Frames outside count as zero but their
        // window weight is still summed, so such a stretch measures lower.
        const bool inside = at >= 0 && at < static_cast<std::ptrdiff_t>(mono.size());
        data[i] = inside ? w * mono[static_cast<std::size_t>(at)] : 0.0;
        windowSquares += w * w;
    }
    Fft(data);
    std::vector<double> power(frames / 2 + 1);
    // The transform's squares add up to frames times the squares of the windowed samples, hence
    // the divisor. Real input mirrors its upper half, so the bins kept are doubled, except the
    // first and last, which have no mirror: of 8 frames, bins 1 to 3 are doubled, 0 and 4 are not.
    for (std::size_t i = 0; i < power.size(); ++i)
        power[i] = std::norm(data[i]) / (windowSquares * static_cast<double>(frames)) *
                   (i == 0 || i == frames / 2 ? 1.0 : 2.0);
    return power;
}

// The nearest bin, held within the spectrum, which must not be empty. With bins 5.383 Hz apart,
// 220 Hz is 40.87 bins up and gives 41.
std::size_t BinOf(const TSpectrum& spectrum, double hz)
{
    return std::min(spectrum.Power.size() - 1,
                    static_cast<std::size_t>(std::max(0.0, std::round(hz / spectrum.BinHz))));
}

}  // namespace

std::vector<double> LevelsDb(const TWav& wav, double frameSeconds, double hopSeconds)
{
    const std::vector<double> mono = Mono(wav);
    // At least one frame each: a hop of zero would never leave the loop below.
    const std::size_t frame = std::max<std::size_t>(1, FramesIn(wav, frameSeconds));
    const std::size_t hop = std::max<std::size_t>(1, FramesIn(wav, hopSeconds));
    std::vector<double> levels;
    // Only whole frames are measured. 1000 samples with a frame of 441 and a hop of 221 give three
    // levels, from 0, 221 and 442; a sound shorter than one frame gives none.
    for (std::size_t at = 0; at + frame <= mono.size(); at += hop)
        levels.push_back(MeanSquareDb(mono, at, frame));
    return levels;
}

double LoudestDb(const TWav& wav, double seconds)
{
    // A sound shorter than the asked length is measured whole instead of yielding no level.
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
    // end is the first frame no longer in the burst. Frames 10 to 22 become 0.055 to 0.115 s;
    // fewer than four hops are dropped.
    const auto close = [&](std::size_t end) {
        if (static_cast<double>(end - start) * Hop >= ShortestBurst)
            bursts.push_back(
                {static_cast<double>(start) * Hop + Frame / 2, static_cast<double>(end) * Hop + Frame / 2});
    };
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The gap between the two thresholds keeps a wavering level from splitting a burst. With
        // the loudest frame at -10 dB and a depth of 12, a burst opens above -22 and closes below
        // -25; a frame at -24 changes nothing.
        if (!inBurst && levels[i] > loudest - depthDb) {
            inBurst = true;
            start = i;
        } else if (inBurst && levels[i] < loudest - depthDb - 3) {
            inBurst = false;
            close(i);
        }
    }
    // A burst still sounding when the levels run out ends there.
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
    // At 44100 Hz the lags run from 37 to 735, so at least 1470 frames are needed. The window then
    // spans one longest lag or more, is the same for every lag, and i + lag stays below end.
    if (end < begin + 2 * longestLag)
        return 0;
    const std::size_t window = end - begin - longestLag;

    // YIN: the difference function, each lag's value divided by the mean of
    // those before it so that lag zero does not win; the first dip under the
    // threshold is the period (a multiple of it dips as low: an octave below).
    constexpr double Threshold = 0.15;
    constexpr double Aperiodic = 0.5;
    std::vector<double> normalised(longestLag + 1, 1.0);
    double runningSum = 0;
    // Starts at lag 1, not at the shortest lag searched, because the running mean needs all the
    // smaller lags.
    for (std::size_t lag = 1; lag <= longestLag; ++lag) {
        double difference = 0;
        for (std::size_t i = begin; i < begin + window; ++i) {
            const double step = mono[i] - mono[i + lag];
            difference += step * step;
        }
        runningSum += difference;
        // Silence leaves the sum at zero; the value 1 then marks it as aperiodic.
        normalised[lag] = runningSum > 0 ? difference * static_cast<double>(lag) / runningSum : 1.0;
    }
    std::size_t period = 0;
    for (std::size_t lag = shortestLag; lag <= longestLag && period == 0; ++lag)
        if (normalised[lag] < Threshold)
            period = lag;
    // With no clear dip, the least value is taken, unless even that is too high to call periodic.
    if (period == 0) {
        period = static_cast<std::size_t>(
            std::min_element(normalised.begin() + static_cast<std::ptrdiff_t>(shortestLag), normalised.end()) -
            normalised.begin());
        if (normalised[period] >= Aperiodic)
            return 0;
    }
    // The first lag under the threshold may lie on the slope of the dip, so walk down to its
    // bottom.
    while (period < longestLag && normalised[period + 1] < normalised[period])
        ++period;
    // Periods are whole lags, so high pitches are coarse: lags 37 and 38 give about 1192 and 1161
    // Hz.
    return static_cast<double>(wav.SampleRate) / static_cast<double>(period);
}

TSpectrum SpectrumAt(const TWav& wav, double at, std::size_t frames)
{
    // Signed, because the stretch starts before the sound when at is less than half of it.
    const auto centre = static_cast<std::ptrdiff_t>(FramesIn(wav, at));
    return {static_cast<double>(wav.SampleRate) / static_cast<double>(frames),
            HannPower(Mono(wav), centre - static_cast<std::ptrdiff_t>(frames / 2), frames)};
}

std::vector<double> StrongestLinesHz(const TSpectrum& spectrum, double lowHz, double highHz, std::size_t count)
{
    const std::vector<double>& p = spectrum.Power;
    std::vector<std::size_t> peaks;
    // The two bins looked at on each side set the limits. Of two equal neighbours only the right
    // one counts, so a flat top is one peak.
    for (std::size_t i = std::max<std::size_t>(BinOf(spectrum, lowHz), 2);
         i + 2 < p.size() && i <= BinOf(spectrum, highHz); ++i)
        if (p[i] > 0 && p[i] >= p[i - 1] && p[i] > p[i + 1] && p[i] >= p[i - 2] && p[i] > p[i + 2])
            peaks.push_back(i);
    std::sort(peaks.begin(), peaks.end(), [&](std::size_t a, std::size_t b) { return p[a] > p[b]; });
    peaks.resize(std::min(peaks.size(), count));
    std::vector<double> lines;
    for (std::size_t i : peaks) {
        // The top of a parabola through the logarithms of the peak and its neighbours.
        const double left = std::log(std::max(p[i - 1], 1e-300));
        const double top = std::log(p[i]);
        const double right = std::log(std::max(p[i + 1], 1e-300));
        const double bend = left - 2 * top + right;
        // Logarithms of 0, 2 and 1 give a bend of -3 and an offset of 1/6 bin towards the stronger
        // neighbour.
        const double offset = bend < 0 ? 0.5 * (left - right) / bend : 0.0;
        lines.push_back((static_cast<double>(i) + offset) * spectrum.BinHz);
    }
    return lines;
}

double LineOverFloorDb(const TSpectrum& spectrum, double hz, double lowHz, double highHz)
{
    const std::size_t bin = BinOf(spectrum, hz);
    const double line = *std::max_element(spectrum.Power.begin() + static_cast<std::ptrdiff_t>(bin > 0 ? bin - 1 : 0),
                                          spectrum.Power.begin() +
                                              static_cast<std::ptrdiff_t>(std::min(bin + 2, spectrum.Power.size())));
    std::vector<double> band(spectrum.Power.begin() + static_cast<std::ptrdiff_t>(BinOf(spectrum, lowHz)),
                             spectrum.Power.begin() + static_cast<std::ptrdiff_t>(BinOf(spectrum, highHz) + 1));
    // A few strong lines hardly move the lower quartile, as they would a mean. Of 10 bins it is
    // the third smallest. The band is a copy, so reordering it leaves the spectrum alone.
    const auto quartile = band.begin() + static_cast<std::ptrdiff_t>(band.size() / 4);
    std::nth_element(band.begin(), quartile, band.end());
    return 10 * std::log10(line / std::max(*quartile, 1e-300));
}

double BandLevelDb(const TWav& wav, double lowHz, double highHz)
{
    constexpr std::size_t Window = 4096;
    const std::vector<double> mono = Mono(wav);
    const double binHz = static_cast<double>(wav.SampleRate) / Window;
    double sum = 0;
    int windows = 0;
    // Windows overlap by half: 8192 frames hold three. A tail that fills no window is left out,
    // and a sound under 4096 frames gives SilenceDb.
    for (std::size_t from = 0; from + Window <= mono.size(); from += Window / 2, ++windows) {
        const std::vector<double> power = HannPower(mono, static_cast<std::ptrdiff_t>(from), Window);
        // The low edge is included and the high one is not, so adjoining bands share no bin.
        for (std::size_t i = 0; i < power.size(); ++i)
            if (static_cast<double>(i) * binHz >= lowHz && static_cast<double>(i) * binHz < highHz)
                sum += power[i];
    }
    return windows > 0 && sum > 0 ? 10 * std::log10(sum / windows) : SilenceDb;
}

double SemitonesAbove(double upper, double lower)
{
    // Both pitches must be above zero. A ratio of 1.5 gives about 7.02.
    return 12 * std::log2(upper / lower);
}

}  // namespace tavrix::assets
