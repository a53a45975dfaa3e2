// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tavrix-soundcost: what the game's sound costs while little happens, through the audio driver SDL
// is given (SDL_AUDIODRIVER: disk, pulseaudio, pipewire, ...). Prints one line per figure:
//   reopen open_ms_median=N open_ms_max=N close_ms_median=N close_ms_max=N rounds=N
//     the sound device opened and closed again as the game does at "старт" and back at the menu,
//     the audio subsystem kept up meanwhile as the effects keep it
//   tune rendered_ms=N kept_ms=N
//     the game's tune opened with an empty cache folder, until it is rendered whole, and opened
//     again, until it is read from the cache: the first note waits that long on a warm start
//   <case> audio_threads=N audio_wakeups_s=N all_wakeups_s=N cpu_percent=N device=open|closed
//     the sound of an idle game as the settings leave it: at the menu with the music on and off,
//     and in a game with sound on or off and the music off; audio_* are SDL's audio threads
//     (their voluntary context switches, each a sleep that ended), all_* every thread of this
//     process, cpu_percent its CPU time over the case's wall time, in percent of one core.
// Options: --rounds N (20) --seconds S (5) --tune FILE (the game's milodiy.mid). A figure tool:
// it judges nothing.

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/MusicControl.h"
#include "audio/SdlEffectOutput.h"
#include "audio/SdlMusicPlayer.h"
#include "audio/TuneCache.h"

