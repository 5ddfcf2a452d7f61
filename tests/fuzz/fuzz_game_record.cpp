// Fuzzes the reader of game records: any bytes are read without a read or write out of bounds;
// a record it takes is, but for blanks at line ends and CRLF, exactly what the writer writes
// for it; and its replay either refuses it or plays every move.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/position.h"
#include "dialogs/debuglog.h"
#include "game/game.h"
#include "game/gamerecord.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s\n--- record ---\n%s\n--------------\n", what, text.c_str());
    std::abort();
}

// The lines of a text without the blanks and carriage return at their ends, each ended by a
// line feed.
std::string withPlainLineEnds(const std::string& text) {
    std::string plain;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        plain += line + "\n";
        start = end + 1;
    }
    return plain;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The replay's set-up logs nothing, but no fuzzing run may write a file.
    trivane::setDebugLogDirectory("/dev/null/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trivane;
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameRecord record;
    if (readGameRecord(text, record)) return 0;
    const std::string written = writeGameRecord(record);
    if (written != withPlainLineEnds(text)) fail("a record the writer would not write", text);
    GameRecord back;
    if (auto error = readGameRecord(written, back))
        fail(("the written record is refused: " + error->text()).c_str(), written);
    if (!(back == record)) fail("the written record reads back differently", text);
    Game& game = frontEndGame();
    if (!game.replayGameRecord(record, nullptr) &&
        game.historyCount != static_cast<int>(record.moves.size()))
        fail("an accepted replay did not play every move", text);
    return 0;
}
