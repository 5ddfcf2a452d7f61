/*
 * Turns a game into a text record, reads such a text back, and proves a record by playing it
 * through the game's own rules. Reading goes in two stages: the text is parsed strictly line by
 * line into a GameRecord, then the position is set up and each move is checked against the legal
 * targets before it is played. The first problem stops either stage and comes back as a line
 * number with a reason. Replaying works on the Game object's one position, so it replaces the game
 * held there. Moves can also be parked under a mutex and played later by the same checked path.
 */
#include "game/gamerecord.h"
#include "game/game.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>

#include "board/history.h"
#include "board/legality.h"
#include "board/log.h"
#include "board/position.h"
#include "game/flags.h"
#include "game/gamethread.h"
#include "game/notation.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/playmove.h"
#include "game/settings.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/evaluate.h"
#include "search/limits.h"

namespace trivane {

namespace {

// Ends in a blank because readHeader takes it whole and expects the version number directly behind
// it.
constexpr std::string_view HeaderStart = "Trivane game record ";
constexpr std::string_view ResultStart = "Result: ";
constexpr std::string_view MoveSeparator = "  ";
// Stands for White's move on the first move line of a game that Black starts.
constexpr std::string_view NoWhiteMove = "...";
// The lines before the first move line: header, White's position, Black's position.
constexpr int FirstMoveLine = 4;
// "2b2-2b3".
constexpr std::size_t MoveTextLength = 7;
// takeNumber accepts values up to 999, so readHeader needs this bound as well.
constexpr int HighestLevel = 255;

// Pairs a result with its words on the result line. The table is used in both directions:
// resultWords searches by result, readGameRecord by the exact words, so changing a wording makes
// records already written with it unreadable.
struct ResultName {
    RecordResult result;
    const char* words;
};
// Unfinished has to stay first: resultWords returns the first entry for a value it does not find
// here.
constexpr ResultName ResultNames[] = {
    {RecordResult::Unfinished, "unfinished"},
    {RecordResult::WhiteWins, "White wins by checkmate"},
    {RecordResult::BlackWins, "Black wins by checkmate"},
    {RecordResult::Stalemate, "draw by stalemate"},
    {RecordResult::NoMatingMaterial, "draw, neither side can checkmate"},
    {RecordResult::TooManyMoves, "draw by too many moves"},
    {RecordResult::Repetition, "draw by repetition"},
    {RecordResult::Cycling, "draw by cycling"},
};

const char* sideName(int side) {
    return side == White ? "White" : "Black";
}

std::string moveText(const RecordedMove& move) {
    std::string text = squareText(move.from); // squareText reuses its buffer: copy first
    text += '-';
    text += squareText(move.to);
    return text;
}

// The square of "2b3" exactly as the writer writes it (lower-case column), or -1.
int readSquare(std::string_view text) {
    // Length and column are checked here so that an upper-case column is refused; the two digits
    // are left to parseSquareText.
    if (text.size() != 3 || text[1] < 'a' || text[1] > 'd') return -1;
    // The copy supplies the terminating null that parseSquareText needs; a view into the middle of
    // a line has none.
    return parseSquareText(std::string(text).c_str());
}

// In "2b2-2b3" the squares are characters 0 to 2 and 4 to 6, with the dash at 3. `move` is left
// untouched unless both squares can be read.
bool readMove(std::string_view text, RecordedMove& move) {
    if (text.size() != MoveTextLength || text[3] != '-') return false;
    const int from = readSquare(text.substr(0, 3));
    const int to = readSquare(text.substr(4, 3));
    if (from < 0 || to < 0) return false;
    // Both values are known to be non-negative here, so the -1 of an unreadable square never
    // reaches the cast.
    move = {static_cast<Square>(from), static_cast<Square>(to)};
    return true;
}

// The two lines of a position text, each as its tokens without markers; blackFirst when the
// text carries an `f`.
void positionTokens(const std::string& text, std::vector<std::string> lines[SideCount],
                    bool& blackFirst) {
    blackFirst = false;
    int side = White;
    std::string token;
    const auto endToken = [&] {
        // A marker counts only as a whole token. `f` is reported through blackFirst, `s` is
        // dropped, and neither reaches the token lists. Empty tokens, which come from repeated
        // blanks, are dropped too.
        if (token == "f" || token == "F")
            blackFirst = true;
        else if (!token.empty() && token != "s" && token != "S")
            lines[side].push_back(token);
        token.clear();
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n' || c == '\r') {
            endToken();
            // "\r\n" is one line end. Without this step the '\n' would count as the end of Black's
            // line and Black would be left without tokens.
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
            // The end of the second line ends the position; whatever follows is ignored.
            if (side == Black) break;
            side = Black;
        } else if (c == ' ') {
            endToken();
        } else {
            token += c;
        }
    }
    // The last token may have no blank or line end behind it. After the break above the token is
    // already empty, so this call then adds nothing.
    endToken();
}

std::string joined(const std::vector<std::string>& tokens) {
    std::string text;
    for (const std::string& token : tokens) text += (text.empty() ? "" : " ") + token;
    return text;
}

// The position of a record as the set-up reads it, and the side that moves first.
std::string setUpText(const GameRecord& record, int& firstMover) {
    std::vector<std::string> lines[SideCount];
    bool blackFirst = false;
    positionTokens(record.position, lines, blackFirst);
    // An `f` in the position outranks the record's own firstMover. The returned text no longer
    // holds the marker, so callers must pass the side on themselves.
    firstMover = blackFirst ? Black : record.firstMover;
    return joined(lines[White]) + "\n" + joined(lines[Black]);
}

// Move lines hold two half-moves; a game that Black starts leaves the first half empty.
int moveLine(int firstMover, int moveIndex) {
    return FirstMoveLine + (moveIndex + (firstMover == Black ? 1 : 0)) / 2;
}

int resultLine(int firstMover, int moveCount) {
    return moveCount == 0 ? FirstMoveLine : moveLine(firstMover, moveCount - 1) + 1;
}

// The piece token of a record's position line: as pieceText writes it for `side`.
bool isRecordToken(std::string_view token, int side) {
    // `at` is the index of the piece letter: 0 in "K2b3", 1 in "_R2b3". The length must then be
    // exactly `at` + 4, one letter and three characters of square.
    std::size_t at = 0;
    if (!token.empty() && (token[0] == '_' || token[0] == '|')) at = 1;
    if (token.size() != at + 4) return false;
    const char* letters = side == White ? "KQRBNP" : "kqrbnp";
    const char letter = token[at];
    // strchr also finds the terminating null of its string, so a null character in the token would
    // pass as a piece letter without the first test.
    if (letter == '\0' || std::strchr(letters, letter) == nullptr) return false;
    // Only rooks and queens carry a mode.
    if (at == 1 && std::strchr("QRqr", letter) == nullptr) return false;
    // The first digit of the square is tested here because readSquare itself checks only the
    // length and the column before handing over.
    return token[at + 1] >= '1' && token[at + 1] <= '4' && readSquare(token.substr(at + 1)) >= 0;
}

// Reads a whole decimal number without a leading zero; false when there is none.
bool takeNumber(std::string_view& rest, int& value) {
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    // Three digits at most keep the sum below far from overflow, and a longer number is refused as
    // a whole instead of being cut. "0" passes, "07" does not. On refusal neither `rest` nor
    // `value` has changed.
    if (digits == 0 || digits > 3 || (digits > 1 && rest[0] == '0')) return false;
    value = 0;
    for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (rest[i] - '0');
    rest.remove_prefix(digits);
    return true;
}

// Removes the literal only when it matches. On failure `rest` still starts at the offending text,
// which is what the error messages quote.
bool take(std::string_view& rest, std::string_view literal) {
    if (!rest.starts_with(literal)) return false;
    rest.remove_prefix(literal.size());
    return true;
}

// Takes one of two words; `first` tells which.
bool takeEither(std::string_view& rest, std::string_view one, std::string_view other, bool& first) {
    // The second word is tried only when the first does not match. `first` is false both for the
    // second word and for no match, so the return value has to be checked before it is used.
    first = take(rest, one);
    return first || take(rest, other);
}

// The record's lines, each without its line end and the blanks before it.
std::vector<std::string_view> recordLines(std::string_view text) {
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A line end at the very end of the text leaves nothing behind and so makes no extra line.
        // Blank lines elsewhere are kept as empty views, so that index + 1 is the line number in
        // the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // The '\r' has to go first, or it would shield the blanks before it from the trimming.
        if (line.ends_with('\r')) line.remove_suffix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

// Fills the record field by field, so a refusal can leave it half filled; readGameRecord therefore
// passes a local one. A full line reads "Trivane game record ", version, ": White human, Black
// computer, level 5, special pawn limit 3, White moves first".
std::optional<RecordError> readHeader(std::string_view line, GameRecord& record) {
    const auto refuse = [](const std::string& reason) { return RecordError{1, reason}; };
    std::string_view rest = line;
    if (!take(rest, HeaderStart))
        return refuse("not a Trivane game record: the first line must start with \"Trivane game "
                      "record\"");
    int version = 0;
    if (!takeNumber(rest, version))
        return refuse("no record version after \"Trivane game record\"");
    if (version != GameRecordVersion)
        return refuse("record version " + std::to_string(version) +
                      " is not known; this program reads version " +
                      std::to_string(GameRecordVersion));
    bool human = false;
    // `rest` is captured by reference, so the message quotes what is left at the moment of the
    // failure, not the whole line.
    const auto wanted = [&](const char* what) {
        return refuse(std::string("the header wants ") + what + " at " + quotedForError(rest));
    };
    if (!take(rest, ": White ") || !takeEither(rest, "human", "computer", human))
        return wanted("\": White human\" or \": White computer\"");
    // `human` is used again for Black, so it must be stored before the next takeEither overwrites
    // it.
    record.whiteHuman = human;
    if (!take(rest, ", Black ") || !takeEither(rest, "human", "computer", human))
        return wanted("\", Black human\" or \", Black computer\"");
    record.blackHuman = human;
    if (!take(rest, ", level ")) return wanted("\", level \"");
    if (!takeNumber(rest, record.level) || record.level < 1 || record.level > HighestLevel)
        return refuse("the level must be a whole number from 1 to 255");
    if (!take(rest, ", special pawn limit ")) return wanted("\", special pawn limit \"");
    int limit = 0;
    // takeNumber never gives a negative value, so the upper bounds are enough.
    if (!takeNumber(rest, limit) || !(limit <= 3 || limit == 9))
        return refuse("the special pawn limit must be 0, 1, 2, 3 or 9");
    record.specialPawnLimit = limit;
    bool white = false;
    // The empty rest is part of the condition: anything behind "moves first" is refused as well.
    if (!take(rest, ", ") || !takeEither(rest, "White", "Black", white) ||
        !take(rest, " moves first") || !rest.empty())
        return wanted("\", White moves first\" or \", Black moves first\" to end the line");
    record.firstMover = white ? White : Black;
    return std::nullopt;
}

// Reads White's (line 2) or Black's (line 3) position line into `tokens`.
std::optional<RecordError> readPositionLine(std::string_view line, int side,
                                            std::vector<std::string>& tokens) {
    const int number = side == White ? 2 : 3;
    const std::string start = std::string(sideName(side)) + ":";
    std::string_view rest = line;
    if (!take(rest, start))
        return RecordError{number, "the line of " + std::string(sideName(side)) +
                                       "'s pieces must start with \"" + start + " \""};
    // Each round takes one blank and one token, so a second blank in a row is an error. A line
    // that holds only "White:" passes with no tokens, and it is validatePositionText that then
    // judges the position.
    while (!rest.empty()) {
        if (!take(rest, " ") || rest.starts_with(' '))
            return RecordError{number, "the pieces are separated by one blank"};
        const std::string_view token = rest.substr(0, rest.find(' '));
        rest.remove_prefix(token.size());
        if (!isRecordToken(token, side))
            return RecordError{number, "bad token " + quotedForError(token) + " for " +
                                           sideName(side) + "'s pieces"};
        tokens.emplace_back(token);
    }
    return std::nullopt;
}

// Reads one move line numbered `number`; `blackStarts` on the first line of a game that Black
// starts. Gives the line's moves; `halves` is 1 when it holds White's move only.
std::optional<RecordError> readMoveLine(std::string_view line, int lineNumber, int number,
                                        bool blackStarts, std::vector<RecordedMove>& moves,
                                        int& halves) {
    const auto refuse = [lineNumber](const std::string& reason) {
        return RecordError{lineNumber, reason};
    };
    std::string_view rest = line;
    int given = 0;
    if (!takeNumber(rest, given) || !take(rest, ". "))
        return refuse("not a move line (\"" + std::to_string(number) +
                      ". 2b2-2b3  3b3-3b2\") or the result line: " + quotedForError(line));
    // The numbers must run from 1 without gaps, so a lost or doubled move line is caught here,
    // before its moves are looked at.
    if (given != number)
        return refuse("move number " + std::to_string(given) + " where " + std::to_string(number) +
                      " was expected");
    halves = 0;
    // For "1. ...  3b3-3b2" the first round takes "..." and stores nothing, the second takes the
    // two blanks and stores Black's move: one move, `halves` 2. For "5. 2b2-2b3" the loop ends
    // after one round with `halves` 1.
    for (int half = 0; half < 2 && !rest.empty(); ++half) {
        if (half == 1 && (!take(rest, MoveSeparator) || rest.starts_with(' ')))
            return refuse("two blanks go between White's and Black's move");
        const std::string_view text = rest.substr(0, rest.find(' '));
        rest.remove_prefix(text.size());
        // Counted before the "..." test, so the placeholder counts as a half. That is how a first
        // line with "..." alone is recognised below.
        ++halves;
        if (half == 0 && text == NoWhiteMove) {
            if (!blackStarts)
                return refuse("\"...\" stands for White's move only on the first line of a game "
                              "that Black starts");
            continue;
        }
        if (half == 0 && blackStarts)
            return refuse("Black moves first, so the first move line starts with \"1. ...\"");
        RecordedMove move;
        if (!readMove(text, move)) return refuse("unreadable move " + quotedForError(text));
        moves.push_back(move);
    }
    if (!rest.empty()) return refuse("text after Black's move: " + quotedForError(rest));
    if (halves == 0) return refuse("a move line without a move");
    if (halves == 1 && blackStarts) return refuse("Black's move is missing after \"1. ...\"");
    return std::nullopt;
}

bool isLegalDestination(const PieceRecord& piece, int to) {
    // The list ends at the first entry that is LegalCodeFirst or higher, or at the full capacity.
    // It must belong to the present position, which is why playRecordMoves calls judgePosition
    // before each look.
    for (int k = 0; k < TargetCapacity && piece.legalTargets[k] < LegalCodeFirst; ++k)
        if (piece.legalTargets[k] == to) return true;
    return false;
}

} // namespace

// How the game stands on the one position before the side to move moves, decided as the turn
// loop decides it at the start of a half-move (its checking square and legal targets too).
RecordResult Game::judgePosition() {
    // Each call moves the current checking square into the previous one, so calling this twice on
    // the same position loses the earlier value.
    previousCheckingSquare = checkingSquare;
    checkingSquare = static_cast<std::uint8_t>(findCheckingPiece());
    buildLegalTargets();
    // The order of the tests decides between results that hold together: a mate reached at the
    // move limit counts as too many moves, and lack of material comes before stalemate.
    if (historyCount + 1 >= MoveLimit) return RecordResult::TooManyMoves;
    if (Evaluate() == 0 && insufficientMaterial) return RecordResult::NoMatingMaterial;
    if (!sideHasLegalMove()) {
        // A value of NoSquare or above means that no piece gives check, so a side without a move
        // is stalemated. Otherwise it is mated and the other side wins.
        if (checkingSquare >= NoSquare) return RecordResult::Stalemate;
        return sideToMove == White ? RecordResult::BlackWins : RecordResult::WhiteWins;
    }
    return RecordResult::Unfinished;
}

namespace {

// True when a game between these players can end with `claimed` where the rules see `actual`:
// the draws by cycling come from the computer's search, not from the position.
bool resultFits(const GameRecord& record, RecordResult claimed, RecordResult actual) {
    // judgePosition never returns Repetition or Cycling, so these two claims can pass only through
    // the rules below.
    if (claimed == actual) return true;
    const bool anyComputer = !record.whiteHuman || !record.blackHuman;
    if (claimed == RecordResult::Repetition) return !record.whiteHuman && !record.blackHuman;
    // Cycling also needs a position that could still be played on: claimed where the moves end in
    // mate, it is refused. A claim of "unfinished" on a finished game fails here too.
    return claimed == RecordResult::Cycling && actual == RecordResult::Unfinished && anyComputer;
}

} // namespace

// Plays moves on the one position as the turn loop does, each after the judgement the loop
// makes before a half-move; stops at the first move that is not legal or comes after the end
// of the game and gives its index (the count of moves when all were played), with the reason.
std::size_t Game::playRecordMoves(const std::vector<RecordedMove>& moves, std::string& reason) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const RecordedMove& move = moves[i];
        // Kept for the whole round: the piece's owner, the messages and the change of turn all
        // refer to the side that moves now.
        const int side = sideToMove;
        // Also builds the legal targets that the destination is tested against below, so it cannot
        // be skipped even where the game is known to go on.
        const RecordResult before = judgePosition();
        if (before != RecordResult::Unfinished) {
            reason = "the game is over (" + std::string(resultWords(before)) + ") before " +
                     moveText(move);
            return i;
        }
        // The range is tested before pieceOn is asked. A square off the board, an empty square and
        // a piece of the other side all end in the same refusal.
        PieceRecord* piece = move.from < SquareCount ? pieceOn(move.from) : nullptr;
        if (piece == nullptr || piece->side != side) {
            reason = std::string("no piece of ") + sideName(side) + " on " + squareText(move.from) +
                     " for " + moveText(move);
            return i;
        }
        if (move.to >= SquareCount || !isLegalDestination(*piece, move.to)) {
            reason = moveText(move) + " is not a legal move for " + sideName(side);
            return i;
        }
        // Moves already played are not taken back when a later one is refused; the position then
        // stands just before the refused move.
        playTurnMove(*piece, move.to);
        refreshDerivedState();
        // Flips the turn, which relies on White and Black differing in the lowest bit only.
        sideToMove = static_cast<std::uint8_t>(side ^ 1);
    }
    return moves.size();
}

