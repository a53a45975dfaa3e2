#include "core/Game.h"
#include "core/Movement.h"

namespace tavrix::core {

namespace {

constexpr int32_t PlayerAnimDelay = 2;
constexpr int32_t RandomBagTries = 6;

void ResetMover(TMover& m, int32_t animDelay)
{
    m.Dir = DirDown;
    m.WantDir = DirDown;
    m.Frame = 0;
    m.AnimAccum = 0;
    m.AnimDelay = animDelay;
}

void ResetMovers(TGame& game)
{
    TGameState& s = game.State;
    s.Player.Active = true;
    ResetMover(s.Player, PlayerAnimDelay);
    game.Host.FillFrames(TFrameSet::PlayerNormal, s.Player.Frames);
    game.Host.FillFrames(TFrameSet::PlayerInvuln, s.InvulnFrames);
    for (TMover& guard : s.Guards) {
        guard.Active = false;
        ResetMover(guard, RandomBelow(game.Random, 300) + 60);
        game.Host.FillFrames(TFrameSet::Guard, guard.Frames);
    }
}

void PlaceOn(TMover& m, int32_t col, int32_t row)
{
    m.Col = m.TargetCol = col;
    m.Row = m.TargetRow = row;
    PlaceMover(m);
}

// A quarter of fresh levels get up to six coins or floor cells turned into bags.
void ScatterRandomBags(TGame& game)
{
    TGameState& s = game.State;
    if (RandomBelow(game.Random, 4) != 2)
        return;
    for (int i = 0; i < RandomBagTries; ++i) {
        const int32_t col = RandomBelow(game.Random, MapCols);
        const int32_t row = RandomBelow(game.Random, MapRows);
        TCellCode& cell = s.Grid[CellIndex(s.Level, col, row)];
        if (cell != CellWall && cell != CellStart && cell != CellInvuln)
            cell = CellBag;
    }
}

// Counts the coins and puts the player on the start cell, which becomes a coin.
void ScanFreshLevel(TGame& game)
{
    TGameState& s = game.State;
    for (int32_t row = 0; row < MapRows; ++row) {
        for (int32_t col = 0; col < MapCols; ++col) {
            TCellCode& cell = s.Grid[CellIndex(s.Level, col, row)];
            if (cell == CellGold)
                ++s.GoldLeft;
            if (cell == CellStart) {
                s.StartCol = col;
                s.StartRow = row;
                PlaceOn(s.Player, col, row);
                PickRandomWantDir(s.Player, game.Random);
                cell = CellGold;
                ++s.GoldLeft;
            }
        }
    }
}

void PlaceGuards(TGame& game)
{
    TGameState& s = game.State;
    const TGuardStarts& starts = LevelInfo.Starts[s.Level];
    for (int32_t i = 0; i < LevelInfo.GuardCount[s.Level] - s.EasyMode; ++i) {
        TMover& guard = s.Guards[i];
        PlaceOn(guard, starts.GuardStartCol[i], starts.GuardStartRow[i]);
        guard.Active = true;
        guard.Frame = RandomBelow(game.Random, 4);
        PickRandomWantDir(guard, game.Random);
    }
}

}  // namespace

void NewGame(TGame& game, const TGameSettings& settings)
{
    TGameState& s = game.State;
    s.Player.Pace = settings.PlayerPace;
    for (TMover& guard : s.Guards)
        guard.Pace = settings.GuardPace;
    s.EasyMode = settings.Easy ? 1 : 0;
    s.Level = 0;
    ShowNumber(game, TGameLabel::Level, s.Level + 1);
    s.LevelsPassed = 0;
    s.Lives = StartLives;
    ShowNumber(game, TGameLabel::Lives, s.Lives);
    s.Score = 0;
    ShowNumber(game, TGameLabel::Score, s.Score);
    s.BonusCounter = 0;
    s.GoldLeft = 0;
    game.Host.SwitchTimer(TGameTimer::NewGame, false);
    game.InProgress = true;
    StartLevel(game);
}

void StartLevel(TGame& game)
{
    TGameState& s = game.State;
    ResetMovers(game);
    game.Host.SwitchTimer(TGameTimer::Tick, false);
    s.InvulnTicks = 0;
    s.PlayerDead = false;
    if (s.GoldLeft > 0) {
        // Restart after a death: what was taken stays taken.
        PlaceOn(s.Player, s.StartCol, s.StartRow);
        PickRandomWantDir(s.Player, game.Random);
    } else {
        s.Grid = LevelTemplates;
        ScatterRandomBags(game);
        ScanFreshLevel(game);
    }
    PlaceGuards(game);
    game.Host.SwitchTimer(TGameTimer::Tick, true);
}

void OnPlayerDeath(TGame& game)
{
    TGameState& s = game.State;
    game.Host.SwitchTimer(TGameTimer::Death, false);
    --s.Lives;
    ShowNumber(game, TGameLabel::Lives, s.Lives);
    if (s.Lives < 0) {
        game.Host.ShowLabel(TGameLabel::Lives, "хана");
        game.Host.StartEffect(EffectHana);
        game.Host.StartEffect(EffectHana1);
        FinishGame(game);
    } else {
        game.Host.StartEffect(EffectAi);
        game.Host.StartEffect(EffectSmeh);
        StartLevel(game);
    }
}

void FinishGame(TGame& game)
{
    game.Host.SwitchTimer(TGameTimer::Tick, false);
    game.InProgress = false;
    if (game.Host.IsNewRecord(game.State.LevelsPassed, game.State.Score))
        game.Host.ShowRecordEntry();
    else
        game.Host.ReturnToMenu();
}

}  // namespace tavrix::core