namespace tavrix::soundcost {

namespace {

using TClock = std::chrono::steady_clock;

struct TOptions {
    int Rounds = 20;
    double Seconds = 5.0;
    QString Tune = QStringLiteral(TAVRIX_MUZIK_DIR "/milodiy.mid");
};

bool ReadOptions(const QStringList& arguments, TOptions& options)
{
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        bool ok = true;
        if (name == QLatin1String("--rounds"))
            options.Rounds = value.toInt(&ok);
        else if (name == QLatin1String("--seconds"))
            options.Seconds = value.toDouble(&ok);
        else if (name == QLatin1String("--tune"))
            options.Tune = value;
        else
            ok = false;
        if (!ok)
            return false;
    }
    return arguments.size() % 2 == 1 && options.Rounds > 0 && options.Seconds > 0.0;
}

void Wait(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct TThread {
    bool Audio = false;
    long long Wakeups = 0;
};

// Every thread of this process now, by its id.
std::map<std::string, TThread> Threads()
{
    std::map<std::string, TThread> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        std::ifstream status(task.path() / "status");
        TThread thread{name.rfind("SDLAudio", 0) == 0, 0};
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                thread.Wakeups = std::stoll(line.substr(line.find(':') + 1));
        threads[task.path().filename().string()] = thread;
    }
    return threads;
}

void MeasureIdle(const char* name, double seconds, const std::function<bool()>& deviceOpen)
{
    // What a change lets go of goes a moment later.
    Wait(0.5);
    const auto before = Threads();
    const double cpu = CpuSeconds();
    const auto start = TClock::now();
    Wait(seconds);
    const double wall = std::chrono::duration<double>(TClock::now() - start).count();
    const double used = CpuSeconds() - cpu;
    long long audio = 0;
    long long all = 0;
    int audioThreads = 0;
    for (const auto& [id, thread] : Threads()) {
        const auto was = before.find(id);
        const long long woke = thread.Wakeups - (was == before.end() ? 0 : was->second.Wakeups);
        all += woke;
        if (thread.Audio) {
            audio += woke;
            ++audioThreads;
        }
    }
    std::printf("%s audio_threads=%d audio_wakeups_s=%.1f all_wakeups_s=%.1f cpu_percent=%.3f device=%s\n", name,
                audioThreads, static_cast<double>(audio) / wall, static_cast<double>(all) / wall, 100.0 * used / wall,
                deviceOpen() ? "open" : "closed");
    std::fflush(stdout);
}

double Milliseconds(TClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void MeasureReopen(int rounds)
{
    const audio::TAudioSystem system;
    if (!system.IsUp()) {
        std::fprintf(stderr, "tavrix-soundcost: no audio: %s\n", system.Error().c_str());
        return;
    }
    std::vector<double> opens;
    std::vector<double> closes;
    std::vector<double> callers;
    for (int i = 0; i < rounds; ++i) {
        const auto start = TClock::now();
        auto device = std::make_unique<audio::TAudioDevice>(system);
        const auto opened = TClock::now();
        if (!device->IsOpen()) {
            std::fprintf(stderr, "tavrix-soundcost: the device did not open: %s\n", device->Error().c_str());
            return;
        }
        // As at the menu: the device has played a while before it is closed.
        Wait(0.2);
        // Closing runs on a thread of its own; what it costs is the wait for it.
        const auto closing = TClock::now();
        device.reset();
        const auto returned = TClock::now();
        audio::WaitUntilClosed();
        closes.push_back(Milliseconds(TClock::now() - closing));
        callers.push_back(Milliseconds(returned - closing));
        opens.push_back(Milliseconds(opened - start));
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf("reopen open_ms_median=%.2f open_ms_max=%.2f close_ms_median=%.2f close_ms_max=%.2f "
                "close_held_caller_ms_max=%.2f rounds=%d\n",
                median(opens), *std::max_element(opens.begin(), opens.end()), median(closes),
                *std::max_element(closes.begin(), closes.end()), *std::max_element(callers.begin(), callers.end()),
                rounds);
    std::fflush(stdout);
}

// Milliseconds from Open until the whole tune is there.
double OpenedUntilRendered(audio::TSdlMusicPlayer& player)
{
    const auto start = TClock::now();
    player.Open();
    while (!player.Rendered())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return Milliseconds(TClock::now() - start);
}

void MeasureTune(const TOptions& options)
{
    QTemporaryDir cache;
    audio::TSdlMusicPlayer player(audio::TSdlMusicPlayer::DefaultSoundFont, cache.path());
    player.SetFileName(options.Tune);
    try {
        const double rendered = OpenedUntilRendered(player);
        // Kept by the renderer's thread once the tune is rendered; Close would cut that short.
        const QString entry = cache.filePath(QString::fromLatin1(audio::TuneCacheFileName));
        while (!QFileInfo::exists(entry))
            Wait(0.01);
        player.Close();
        const double kept = OpenedUntilRendered(player);
        std::printf("tune rendered_ms=%.1f kept_ms=%.1f\n", rendered, kept);
        std::fflush(stdout);
    } catch (const audio::TMusicError& error) {
        std::fprintf(stderr, "tavrix-soundcost: %s\n", error.what());
    }
}

void MeasureIdleSound(const TOptions& options)
{
    QTemporaryDir cache;
    audio::TSdlEffectOutput effects(QFile::encodeName(QFileInfo(options.Tune).absolutePath()).toStdString());
    audio::TSdlMusicPlayer player(audio::TSdlMusicPlayer::DefaultSoundFont, cache.path());
    audio::TMusicControl music(player, QFileInfo(options.Tune).absolutePath());
    try {
        music.FormCreate();
    } catch (const audio::TMusicError& error) {
        std::fprintf(stderr, "tavrix-soundcost: %s\n", error.what());
        return;
    }
    while (!player.Rendered())
        Wait(0.1);
    const auto deviceOpen = [&player, &effects] { return player.HoldsDevice() || effects.IsOpen(); };
    MeasureIdle("menu-music-on", options.Seconds, deviceOpen);
    music.CheckMuzClick(false);
    MeasureIdle("menu-music-off", options.Seconds, deviceOpen);
    effects.Expect(true);
    MeasureIdle("game-sound-on-music-off", options.Seconds, deviceOpen);
    effects.Expect(false);
    MeasureIdle("game-sound-off-music-off", options.Seconds, deviceOpen);
    music.FormDestroy();
}

}  // namespace

int Run(int argc, char** argv)
{
    // The disk driver would otherwise write its file into the working folder.
    if (qEnvironmentVariable("SDL_AUDIODRIVER") == QLatin1String("disk") && qgetenv("SDL_DISKAUDIOFILE").isEmpty())
        qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    QCoreApplication app(argc, argv);
    TOptions options;
    if (!ReadOptions(QCoreApplication::arguments(), options)) {
        std::fputs("usage: tavrix-soundcost [--rounds N] [--seconds S] [--tune FILE]\n", stderr);
        return 2;
    }
    std::printf("driver=%s\n",
                qEnvironmentVariable("SDL_AUDIODRIVER", QStringLiteral("(SDL's choice)")).toUtf8().constData());
    MeasureReopen(options.Rounds);
    MeasureTune(options);
    MeasureIdleSound(options);
    return 0;
}

}  // namespace tavrix::soundcost

int main(int argc, char** argv)
{
    return tavrix::soundcost::Run(argc, argv);
}