namespace {

// Turns the demonstration pacing off for one replay: it would wait seconds per move.
class PacingPause {
public:
    // The destructor puts the old value back on each way out of the replay, early error returns
    // included. It holds a reference, so the flag must outlive this object.
    explicit PacingPause(bool& pacing) : pacing_(pacing), saved_(pacing) { pacing_ = false; }
    ~PacingPause() { pacing_ = saved_; }
    PacingPause(const PacingPause&) = delete;
    PacingPause& operator=(const PacingPause&) = delete;

private:
    bool& pacing_;
    bool saved_;
};

} // namespace

std::string RecordError::text() const {
    return "line " + std::to_string(line) + ": " + reason;
}

const char* resultWords(RecordResult result) {
    for (const ResultName& name : ResultNames)
        if (name.result == result) return name.words;
    return ResultNames[0].words;
}

// Names the loser, where the record's words name the winner: WhiteWins gives BlackMatedText.
// `side` is the side to move and matters for stalemate only.
const char* resultStatusText(RecordResult result, int side) {
    switch (result) {
    case RecordResult::WhiteWins:
        return BlackMatedText;
    case RecordResult::BlackWins:
        return WhiteMatedText;
    case RecordResult::Stalemate:
        return side == White ? WhiteStalematedText : BlackStalematedText;
    case RecordResult::NoMatingMaterial:
        return NoMateDrawText;
    case RecordResult::TooManyMoves:
        return MoveCountDrawText;
    case RecordResult::Repetition:
        return RepetitionDrawText;
    case RecordResult::Cycling:
        return ZeroScoreDrawText;
    case RecordResult::Unfinished:
        break;
    }
    return "";
}

