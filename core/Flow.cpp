// A game from its start to its end: a new game, the set-up of a level, a lost life, the end.

#include "core/Game.h"
#include "core/Movement.h"
#include "core/Rules.h"

namespace tavrix::core {

namespace {

void ResetMover(TMover& m, int32_t animDelay)
{
    m.Dir = DirDown;
    m.WantDir = DirDown;
    m.Frame = 0;
    m.AnimAccum = 0;
    m.AnimDelay = animDelay;
}

void PlaceOn(TMover& m, int32_t col, int32_t row)
{
    m.Col = m.TargetCol = col;
    m.Row = m.TargetRow = row;
    PlaceMover(m);
}

}  // namespace

void TGame::NewGame(const TGameSettings& settings)
{
    S.Player.Pace = settings.PlayerPace;
    for (TMover& guard : S.Guards)
        guard.Pace = settings.GuardPace;
    S.EasyMode = settings.Easy ? 1 : 0;
    S.Level = 0;
    ShowNumber(TGameLabel::Level, S.Level + 1);
    S.LevelsPassed = 0;
    S.Lives = StartLives;
    ShowNumber(TGameLabel::Lives, S.Lives);
    S.Score = 0;
    ShowNumber(TGameLabel::Score, S.Score);
    S.BonusCounter = 0;
    S.GoldLeft = 0;
    Host.SwitchTimer(TGameTimer::NewGame, false);
    Playing = true;
    StartLevel();
}

void TGame::StartAtLevel(int32_t level)
{
    S.Level = level;
    S.LevelsPassed = level;
    ShowNumber(TGameLabel::Level, S.LevelsPassed + 1);
    S.GoldLeft = 0;
    StartLevel();
}

void TGame::StartLevel()
{
    ResetMovers();
    Host.SwitchTimer(TGameTimer::Tick, false);
    S.InvulnTicks = 0;
    S.PlayerDead = false;
    if (S.GoldLeft > 0) {
        // Restart after a death: what was taken stays taken.
        PlaceOn(S.Player, S.StartCol, S.StartRow);
        PickRandomWantDir(S.Player, Random);
    } else {
        S.Grid = LevelTemplates;
        ScatterRandomBags();
        ScanFreshLevel();
    }
    PlaceGuards();
    Host.SwitchTimer(TGameTimer::Tick, true);
}

void TGame::ResetMovers()
{
    S.Player.Active = true;
    ResetMover(S.Player, PlayerAnimDelay);
    Host.FillFrames(TFrameSet::PlayerNormal, S.Player.Frames);
    Host.FillFrames(TFrameSet::PlayerInvuln, S.InvulnFrames);
    for (TMover& guard : S.Guards) {
        guard.Active = false;
        ResetMover(guard, RandomBelow(Random, GuardAnimDelaySpan) + GuardAnimDelayMin);
        Host.FillFrames(TFrameSet::Guard, guard.Frames);
    }
}

// Up to six coins or floor cells of a fresh level turned into bags.
void TGame::ScatterRandomBags()
{
    if (!Happens(Random, RandomBagsOnLevel))
        return;
    for (int i = 0; i < RandomBagTries; ++i) {
        const int32_t col = RandomBelow(Random, MapCols);
        const int32_t row = RandomBelow(Random, MapRows);
        TCellCode& cell = S.Grid[CellIndex(S.Level, col, row)];
        if (cell != CellWall && cell != CellStart && cell != CellInvuln)
            cell = CellBag;
    }
}

// Counts the coins and puts the player on the start cell, which becomes a coin.
void TGame::ScanFreshLevel()
{
    for (int32_t row = 0; row < MapRows; ++row) {
        for (int32_t col = 0; col < MapCols; ++col) {
            TCellCode& cell = S.Grid[CellIndex(S.Level, col, row)];
            if (cell == CellGold)
                ++S.GoldLeft;
            if (cell == CellStart) {
                S.StartCol = col;
                S.StartRow = row;
                PlaceOn(S.Player, col, row);
                PickRandomWantDir(S.Player, Random);
                cell = CellGold;
                ++S.GoldLeft;
            }
        }
    }
}

// The easy game leaves out the last guard of the map's list.
void TGame::PlaceGuards()
{
    const TGuardStarts& starts = LevelInfo.Starts[S.Level];
    for (int32_t i = 0; i < LevelInfo.GuardCount[S.Level] - S.EasyMode; ++i) {
        TMover& guard = S.Guards[i];
        PlaceOn(guard, starts.GuardStartCol[i], starts.GuardStartRow[i]);
        guard.Active = true;
        guard.Frame = RandomBelow(Random, 4);
        PickRandomWantDir(guard, Random);
    }
}

void TGame::OnPlayerDeath()
{
    Host.SwitchTimer(TGameTimer::Death, false);
    --S.Lives;
    ShowNumber(TGameLabel::Lives, S.Lives);
    if (S.Lives < 0) {
        Host.ShowLabel(TGameLabel::Lives, "хана");
        Host.StartEffect(EffectHana);
        Host.StartEffect(EffectHana1);
        FinishGame();
    } else {
        Host.StartEffect(EffectAi);
        Host.StartEffect(EffectSmeh);
        StartLevel();
    }
}

void TGame::FinishGame()
{
    Host.SwitchTimer(TGameTimer::Tick, false);
    Playing = false;
    if (Host.IsNewRecord(S.LevelsPassed, S.Score))
        Host.ShowRecordEntry();
    else
        Host.ReturnToMenu();
}

}  // namespace tavrix::core
