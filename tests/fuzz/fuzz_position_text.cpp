// Fuzzes the position reader: any bytes may be given to the validator and, copied into a buffer
// of their exact size, to the reader, without a read or write out of bounds. What the validator
// accepts must read back the same after being written: pieces, squares, modes, side to move;
// and it must never leave the side that is not to move in check.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "board/legality.h"
#include "board/position.h"
#include "dialogs/debuglog.h"
#include "game/game.h"
#include "game/notation.h"

namespace {

using namespace trivane;

// The game whose position the reader fills.
Game& game() {
    return frontEndGame();
}

// One piece record as the reader leaves it.
struct PieceState {
    char letter;
    std::uint8_t offBoard;
    std::uint8_t square;
    std::uint8_t mode;
    std::int32_t value;
    bool operator==(const PieceState&) const = default;
};

struct ReadState {
    PieceState pieces[SideCount][PiecesPerSide];
    std::uint8_t toMove;
    bool operator==(const ReadState&) const = default;
};

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s\n--- text ---\n%s\n------------\n", what, text.c_str());
    std::abort();
}

// Clears the position the way the game set-up does before it reads a text, with `firstMover` to
// move unless the text says otherwise, then reads a copy of `text` in a buffer of exactly its
// size.
void readText(const std::string& text, int firstMover) {
    game().resetSquareTable();
    game().occupancy.fill(0);
    for (SideTotals& totals : game().sideTotals) totals = SideTotals{};
    for (KindSets& sets : game().kindSets) sets = KindSets{};
    game().specialMovesCap = 10;
    game().gamePhase = 0;
    game().pawnProtectionBonus = 48;
    game().sideToMove = static_cast<std::uint8_t>(firstMover);
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.data(), text.size());
    copy[text.size()] = '\0';
    game().parsePositionText(copy.get());
    game().findKings();
}

ReadState capture() {
    ReadState state{};
    for (int side = 0; side < SideCount; ++side) {
        for (int k = 0; k < PiecesPerSide; ++k) {
            const PieceRecord& piece = game().pieceTable[side][k];
            if (piece.value == 0) break;
            state.pieces[side][k] = {piece.letter, piece.offBoard,
                                     piece.offBoard ? Square(OffBoard) : piece.square, piece.mode,
                                     piece.value};
        }
    }
    state.toMove = game().sideToMove;
    return state;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Texts the validator refuses may place two pieces on one square; their diagnostics go to a
    // log that cannot be opened, so that fuzzing writes no files.
    setDebugLogDirectory("/dev/null/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The last byte's low bit stands for the who-moves-first setting.
    const int firstMover = size > 0 && (data[size - 1] & 1) ? Black : White;
    const bool valid = !validatePositionText(text, firstMover).has_value();

    // The reader must stay in bounds on anything, accepted or not.
    readText(text, firstMover);
    if (!valid) return 0;

    const ReadState first = capture();
    if (game().kingOf(White) == nullptr || game().kingOf(Black) == nullptr)
        fail("accepted without kings", text);
    // The validator decides check from the tokens alone; the marks the reader left must agree.
    const int moved = game().sideToMove ^ 1;
    if (!game().isSquareSafe(moved, game().kingOf(moved)->square))
        fail("accepted with the side not to move in check", text);
    const std::string written = game().formatPositionText();
    if (auto error = validatePositionText(written))
        fail(("the written text is refused: " + *error).c_str(), written);

    readText(written, White);
    if (!(capture() == first)) fail("the written text reads back differently", text);
    if (written != game().formatPositionText()) fail("writing again gives another text", text);
    return 0;
}