RecordResult resultOfStatusText(const std::string& text) {
    // The move limit has a second text besides the one resultStatusText gives, so it is tested
    // apart. The loops then try both sides, since the stalemate text depends on the side. A text
    // that matches nothing counts as an unfinished game.
    if (text == MoveLimitEndText) return RecordResult::TooManyMoves;
    for (const ResultName& name : ResultNames)
        for (int side = White; side <= Black; ++side)
            if (name.result != RecordResult::Unfinished &&
                text == resultStatusText(name.result, side))
                return name.result;
    return RecordResult::Unfinished;
}

std::string writeGameRecord(const GameRecord& record) {
    int firstMover = White;
    std::vector<std::string> lines[SideCount];
    bool blackFirst = false;
    positionTokens(record.position, lines, blackFirst);
    // Same rule as in setUpText. The marker itself is not written with the pieces; the header's
    // "moves first" carries it instead.
    firstMover = blackFirst ? Black : record.firstMover;

    std::string text(HeaderStart);
    text += std::to_string(GameRecordVersion);
    text += std::string(": White ") + (record.whiteHuman ? "human" : "computer");
    text += std::string(", Black ") + (record.blackHuman ? "human" : "computer");
    text += ", level " + std::to_string(record.level);
    text += ", special pawn limit " + std::to_string(record.specialPawnLimit);
    text += std::string(", ") + sideName(firstMover) + " moves first\n";
    for (int side = White; side <= Black; ++side) {
        text += std::string(sideName(side)) + ":";
        for (const std::string& token : lines[side]) text += " " + token;
        text += '\n';
    }

    const std::size_t count = record.moves.size();
    // One slot is set aside for White's missing first move. With Black starting and three moves,
    // slots 0 to 3 give "1. ..." with move 0, then "2." with moves 1 and 2. Without moves no slot
    // is set aside, so no line with "..." alone is written.
    const std::size_t skipped = firstMover == Black && count > 0 ? 1 : 0;
    for (std::size_t slot = 0; slot < count + skipped; slot += 2) {
        text += std::to_string(slot / 2 + 1) + ". ";
        text += slot < skipped ? std::string(NoWhiteMove) : moveText(record.moves[slot - skipped]);
        // An odd number of slots leaves the last line with White's move only.
        if (slot + 1 < count + skipped)
            text += std::string(MoveSeparator) + moveText(record.moves[slot + 1 - skipped]);
        text += '\n';
    }
    text += std::string(ResultStart) + resultWords(record.result) + "\n";
    return text;
}

