// A level as the generator sees it: a board and the paths of its solution.
#pragma once

#include <vector>

namespace levels {

// A path in order, from dot to dot. Cell c lies in column c % columns and row c / columns.
using Track = std::vector<int>;

struct Board {
    int columns = 0;
    int rows = 0;
    std::vector<int> bridges;

    int cellCount() const { return columns * rows; }
    int column(int cell) const { return cell % columns; }
    int row(int cell) const { return cell / columns; }
    bool isBridge(int cell) const;
    bool isOnEdge(int cell) const;
    // Steps along the shortest way between two cells; 1 for neighbours.
    int distance(int from, int to) const;
};

struct Puzzle {
    Board board;
    std::vector<Track> tracks;
};

// The game connects neighbouring dots itself and shows them as a wall.
inline bool isWall(const Track& track) {
    return track.size() == 2;
}

bool hasWalls(const Puzzle& puzzle);

}  // namespace levels
