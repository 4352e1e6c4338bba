// The rules of the slide and the scramble written a second time, apart from
// the game, for tests to check the game against.
#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "engine/board.h"

// A board of home positions, written independently of the game: each cell
// holds the index (kTableSize * home row + home column) of its tile, or -1.
struct ModelBoard {
    int n;
    std::vector<std::vector<int>> cell;
    int er, ec;
    std::vector<int> moved;  // tiles in the order they moved

    explicit ModelBoard(int size)
        : n(size), cell(size, std::vector<int>(size)), er(n - 1), ec(n - 1) {
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                cell[r][c] = r == n - 1 && c == n - 1 ? -1 : tavolk::kTableSize * r + c;
    }
    std::pair<int, int> Where(int tile) const {
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (cell[r][c] == tile)
                    return {r, c};
        return {-1, -1};
    }
    void Slide(int r, int c) {
        if (r == er && c != ec) {
            const int d = c > ec ? 1 : -1;
            for (int f = ec + d; f - d != c; f += d) {
                moved.push_back(cell[er][f]);
                std::swap(cell[er][ec], cell[er][f]);
                ec = f;
            }
        } else if (c == ec && r != er) {
            const int d = r > er ? 1 : -1;
            for (int f = er + d; f - d != r; f += d) {
                moved.push_back(cell[f][ec]);
                std::swap(cell[er][ec], cell[f][ec]);
                er = f;
            }
        }
    }
    // A drawn cell that is the empty cell aims at the tile whose home is
    // (0, 0). Returns the cell aimed at.
    std::pair<int, int> SlideToward(int r, int c) {
        if (r == er && c == ec)
            std::tie(r, c) = Where(0);
        Slide(r, c);
        return {r, c};
    }
};