std::optional<RecordError> readGameRecord(const std::string& text, GameRecord& record) {
    const std::vector<std::string_view> lines = recordLines(text);
    const int lineCount = static_cast<int>(lines.size());
    // Everything is read into a local record, so the caller's record stays as it was when any line
    // is refused.
    GameRecord read;
    if (lineCount == 0) return RecordError{1, "the record is empty"};
    if (auto error = readHeader(lines[0], read)) return error;

    std::vector<std::string> tokens[SideCount];
    for (int side = White; side <= Black; ++side) {
        const int number = side == White ? 2 : 3;
        if (lineCount < number)
            return RecordError{number, "the record ends before the line of " +
                                           std::string(sideName(side)) + "'s pieces"};
        if (auto error = readPositionLine(lines[number - 1], side, tokens[side])) return error;
    }
    read.position = joined(tokens[White]) + "\n" + joined(tokens[Black]);
    if (auto reason = validatePositionText(read.position, read.firstMover)) {
        const bool black = reason->find("Black's line") != std::string::npos;
        return RecordError{black ? 3 : 2, *reason};
    }

    int number = FirstMoveLine;
    // Starts at 2 so that the first move line is not taken for the successor of an incomplete one.
    int halves = 2; // of the move line before
    // Testing for "Result" alone, without the colon, sends a misspelt result line to the result
    // error below instead of reporting it as a bad move line.
    for (; number <= lineCount && !lines[number - 1].starts_with("Result"); ++number) {
        // Only the last move line may lack Black's move. This shows when another move line
        // follows, so the error belongs to the line before.
        if (halves == 1) return RecordError{number - 1, "Black's move is missing"};
        const int moveNumber = number - FirstMoveLine + 1;
        const bool blackStarts = moveNumber == 1 && read.firstMover == Black;
        if (auto error = readMoveLine(lines[number - 1], number, moveNumber, blackStarts,
                                      read.moves, halves))
            return error;
        if (static_cast<int>(read.moves.size()) > MoveLimit)
            return RecordError{number, "more than " + std::to_string(MoveLimit) + " moves"};
    }
    if (number > lineCount) return RecordError{number, "the record ends without a result line"};

    std::string_view rest = lines[number - 1];
    bool known = false;
    if (take(rest, ResultStart)) {
        for (const ResultName& name : ResultNames) {
            if (rest == name.words) {
                read.result = name.result;
                known = true;
            }
        }
    }
    if (!known)
        return RecordError{number,
                           "the result line must be \"Result: \" and one of \"unfinished\", "
                           "\"White wins by checkmate\", \"Black wins by checkmate\" or "
                           "a draw; not " +
                               quotedForError(lines[number - 1])};
    // Blank lines count as text here, because recordLines keeps them.
    if (number < lineCount) return RecordError{number + 1, "text after the result line"};
    record = std::move(read);
    return std::nullopt;
}

