// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What scaling the play field costs: the whole picture once (a level's first picture), the maze
// area, and the area a moving sprite changes in one tick, at the scales of today's screens.

#include <benchmark/benchmark.h>

#include <cmath>

#include "render/SharpScale.h"
#include "tools/sim/DrawingRecorder.h"
#include "tools/sim/Soak.h"

namespace tavrix::bench {

namespace {

// A busy picture: map 15 after a few seconds of play, coins taken, guards about.
QImage PlayedPicture()
{
    sim::TDrawingRecorder recorder(render::LoadPlayFieldPictures());
    sim::TSoakOptions options;
    options.Seed = 7;
    options.Ticks = 200;
    options.StartLevel = 14;
    sim::RunSoak(options, recorder);
    return recorder.Field.Picture().copy();
}

// Scales the source `area` of the field to the scale in tenths given as the benchmark's argument.
void ScaleArea(benchmark::State& state, QRect area)
{
    const QImage picture = PlayedPicture();
    const double scale = static_cast<double>(state.range(0)) / 10;
    const QSize target(static_cast<int>(std::lround(picture.width() * scale)),
                       static_cast<int>(std::lround(picture.height() * scale)));
    render::TSharpScale sharp(picture.size(), target);
    QImage scaled(target, QImage::Format_RGB32);
    const QRect reach = sharp.Reach(area);
    for (auto _ : state) {
        sharp.Draw(picture, scaled, reach);
        benchmark::DoNotOptimize(scaled.constBits());
    }
    state.counters["output_px"] = static_cast<double>(reach.width()) * reach.height();
}

void ScaleWholeField(benchmark::State& state)
{
    ScaleArea(state, {0, 0, 800, 600});
}

void ScaleMaze(benchmark::State& state)
{
    ScaleArea(state, {160, 80, 480, 320});
}

// A 16-pixel sprite that moved 8 pixels: its old and new place together.
void ScaleSpriteStep(benchmark::State& state)
{
    ScaleArea(state, {304, 208, 24, 16});
}

void Scales(benchmark::internal::Benchmark* bench)
{
    for (int tenths : {15, 18, 20, 24, 30, 36})
        bench->Arg(tenths);
}

BENCHMARK(ScaleWholeField)->Apply(Scales)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScaleMaze)->Apply(Scales)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScaleSpriteStep)->Apply(Scales)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tavrix::bench
