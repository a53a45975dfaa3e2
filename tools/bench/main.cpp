// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tavrix-bench: what one tick costs: the rules alone, and with all of its drawing, the maze drawn
// whole or only where the tick changed it; and what recording a game costs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/Game.h"
#include "tools/sim/DrawingRecorder.h"

namespace tavrix::bench {

void PrintRecordingCost(double recordedNs, double unrecordedNs);

namespace {

constexpr int32_t Map15 = 14;

// A game kept running on map 15 with its eight guards at pace 8, deaths and game overs included.
class TBusyMap {
public:
    explicit TBusyMap(sim::TRecorder& recorder) : Recorder(recorder), Game(1234) { Restart(); }

    void Tick()
    {
        if (Recorder.TimerOn(core::TGameTimer::Tick)) {
            Game.Tick();
            Recorder.Take(Game);
        }
        if (Recorder.TimerOn(core::TGameTimer::Death)) {
            Game.OnPlayerDeath();
            Recorder.Take(Game);
        }
        if (!Game.InProgress() || Game.State().Level != Map15)
            Restart();
        Recorder.Effects.clear();
    }

    const core::TGameState& State() const { return Game.State(); }

private:
    void Restart()
    {
        Game.NewGame({8, 8, false});
        Game.StartAtLevel(Map15);
        Recorder.Take(Game);
    }

    sim::TRecorder& Recorder;
    core::TGame Game;
};

// The rules alone: a picture due is only counted.
void RulesTick(benchmark::State& state)
{
    sim::TRecorder recorder;
    TBusyMap map(recorder);
    for (auto _ : state) {
        map.Tick();
        benchmark::DoNotOptimize(map.State().Player.X);
    }
}

// Bytes one tick with its maze drawn whole writes: the border, the tiles, the blank cells, two
// copies per sprite and the whole picture presented.
size_t BytesWrittenByWholeTick(const core::TGameState& s)
{
    size_t sprites = 1;
    for (const core::TMover& g : s.Guards)
        sprites += g.Active;
    const size_t pixel = 4;
    const size_t border = (76 * 8 * 16 - 2 * 8 * 8 + 100 * 16 * 8) * pixel;
    return core::MapCells * 256 * pixel + border + sprites * 2 * 256 * pixel + 800 * 600 * pixel;
}

void DrawTicks(benchmark::State& state, bool wholeMazes)
{
    sim::TDrawingRecorder recorder(render::LoadPlayFieldPictures());
    recorder.WholeMazes = wholeMazes;
    TBusyMap map(recorder);
    const int64_t pixelsBefore = recorder.PresentedPixels;
    const int presentsBefore = recorder.Presents;
    for (auto _ : state) {
        map.Tick();
        benchmark::DoNotOptimize(recorder.Presented.constBits());
    }
    const int presents = recorder.Presents - presentsBefore;
    if (presents > 0)
        state.counters["presented_px"] = static_cast<double>(recorder.PresentedPixels - pixelsBefore) / presents;
    if (wholeMazes)
        state.counters["bytes_written"] = static_cast<double>(BytesWrittenByWholeTick(map.State()));
}

// What the game does: only the cells that can have changed are drawn and presented.
void DrawnTick(benchmark::State& state)
{
    DrawTicks(state, false);
}

// Every maze drawn whole and the whole picture presented, for comparison.
void WholeDrawnTick(benchmark::State& state)
{
    DrawTicks(state, true);
}

void MemcpyBaseline(benchmark::State& state)
{
    sim::TDrawingRecorder recorder(render::LoadPlayFieldPictures());
    TBusyMap map(recorder);
    const size_t bytes = BytesWrittenByWholeTick(map.State());
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes_written"] = static_cast<double>(bytes);
}

BENCHMARK(RulesTick);
BENCHMARK(DrawnTick);
BENCHMARK(WholeDrawnTick);
BENCHMARK(MemcpyBaseline);

// Prints the drawn ticks against each other and the whole one against its baseline once all have run.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            Nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto drawn = Nanoseconds.find("DrawnTick");
        const auto whole = Nanoseconds.find("WholeDrawnTick");
        const auto base = Nanoseconds.find("MemcpyBaseline");
        if (drawn != Nanoseconds.end() && whole != Nanoseconds.end() && whole->second > 0)
            std::printf("drawn_tick_ns=%.0f whole_drawn_tick_ns=%.0f ratio=%.2f\n", drawn->second, whole->second,
                        drawn->second / whole->second);
        if (whole != Nanoseconds.end() && base != Nanoseconds.end() && base->second > 0)
            std::printf("whole_drawn_tick_ns=%.0f memcpy_baseline_ns=%.0f ratio=%.2f\n", whole->second, base->second,
                        whole->second / base->second);
        // Of repeated runs, the medians.
        const auto time = [this](const std::string& name) {
            const auto median = Nanoseconds.find(name + "_median");
            return median != Nanoseconds.end() ? median : Nanoseconds.find(name);
        };
        const auto recorded = time("RecordedTick");
        const auto unrecorded = time("UnrecordedTick");
        if (recorded != Nanoseconds.end() && unrecorded != Nanoseconds.end())
            PrintRecordingCost(recorded->second, unrecorded->second);
    }

private:
    std::map<std::string, double> Nanoseconds;
};

}  // namespace

int Run(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace tavrix::bench

int main(int argc, char** argv)
{
    return tavrix::bench::Run(argc, argv);
}
