// The help topics and the illustration table: list texts, topic texts, and for every
// illustration its caption, sprites and highlighted squares.
#pragma once

#include "help/illustration.h"
#include "game/translatable.h"

namespace trivane {

// Number of help topics; topic n is illustration n.
inline constexpr int TopicCount = 21;

// The list texts of the topics, in list order.
extern const char* const topicListTexts[TopicCount];

// The text of a topic (0..20); an empty text for other numbers.
const char* topicText(int topic);

// The text the help window shows when it opens, before a topic is chosen.
extern const char* const openingHelpText;

// How slot B's piece of an illustration is chosen.
enum class SubjectPiece : std::uint8_t {
    AsListed,    // the slot's kind as the table lists it
    RookOrQueen, // rook or queen by isRook, plus the slot's mode bits (50..52)
    AlwaysBlack, // as listed, and Black whatever the letter (17)
};

// One row of the illustration table.
struct IllustrationRow {
    int number;          // illustration number
    const char* caption; // nullptr: caption unchanged
    int textTopic;       // topic whose text it shows, -1
    std::array<IllustrationSlot, IllustrationSlotCount> spriteSlots; // A to E
    MarkList marks;                                                  // squares to band
    SubjectPiece subject;                                            // how slot B is chosen
};

// The row of an illustration number, or nullptr for a number without one.
const IllustrationRow* findIllustration(int number);

} // namespace trivane