std::optional<RecordError> Game::replayGameRecord(const GameRecord& record,
                                                  ReplayOutcome* outcome) {
    int firstMover = White;
    const std::string text = setUpText(record, firstMover);
    // Checked before anything in the game is changed, so a bad position leaves the current game
    // alone. Every refusal after the set-up leaves the replayed position in place.
    if (auto reason = validatePositionText(text, firstMover)) {
        const bool black = reason->find("Black's line") != std::string::npos;
        return RecordError{black ? 3 : 2, *reason};
    }

    const PacingPause pause(demonstrationPacing);
    // The position, pawn limit, side to move and players must all be in place before setUpGame
    // runs.
    std::snprintf(pendingPositionText, PendingPositionCapacity, "%s", text.c_str());
    specialMoveLimit = static_cast<std::uint8_t>(record.specialPawnLimit);
    sideToMove = static_cast<std::uint8_t>(firstMover);
    whiteIsHuman = record.whiteHuman ? 1 : 0;
    blackIsHuman = record.blackHuman ? 1 : 0;
    checkingSquare = NoSquare;
    previousCheckingSquare = NoSquare;
    // The moves of a game about to be opened wait for that game's set-up, not this one's.
    std::vector<RecordedMove> aside;
    {
        std::lock_guard lock(pendingMovesMutex);
        aside.swap(pendingMoves);
    }
    const int setUp = setUpGame();
    {
        // Put back before the result of the set-up is looked at, so that the waiting moves survive
        // a failed set-up too. The mutex is not held during setUpGame, because any path in there
        // that locks it would block.
        std::lock_guard lock(pendingMovesMutex);
        pendingMoves.swap(aside);
    }
    if (setUp != 0) return RecordError{2, "there is not enough memory to set the game up"};

    std::string reason;
    const std::size_t played = playRecordMoves(record.moves, reason);
    if (played < record.moves.size())
        return RecordError{moveLine(firstMover, static_cast<int>(played)), reason};

    // playRecordMoves judges before each move, not after the last one, so the final position still
    // has to be judged.
    const RecordResult actual = judgePosition();
    if (!resultFits(record, record.result, actual)) {
        const int line = resultLine(firstMover, static_cast<int>(record.moves.size()));
        if (record.result == RecordResult::Repetition)
            return RecordError{line, "only a game between two computers ends in a draw by "
                                     "repetition"};
        return RecordError{line, "the moves end in \"" + std::string(resultWords(actual)) +
                                     "\", not \"" + resultWords(record.result) + "\""};
    }
    refreshDisplaySnapshot();
    if (outcome != nullptr) {
        {
            // The lock covers just the copy of the shared text.
            std::lock_guard lock(displayMutex);
            outcome->positionText = currentPositionText;
        }
        char status[TurnStatusCapacity];
        formatTurnStatus(status);
        // sideToMove is now the side that would move next, which is the one a stalemate text must
        // name. If the result has no text of its own, the turn status is shown.
        const char* ended = resultStatusText(record.result, sideToMove);
        outcome->statusLine = ended[0] != '\0' ? ended : status;
    }
    return std::nullopt;
}

