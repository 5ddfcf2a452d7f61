#include "search/exchange.h"
#include "search/search.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/legality.h"
#include "search/records.h"
#include "search/targetbits.h"

namespace trivane {
namespace {

static_assert(PiecesPerSide == 16, "the attacking marks of a side fit one 16-bit mask");

// Bit k is set when mark k of the sixteen has one of the AttackBits. One mask for all sixteen
// keeps the scan to a single loop, whose end the processor mispredicts once.
unsigned attackingMarks(const std::uint8_t* marks) {
#if defined(__SSE2__)
    const __m128i all = _mm_loadu_si128(reinterpret_cast<const __m128i*>(marks));
    const __m128i none =
        _mm_cmpeq_epi8(_mm_and_si128(all, _mm_set1_epi8(AttackBits)), _mm_setzero_si128());
    return ~static_cast<unsigned>(_mm_movemask_epi8(none)) & 0xFFFFu;
#else
    unsigned bits = 0;
    for (int k = 0; k < PiecesPerSide; ++k)
        if (marks[k] & AttackBits) bits |= 1u << k;
    return bits;
#endif
}

// Sorts entries by a key, keeping equal keys in their order (no allocation, repeatable).
template <typename Key>
void stableSortBy(AttackerEntry* entries, int n, Key key) {
    for (int i = 1; i < n; ++i) {
        AttackerEntry moving = entries[i];
        int j = i;
        while (j > 0 && key(moving) < key(entries[j - 1])) {
            entries[j] = entries[j - 1];
            --j;
        }
        entries[j] = moving;
    }
}

// Order 1: entries without a threat first, then ascending by value + threat.
void sortOrderOne(AttackerEntry* entries, int n) {
    stableSortBy(entries, n, [](const AttackerEntry& e) {
        return static_cast<std::int64_t>(e.threat != 0) * (1LL << 32) + e.value + e.threat;
    });
}

// Order 2: ascending by value + threat.
void sortOrderTwo(AttackerEntry* entries, int n) {
    stableSortBy(entries, n, [](const AttackerEntry& e) {
        return static_cast<std::int64_t>(e.value) + e.threat;
    });
}

void sortByOrder(int order, AttackerEntry* entries, int n) {
    // Most lists hold one entry or none, and they are in order already.
    if (n < 2) return;
    if (order == 1)
        sortOrderOne(entries, n);
    else
        sortOrderTwo(entries, n);
}

} // namespace

PieceRecord* Search::pieceOfSideAt(int side, int s) {
    // The occupant fields agree with the square fields of the pieces on the board, except for
    // the piece ExchangeGain has moved.
    const MovedForExchange& moved = movedForExchange;
    if (moved.piece && moved.piece->side == side) {
        if (s == moved.to) return moved.piece;
        if (s == moved.from) return nullptr;
    }
    const SquareEntry& entry = squareTable[s];
    if (entry.occupantSide != side || entry.occupantIndex >= PiecesPerSide) return nullptr;
    return &pieceTable[side][entry.occupantIndex];
}

int Search::ExchangeGain(int side, int T, PieceRecord& A, int ply, std::uint8_t* cheap,
                         PieceRecord* victim, bool threatScan) {
    const int other = side ^ 1;
    // 1. The victim: the given piece or the opposing piece on T; none gains nothing.
    PieceRecord* V = victim;
    if (!V) {
        const SquareEntry& entry = squareTable[T];
        if (entry.occupantSide != other || entry.occupantIndex >= PiecesPerSide) {
            if (cheap) *cheap = 0;
            return 0;
        }
        V = &pieceTable[other][entry.occupantIndex];
    }
    const int d = V->value - A.value;
    if (cheap) *cheap = d > CheapCaptureMargin;
    // 2. Taking the king wins the game.
    if (V->value == KingValue) return KingCaptureGain;
    // 3. Only the square field moves; A's marks still count it among T's attackers.
    const Square savedSquare = A.square;
    A.square = static_cast<Square>(T);
    movedForExchange = {&A, savedSquare, T};
    // 4. The victim's defenders.
    AttackerEntry D[AttackerCapacity];
    AttackerEntry L[AttackerCapacity];
    bool hasThreat = false;
    const int nD = AttackerList(other, T, ply, V, D, hasThreat, threatScan);
    // 5. Undefended: the victim, unless a remembered refutation hangs over the capturer.
    if (nD == 0) {
        std::uint8_t full = 0;
        if (RefutationThreat(A, ply, T, full, threatScan) == 0) {
            A.square = savedSquare;
            movedForExchange = {};
            return V->value;
        }
        hasThreat = true;
    }
    // 6. The capturer's side's attackers, the capturer among them.
    bool attackerThreat = false;
    const int nL = AttackerList(side, T, ply, nullptr, L, attackerThreat, threatScan);
    hasThreat = hasThreat || attackerThreat;
    // 7. A plain trade unless threats or a second attacker call for the exchange in full.
    A.square = savedSquare;
    movedForExchange = {};
    if (!hasThreat && nL < 2) return d;
    return SwapOff(*V, A, L, nL, D, nD);
}

int Search::AttackerList(int s, int T, int ply, const PieceRecord* excluded, AttackerEntry* list,
                         bool& hasThreat, bool threatScan) {
    int n = 0;
    // One bit per attacking mark of the sixteen; the attacking ones are few, so only they are
    // visited, in index order. Slots past a side's last piece never carry marks.
    for (unsigned attacking = attackingMarks(squareTable[T].marks[s]); attacking != 0;
         attacking &= attacking - 1) {
        const int index = std::countr_zero(attacking);
        PieceRecord& piece = pieceTable[s][index];
        if (piece.value == 0) return n;
        if (&piece == excluded) continue;
        AttackerEntry& entry = list[n++];
        entry.value = piece.value;
        entry.full = 0;
        entry.threat = RefutationThreat(piece, ply, T, entry.full, threatScan);
        entry.piece = &piece;
        if (entry.threat != 0) hasThreat = true;
    }
    return n;
}

int Search::RefutationThreat(const PieceRecord& P, int ply, int T, std::uint8_t& full,
                             bool threatScan) {
    full = 0;
    // 1. Replies are remembered from ply 2 on, in two bands of plies.
    if (ply < 2) return 0;
    const int band = std::min((ply - 2) / 2, 1);
    // 2. The reply against this square, in the band of the ply or else the first band.
    int r = ReplyGain(P.replyTable[T + 64 * band], P, full, threatScan);
    if (r == 0 && band == 1) r = ReplyGain(P.replyTable[T], P, full, threatScan);
    return r;
}

int Search::ReplyGain(std::uint32_t code, const PieceRecord& P, std::uint8_t& full,
                      bool threatScan) {
    full = 0;
    // 1. No reply remembered.
    if (code == EmptyReply) return 0;
    const int to = replyTo(code);
    // 2. The replier must still stand where it replied from and hit one of P's pieces.
    const int replier = replyPiece(code);
    if (replier >= PiecesPerSide) return 0;
    const PieceRecord& R = pieceTable[P.side ^ 1][replier];
    if (R.value == 0 || R.offBoard || R.square != replyFrom(code)) return 0;
    const PieceRecord* hit = pieceOfSideAt(P.side, to);
    if (!hit) return 0;
    // 3. In the threat scan the reply's square must still be one of P's moves.
    if (threatScan && !hasMoveTo(P, to)) return 0;
    // 4. The piece hit, less the replier when it can be taken back.
    int w = hit->value;
    full = 1;
    if (isSquareSafe(R.side, to)) return w;
    w -= R.value;
    if (w < 0) {
        full = 0;
        return 0;
    }
    full = 0;
    return w;
}

int SwapOff(const PieceRecord& V, const PieceRecord& A, AttackerEntry* L, int nL, AttackerEntry* D,
            int nD) {
    // 1. A captures first.
    if (nL > 1) {
        for (int k = 0; k < nL; ++k) {
            if (L[k].piece == &A) {
                std::swap(L[0], L[k]);
                break;
            }
        }
    }
    // 2, 3. Each order of the attackers behind A against both orders of the defenders; an
    // order that gains against both gives the value.
    for (int o = 1; o <= 2; ++o) {
        if (o == 2 && nL <= 2) break;
        sortByOrder(o, L + 1, nL - 1);
        int g = 0;
        bool allPositive = true;
        for (int e = 1; e <= 2; ++e) {
            if (e == 2 && nD <= 1) break;
            sortByOrder(e, D, nD);
            g = SwapValue(L, nL, D, nD, V.value);
            if (g <= 0) {
                allPositive = false;
                break;
            }
        }
        if (allPositive) return g;
    }
    // 4. Some order of the exchange gains nothing.
    return 0;
}

int SwapValue(const AttackerEntry* L, int nL, const AttackerEntry* D, int nD, int v) {
    // 1. The capture starts with the victim's value at stake.
    AttackerEntry cur{v, 0, nullptr, 0};
    int g = 0;
    int hi = 0, hiAt = -1;
    int lo = 32767, loAt = 0;
    const int n = std::max(nL, nD);
    int nextL = 0, nextD = 0;
    // 2. The captures in turn, each side taking the last capturer.
    for (int i = 0; i < n; ++i) {
        // 1. The capturer takes cur.
        int e = g;
        if (cur.threat != 0) {
            if (cur.full) {
                e = g + cur.threat;
                if (hi < e) {
                    hi = e;
                    hiAt = i - 1;
                }
            } else {
                g += cur.threat;
            }
        }
        g += cur.value;
        if (nextL < nL) cur = L[nextL];
        ++nextL;
        e = std::max(e, g);
        if (lo > e) {
            lo = e;
            loAt = i;
        }
        // 2. No defender left: the exchange ends here.
        if (nextD >= nD) {
            g -= cur.threat;
            if (lo > g) {
                lo = g;
                loAt = i;
            }
            break;
        }
        // 3. The defender takes cur.
        e = g;
        if (cur.threat != 0) {
            if (cur.full) {
                e = g - cur.threat;
                if (lo > e) {
                    lo = e;
                    loAt = i;
                }
            } else {
                g -= cur.threat;
            }
        }
        g -= cur.value;
        cur = D[nextD++];
        e = std::min(e, g);
        if (hi < e) {
            hi = g;
            hiAt = i;
        }
        // 4. No attacker left: the exchange ends here.
        if (nextL >= nL) {
            g += cur.threat;
            if (hi < g) {
                hi = g;
                hiAt = i;
            }
            break;
        }
    }
    // 3. The side that could stop first settles the value.
    return loAt > hiAt && nD != 0 ? hi : lo;
}

} // namespace trivane
