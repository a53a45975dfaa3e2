// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Levels.h"

#include <initializer_list>
#include <stdexcept>

#include "core/MapText.h"

namespace tavrix::core {

namespace {

// Reaching a throw while the table is built at compile time stops the build,
// so a mistyped map never gets as far as a test run.
constexpr TCellCode CellCodeOf(char symbol)
{
    switch (symbol) {
    case '#': return CellWall;
    case '.': return CellFloor;
    case '$': return CellGold;
    case 'P': return CellStart;
    case 'B': return CellBag;
    case 'H': return CellInvuln;
    default: throw std::invalid_argument("unknown map character");
    }
}

constexpr TLevelTemplates TemplatesFromText()
{
    TLevelTemplates templates{};
    for (int level = 0; level < MapCount; ++level) {
        for (int row = 0; row < MapRows; ++row) {
            const std::string_view text = MapText[level][row];
            if (text.size() != MapCols)
                throw std::invalid_argument("map row of the wrong length");
            for (int col = 0; col < MapCols; ++col)
                templates[level][CellIndex(col, row)] = CellCodeOf(text[col]);
        }
    }
    return templates;
}

struct TGuardCell {
    int32_t Col;
    int32_t Row;
};

struct TMapGuards {
    int32_t Count;
    TGuardStarts Starts;
};

constexpr TMapGuards Guards(std::initializer_list<TGuardCell> cells)
{
    if (cells.size() > MaxGuards)
        throw std::invalid_argument("more guards than guard records");
    TMapGuards guards{static_cast<int32_t>(cells.size()), {}};
    int slot = 0;
    for (const TGuardCell& cell : cells) {
        guards.Starts.GuardStartCol[slot] = cell.Col;
        guards.Starts.GuardStartRow[slot] = cell.Row;
        ++slot;
    }
    return guards;
}

constexpr TLevelInfo LevelInfoFrom(const std::array<TMapGuards, MapCount>& maps)
{
    TLevelInfo info{};
    for (int level = 0; level < MapCount; ++level) {
        info.GuardCount[level] = maps[level].Count;
        info.Starts[level] = maps[level].Starts;
    }
    return info;
}

}  // namespace

constexpr TLevelTemplates LevelTemplates = TemplatesFromText();

// Start cells in slot order; the last guard of a list is the one the easy game leaves out.
constexpr TLevelInfo LevelInfo = LevelInfoFrom({{
    /*  1 */ Guards({{12, 17}}),
    /*  2 */ Guards({{1, 18}, {28, 18}}),
    /*  3 */ Guards({{1, 17}, {28, 17}, {28, 1}, {1, 17}, {28, 17}, {28, 1}, {28, 17}, {28, 1}}),
    /*  4 */ Guards({{1, 7}, {28, 7}}),
    /*  5 */ Guards({{1, 3}, {28, 14}}),
    /*  6 */ Guards({{15, 1}}),
    /*  7 */ Guards({{1, 18}, {28, 18}, {28, 1}}),
    /*  8 */ Guards({{27, 5}, {2, 14}, {13, 4}}),
    /*  9 */ Guards({{27, 5}, {2, 14}, {13, 4}}),
    /* 10 */ Guards({{14, 7}, {14, 7}, {14, 7}}),
    /* 11 */ Guards({{1, 18}, {28, 13}, {14, 1}, {4, 9}}),
    /* 12 */ Guards({{17, 17}, {12, 17}, {3, 3}, {26, 3}}),
    /* 13 */ Guards({{4, 4}, {24, 4}}),
    /* 14 */ Guards({{15, 1}, {15, 1}, {15, 1}}),
    /* 15 */ Guards({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}),
    /* 16 */ Guards({{6, 3}, {22, 3}}),
    /* 17 */ Guards({{6, 2}, {6, 2}, {23, 2}}),
    /* 18 */ Guards({{1, 15}, {28, 1}, {6, 5}}),
    /* 19 */ Guards({{28, 1}, {8, 1}, {28, 18}, {15, 7}}),
    /* 20 */ Guards({{5, 7}, {24, 6}, {19, 2}, {10, 2}}),
    /* 21 */ Guards({{3, 1}, {26, 1}, {3, 17}, {26, 17}, {11, 18}}),
}});

}  // namespace tavrix::core
