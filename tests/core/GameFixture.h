// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game with a recorder of what it sends out, with helpers to set up situations on the real maps.

#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/Movement.h"
#include "tools/sim/Recorder.h"

namespace tavrix::core {

struct TGameFixture {
    explicit TGameFixture(uint32_t seed = 7) : Game(seed) {}

    sim::TRecorder Recorder;
    TGame Game;
    // The scene under test: the rules' tests set situations up in it directly.
    TGameState& S = SceneOf(Game);

    static TGameState& SceneOf(TGame& game)
    {
        TGameState* scene = nullptr;
        game.Arrange([&scene](TGameState& state) { scene = &state; });
        return *scene;
    }

    // A command, then what it sent out taken, as the game window takes it.
    template <typename... TArgs, typename... TGiven>
    void Do(void (TGame::*command)(TArgs...), TGiven&&... args)
    {
        (Game.*command)(std::forward<TGiven>(args)...);
        Recorder.Take(Game);
    }

    // As the menu's start button and the new-game timer would.
    void StartGame(TGameSettings settings = {})
    {
        Do(&TGame::RequestNewGame);
        Do(&TGame::NewGame, settings);
    }

    // Sets map `level` up fresh, as a cleared level would.
    void StartFreshLevel(int32_t level) { Do(&TGame::StartAtLevel, level); }

    TCellCode& Cell(int32_t col, int32_t row) { return S.Grid[CellIndex(col, row)]; }

    // Leaves only the coin under the player's target cell on the current map.
    void LeaveOnlyPlayersCoin()
    {
        for (int32_t row = 0; row < MapRows; ++row)
            for (int32_t col = 0; col < MapCols; ++col)
                if (Cell(col, row) == CellGold)
                    Cell(col, row) = CellFloor;
        Cell(S.Player.TargetCol, S.Player.TargetRow) = CellGold;
        S.GoldLeft = 1;
    }

    // Pins a guard on the player's pixel position for the coming tick: it glides at pace 0.
    void GuardOnPlayer(TMover& guard)
    {
        guard.Active = true;
        guard.Col = S.Player.Col;
        guard.Row = S.Player.Row;
        guard.X = S.Player.X;
        guard.Y = S.Player.Y;
        guard.TargetX = guard.X + 16;
        guard.TargetY = guard.Y;
        guard.Pace = 0;
    }

    void Tick()
    {
        Recorder.Effects.clear();
        Do(&TGame::Tick);
    }

    std::vector<std::string_view> EffectStems() const
    {
        std::vector<std::string_view> stems;
        for (const TEffect& e : Recorder.Effects)
            stems.push_back(e.Stem);
        return stems;
    }
};

}  // namespace tavrix::core
