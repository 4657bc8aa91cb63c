/*
 * Writes level strings with join and reads them back by taking fields off the front of a
 * string_view. Each take shortens the caller's view, so parsePuzzle must read the fields in the
 * order in which formatPuzzle writes them. Malformed numbers throw from takeNumber, wherever they
 * stand.
 */
#include "tools/levels/PuzzleText.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>
#include <vector>

namespace levels {
namespace {

std::string join(const std::vector<int>& numbers, char separator) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) {
            text += separator;
        }
        text += std::to_string(number);
    }
    return text;
}

// Removes the text up to and including the next separator, or all of it if there is none.
std::string_view takeField(std::string_view& text, char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    // The extra 1 drops the separator; min keeps the last field, which has none, from running past
    // the end.
    text.remove_prefix(std::min(text.size(), field.size() + 1));
    return field;
}

int takeNumber(std::string_view& text, char separator) {
    const std::string_view field = takeField(text, separator);
    const char* const end = field.data() + field.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(field.data(), end, number);
    // Both checks are needed: an empty field sets the error, while "12a" parses as 12 and stops
    // short of the end.
    if (error != std::errc{} || stop != end) {
        throw std::invalid_argument("not a number: \"" + std::string(field) + '"');
    }
    return number;
}

std::vector<int> split(std::string_view text, char separator) {
    std::vector<int> numbers;
    // Runs at least once, so an empty list throws instead of giving a track without cells.
    do {
        numbers.push_back(takeNumber(text, separator));
    } while (!text.empty());
    return numbers;
}

}  // namespace

std::string formatPuzzle(const Puzzle& puzzle, int label) {
    const Board& board = puzzle.board;
    std::string text =
        join({board.columns, board.rows, 0, label, static_cast<int>(puzzle.tracks.size())}, ',');
    // Cell 0 is a corner, and the generator puts bridges on inner cells only, so "0" is free to
    // mean none.
    text += ',' + (board.bridges.empty() ? "0" : join(board.bridges, ':'));
    for (const Track& track : puzzle.tracks) {
        text += ';' + join(track, ',');
    }
    if (board.bridges.empty()) {
        text += ';';
    }
    return text;
}

Puzzle parsePuzzle(std::string_view text) {
    Puzzle puzzle;
    puzzle.board.columns = takeNumber(text, ',');
    puzzle.board.rows = takeNumber(text, ',');
    // The value is dropped, but the field must still be a number.
    takeNumber(text, ',');  // category
    takeNumber(text, ',');  // label
    const int trackCount = takeNumber(text, ',');
    if (const std::string_view bridges = takeField(text, ';'); bridges != "0") {
        puzzle.board.bridges = split(bridges, ':');
    }
    // A closing ";" goes with the last track, so it leaves no empty track behind.
    while (!text.empty()) {
        puzzle.tracks.push_back(split(takeField(text, ';'), ','));
    }
    // Compares by value across signedness, so a negative count is a mismatch and does not wrap
    // round.
    if (std::cmp_not_equal(trackCount, puzzle.tracks.size())) {
        throw std::invalid_argument("the header's track count is wrong");
    }
    return puzzle;
}

}  // namespace levels
