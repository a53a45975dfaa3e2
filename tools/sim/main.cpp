// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tavrix-sim: the real rules without a window, for developers. One "key=value" line per result.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Animation.h"
#include "core/Geometry.h"
#include "core/LevelCheck.h"
#include "storage/ReplayFile.h"
#include "tools/sim/AutoGame.h"
#include "tools/sim/Digest.h"
#include "tools/sim/DrawingRecorder.h"
#include "tools/sim/RedrawCheck.h"
#include "tools/sim/ReplayText.h"
#include "tools/sim/Soak.h"

namespace tavrix::sim {

namespace {

constexpr int ExitBadUsage = 2;

const char* Usage =
    "usage: tavrix-sim maps\n"
    "       tavrix-sim soak --seed S --ticks N [--player-pace 2|4|8] [--guard-pace 2|4|8] [--easy] [--digest]\n"
    "       tavrix-sim render --map N [--seed S] [--ticks K] --out FILE.png\n"
    "       tavrix-sim redraw --ticks N [--seed S] [--player-pace 2|4|8] [--guard-pace 2|4|8] [--easy] [--digest]\n"
    "       tavrix-sim layout --screen WxH\n"
    "       tavrix-sim record --out FILE.tvr [--seed S] [--player-pace 2|4|8] [--guard-pace 2|4|8] [--easy]\n"
    "                  [--games-before N] [--give-up-after LEVELS] [--pause-while-dying] [--keys TICK:KEY,...]\n"
    "       tavrix-sim replay FILE.tvr [--out FINAL.png]\n";

int Fail(const std::string& why)
{
    std::fprintf(stderr, "tavrix-sim: %s\n%s", why.c_str(), Usage);
    return ExitBadUsage;
}

// A whole number from the command line, or nothing when it is missing or malformed.
std::optional<long long> Number(const QCommandLineParser& parser, const QString& name,
                                std::optional<long long> fallback)
{
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const long long value = parser.value(name).toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<int32_t> Pace(const QCommandLineParser& parser, const QString& name)
{
    const auto pace = Number(parser, name, 4);
    if (pace && (*pace == 2 || *pace == 4 || *pace == 8))
        return static_cast<int32_t>(*pace);
    return std::nullopt;
}

int Maps()
{
    bool allOk = true;
    for (int level = 0; level < core::MapCount; ++level) {
        const core::TLevelSummary s = core::SummarizeLevel(level);
        const std::string check(core::CheckLevel(level));
        allOk &= check == "ok";
        std::printf("map=%d start=%d,%d coins=%d bags=%d tokens=%d floor=%d guards=%d starts=", level + 1, s.StartCol,
                    s.StartRow, s.Coins, s.Bags, s.Tokens, s.Floor, s.Guards);
        for (int i = 0; i < s.Guards; ++i)
            std::printf("%s%d,%d", i ? ";" : "", core::LevelInfo.Starts[level].GuardStartCol[i],
                        core::LevelInfo.Starts[level].GuardStartRow[i]);
        std::printf(" check=%s\n", check.c_str());
    }
    return allOk ? 0 : 1;
}

int Soak(const QCommandLineParser& parser)
{
    const auto seed = Number(parser, "seed", 1);
    const auto ticks = Number(parser, "ticks", std::nullopt);
    const auto playerPace = Pace(parser, "player-pace");
    const auto guardPace = Pace(parser, "guard-pace");
    if (!seed || !ticks || *ticks < 0)
        return Fail("soak needs --ticks N (N >= 0) and a numeric --seed");
    if (!playerPace || !guardPace)
        return Fail("paces are 2, 4 or 8");
    TSoakOptions options;
    options.Seed = static_cast<uint32_t>(*seed);
    options.Ticks = *ticks;
    options.Settings = {*playerPace, *guardPace, parser.isSet("easy")};
    options.Digest = parser.isSet("digest");
    const auto begin = std::chrono::steady_clock::now();
    const TSoakReport r = RunSoak(options);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    const double perSecond = took.count() > 0 ? r.Ticks / took.count() : 0;
    std::printf("ticks=%lld games=%lld levels=%lld deaths=%lld extra_lives=%lld violations=%lld ticks_per_sec=%.0f\n",
                static_cast<long long>(r.Ticks), static_cast<long long>(r.Games), static_cast<long long>(r.Levels),
                static_cast<long long>(r.Deaths), static_cast<long long>(r.ExtraLives),
                static_cast<long long>(r.Violations), perSecond);
    if (options.Digest)
        std::printf("digest=%s\n", r.Digest.c_str());
    if (r.Violations)
        std::fprintf(stderr, "first violation: %s\n", r.FirstViolation.c_str());
    return r.Violations ? 1 : 0;
}

int Render(const QCommandLineParser& parser)
{
    const auto map = Number(parser, "map", std::nullopt);
    const auto seed = Number(parser, "seed", 1);
    const auto ticks = Number(parser, "ticks", 0);
    const QString out = parser.value("out");
    if (!map || *map < 1 || *map > core::MapCount)
        return Fail("render needs --map 1..21");
    if (!seed || !ticks || *ticks < 0 || out.isEmpty())
        return Fail("render needs --out FILE.png, a numeric --seed and --ticks K >= 0");
    TDrawingRecorder recorder(render::LoadPlayFieldPictures());
    TSoakOptions options;
    options.Seed = static_cast<uint32_t>(*seed);
    options.Ticks = *ticks;
    options.StartLevel = static_cast<int32_t>(*map - 1);
    if (*ticks > 0) {
        RunSoak(options, recorder);
    } else {
        // The set-up picture: the level as it stands before its first tick, as a tick would show it.
        core::TGame game(options.Seed);
        game.NewGame(options.Settings);
        game.StartAtLevel(options.StartLevel);
        core::TGameState shown = game.State();
        shown.ShownCells = shown.Grid;
        core::AnimateSprites(shown);
        recorder.Field.Draw(shown);
    }
    if (!recorder.Field.Picture().save(out, "PNG")) {
        std::fprintf(stderr, "tavrix-sim: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("map=%lld ticks=%lld out=%s\n", *map, *ticks, qPrintable(out));
    return 0;
}

// Every map, at the paces given or at every pace: N ticks each, the picture kept up to date with
// only what each tick changed checked against a whole redraw after every present.
int Redraw(const QCommandLineParser& parser)
{
    const auto seed = Number(parser, "seed", 1);
    const auto ticks = Number(parser, "ticks", std::nullopt);
    if (!seed || !ticks || *ticks < 0)
        return Fail("redraw needs --ticks N (N >= 0) and a numeric --seed");
    const auto paces = [&parser](const QString& name) -> std::optional<std::vector<int32_t>> {
        if (!parser.isSet(name))
            return std::vector<int32_t>{2, 4, 8};
        const auto pace = Pace(parser, name);
        return pace ? std::optional(std::vector<int32_t>{*pace}) : std::nullopt;
    };
    const auto playerPaces = paces("player-pace");
    const auto guardPaces = paces("guard-pace");
    if (!playerPaces || !guardPaces)
        return Fail("paces are 2, 4 or 8");
    const render::TPlayFieldPictures pictures = render::LoadPlayFieldPictures();
    const bool digest = parser.isSet("digest");
    TDigest digests;
    TRedrawReport all;
    int64_t runs = 0;
    for (const int32_t player : *playerPaces) {
        for (const int32_t guard : *guardPaces) {
            for (int32_t map = 0; map < core::MapCount; ++map) {
                TSoakOptions options;
                options.Seed = static_cast<uint32_t>(*seed) + static_cast<uint32_t>(map);
                options.Ticks = *ticks;
                options.Settings = {player, guard, parser.isSet("easy")};
                options.StartLevel = map;
                options.Digest = digest;
                const TRedrawReport r = RunRedrawCheck(options, pictures);
                if (digest) {
                    std::printf("map=%d paces=%d/%d digest=%s\n", map + 1, player, guard, r.Digest.c_str());
                    digests.Add(r.Digest);
                }
                ++runs;
                all.Ticks += r.Ticks;
                all.Presents += r.Presents;
                all.PresentedPixels += r.PresentedPixels;
                if (r.Mismatches > 0 && all.Mismatches == 0)
                    all.FirstMismatch = "map " + std::to_string(map + 1) + " paces " + std::to_string(player) + "/" +
                                        std::to_string(guard) + ", " + r.FirstMismatch;
                all.Mismatches += r.Mismatches;
            }
        }
    }
    const double perPresent = all.Presents > 0 ? static_cast<double>(all.PresentedPixels) / all.Presents : 0;
    std::printf("runs=%lld ticks=%lld presents=%lld mismatches=%lld presented_px_per_present=%.0f\n",
                static_cast<long long>(runs), static_cast<long long>(all.Ticks), static_cast<long long>(all.Presents),
                static_cast<long long>(all.Mismatches), perPresent);
    if (digest)
        std::printf("digest=%s\n", digests.Hex().c_str());
    if (all.Mismatches)
        std::fprintf(stderr, "first mismatch: %s\n", all.FirstMismatch.c_str());
    return all.Mismatches ? 1 : 0;
}

// Where the game window puts the play field, its maze and each panel on a screen of this size: one
// line each, "name=... x=... y=... w=... h=...", for scripts that look at screenshots.
int Layout(const QCommandLineParser& parser)
{
    const QStringList size = parser.value("screen").split(u'x');
    bool wide = false;
    bool high = false;
    const int w = size.value(0).toInt(&wide);
    const int h = size.value(1).toInt(&high);
    if (size.size() != 2 || !wide || !high || w <= 0 || h <= 0)
        return Fail("layout needs --screen WxH");
    const int left = core::FieldLeftOn(w);
    const int top = core::FieldTopOn(h);
    const auto line = [](std::string_view name, int x, int y, int width, int height) {
        std::printf("name=%.*s x=%d y=%d w=%d h=%d\n", static_cast<int>(name.size()), name.data(), x, y, width, height);
    };
    line("field", left, top, core::FieldWidth, core::FieldHeight);
    line("maze", left + core::MazeLeft, top + core::MazeTop, core::MazeWidth, core::MazeHeight);
    for (const core::TPanelPlace& p : core::PanelPlaces)
        line(p.Name, left + p.Left, top + p.Top, p.Width, p.Height);
    return 0;
}

// One whole game with the autopilot, recorded as the game window records it, into a replay file.
// KEY is pause, focus (the window loses the keyboard), giveup or home.
int Record(const QCommandLineParser& parser)
{
    const auto seed = Number(parser, "seed", 1);
    const auto gamesBefore = Number(parser, "games-before", 0);
    const auto giveUpAfter = Number(parser, "give-up-after", -1);
    const auto playerPace = Pace(parser, "player-pace");
    const auto guardPace = Pace(parser, "guard-pace");
    const auto keys = ParseKeyScript(parser.value("keys"));
    const QString out = parser.value("out");
    if (!seed || !gamesBefore || *gamesBefore < 0 || !giveUpAfter || out.isEmpty())
        return Fail("record needs --out FILE.tvr, a numeric --seed, --games-before N >= 0, --give-up-after LEVELS");
    if (!playerPace || !guardPace)
        return Fail("paces are 2, 4 or 8");
    if (!keys)
        return Fail("--keys is TICK:KEY,... in the order of the ticks, KEY one of pause, focus, giveup, home");
    TAutoGameOptions options;
    options.Seed = static_cast<uint32_t>(*seed);
    options.Settings = {*playerPace, *guardPace, parser.isSet("easy")};
    options.GamesBefore = static_cast<int>(*gamesBefore);
    options.GiveUpAfterLevels = static_cast<int32_t>(*giveUpAfter);
    options.PauseWhileDying = parser.isSet("pause-while-dying");
    options.Keys = *keys;
    const TAutoGameReport played = PlayAutoGames(options);
    if (!played.Recorded) {
        std::fprintf(stderr, "tavrix-sim: the game left no recording\n");
        return 1;
    }
    const QByteArray bytes =
        storage::ReplayToBytes({played.Replay, {}, QByteArrayLiteral("tavrix-sim " TAVRIX_VERSION)});
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "tavrix-sim: cannot write %s: %s\n", qPrintable(out), qPrintable(file.errorString()));
        return 1;
    }
    std::printf("out=%s %s deaths=%lld extra_lives=%lld give_ups=%lld pauses=%lld bytes=%lld\n", qPrintable(out),
                ResultText(played.Replay.Result).c_str(), static_cast<long long>(played.Deaths),
                static_cast<long long>(played.ExtraLives), static_cast<long long>(played.GiveUps),
                static_cast<long long>(played.Pauses), static_cast<long long>(bytes.size()));
    return 0;
}

// Plays a replay file without a window: exit 0 only when it reaches its recorded result.
int Replay(const QCommandLineParser& parser, const QString& path)
{
    const storage::TReplayRead read = storage::LoadReplay(path);
    if (!read.File) {
        std::fprintf(stderr, "tavrix-sim: %s\n", storage::ReplayReadFailureText(read, path).toLocal8Bit().constData());
        return ExitBadUsage;
    }
    const QString out = parser.value("out");
    std::unique_ptr<TRecorder> recorder;
    if (out.isEmpty())
        recorder = std::make_unique<TRecorder>();
    else
        recorder = std::make_unique<TDrawingRecorder>(render::LoadPlayFieldPictures());
    core::TReplayPlayer player(read.File->Replay);
    while (!player.IsOver()) {
        player.Step();
        recorder->Take(player.Game());
    }
    std::printf("replay=%s result=%s fault=%s at_tick=%llu recorder=%s\n", qPrintable(path),
                player.Matched() ? "match" : "differs", FaultName(player.Fault()),
                static_cast<unsigned long long>(player.Ticks()), read.File->Recorder.constData());
    std::printf("recorded %s\n", ResultText(read.File->Replay.Result).c_str());
    std::printf("reached %s\n", ResultText(player.Reached()).c_str());
    if (!out.isEmpty() && !static_cast<TDrawingRecorder&>(*recorder).Presented.save(out, "PNG")) {
        std::fprintf(stderr, "tavrix-sim: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return player.Matched() ? 0 : 1;
}

}  // namespace

int Run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument("command", "maps, soak, render, redraw, layout, record or replay");
    for (const char* name : {"seed", "ticks", "player-pace", "guard-pace", "map", "out", "screen", "games-before",
                             "give-up-after", "keys"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* flag : {"easy", "digest", "pause-while-dying"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(flag)));
    if (!parser.parse(app.arguments()))
        return Fail(parser.errorText().toStdString());
    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    if (command == "replay")
        return args.size() == 2 ? Replay(parser, args[1]) : Fail("replay needs one file");
    if (args.size() != 1)
        return Fail("one command expected");
    if (command == "maps")
        return Maps();
    if (command == "soak")
        return Soak(parser);
    if (command == "render")
        return Render(parser);
    if (command == "layout")
        return Layout(parser);
    if (command == "redraw")
        return Redraw(parser);
    if (command == "record")
        return Record(parser);
    return Fail("unknown command " + command.toStdString());
}

}  // namespace tavrix::sim

int main(int argc, char** argv)
{
    return tavrix::sim::Run(argc, argv);
}