std::optional<RecordError> Game::loadGameRecord(const std::string& text, GameRecord& record,
                                                ReplayOutcome* outcome) {
    // `record` is assigned only when both stages succeed. The game itself may already have changed
    // by then, as the replay runs on the live position.
    GameRecord read;
    if (auto error = readGameRecord(text, read)) return error;
    if (auto error = replayGameRecord(read, outcome)) return error;
    record = std::move(read);
    return std::nullopt;
}

// Replaces whatever is still waiting instead of adding to it; an empty list cancels it.
void Game::setPendingRecordMoves(const std::vector<RecordedMove>& moves) {
    std::lock_guard lock(pendingMovesMutex);
    pendingMoves = moves;
}

void Game::playPendingRecordMoves() {
    std::vector<RecordedMove> moves;
    {
        std::lock_guard lock(pendingMovesMutex);
        // Swapping empties the shared list, so the moves are played once only, and the lock is
        // free again while they are played.
        moves.swap(pendingMoves);
    }
    if (moves.empty()) return;
    std::string reason;
    const std::size_t played = playRecordMoves(moves, reason);
    // There is no caller to report to, so a refusal is only logged; the moves before it stay on
    // the board.
    if (played < moves.size()) debugPrintf("%s %s \n", "record move refused:", reason.c_str());
}

GameRecord Game::recordOfCurrentGame() {
    GameRecord record;
    record.whiteHuman = whiteIsHuman != 0;
    record.blackHuman = blackIsHuman != 0;
    record.level = searchLimits.playLevel;
    record.specialPawnLimit = specialMoveLimit;
    record.firstMover = historyFirstSide;
    {
        std::lock_guard lock(displayMutex);
        // The moves below count from the start of the game, so the record needs the start position
        // and not the current one.
        record.position = startPositionText;
    }
    for (int k = 0; k < historyCount; ++k) {
        int from = 0, to = 0;
        historySquares(k, from, to);
        record.moves.push_back({static_cast<Square>(from), static_cast<Square>(to)});
    }
    // The result is derived from the status text on show, so it is "unfinished" unless that text
    // is one of the known endings.
    record.result = resultOfStatusText(currentStatusText());
    return record;
}

} // namespace trivane
