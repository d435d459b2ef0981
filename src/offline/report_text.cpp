/*
 * Writes one deal as indented lines of text: the header, the known cards, the numbered turns, what
 * is left and the warnings. Seats index fixed arrays here, so the landlord and every turn's seat
 * must be 0 to 2.
 */
#include "offline/report_text.h"

#include <sstream>

#include "recognition/card_names.h"

namespace ddz {
namespace {

const char* const kSeatNames[] = {"seat 0 (own)", "seat 1 (right)", "seat 2 (left)"};

std::string NameOrNone(CardCode code) {
  return code == kNoCard ? "-" : CardName(code);
}

}  // namespace

std::string DealSummary(const DealReport& r, int number) {
  std::ostringstream out;
  out << "Deal " << number << "  (" << r.start_ms << " ms to " << r.end_ms
      << " ms, ended: " << DealEndName(r.end) << ")\n";
  out << "  landlord: " << (r.landlord ? kSeatNames[*r.landlord] : "not known") << "\n";
  out << "  face-up card: " << NameOrNone(r.face_up) << "   base cards: " << NameOrNone(r.base[0])
      << " " << NameOrNone(r.base[1]) << " " << NameOrNone(r.base[2]) << "\n";
  for (std::size_t n = 0; n < r.turns.size(); ++n) {
    const ReportedTurn& t = r.turns[n];
    // Pads numbers below 10 with a space so that " 9." lines up with "10.".
    out << "  " << (n + 1 < 10 ? " " : "") << n + 1 << ". " << kSeatNames[t.seat] << ": ";
    if (t.pass) {
      out << "pass";
    } else {
      for (std::size_t i = 0; i < t.ranks.size(); ++i)
        out << (i ? " " : "") << RankName(static_cast<CardRank>(t.ranks[i]));
    }
    out << "\n";
  }
  out << "  cards left: own " << r.cards_left[0] << ", right " << r.cards_left[1] << ", left "
      << r.cards_left[2] << "\n";
  out << "  unseen:";
  // Indexed directly by rank, so 18 slots reach rank 17.
  int per_rank[18] = {};
  for (int code : r.unseen) ++per_rank[CardRankOf(static_cast<CardCode>(code))];
  // Runs from the highest rank down and skips ranks with no cards; two unseen cards of one rank
  // print as its name followed by "x2".
  for (int rank = 17; rank >= 3; --rank) {
    if (per_rank[rank] > 0)
      out << " " << RankName(static_cast<CardRank>(rank)) << "x" << per_rank[rank];
  }
  out << (r.unseen.empty() ? " none" : "") << "\n";
  // Turns are listed from 1, so a warning names the turn by its number in the list above.
  for (const guard::Warning& w : r.warnings) {
    out << "  warning (" << guard::CheckName(w.check) << "): ";
    // The index is 0-based: a warning with turn 4 reads "turn 5". A warning for the whole deal
    // names no turn.
    if (w.turn != guard::Warning::kWholeDeal) out << "turn " << w.turn + 1 << ": ";
    out << w.detail << "\n";
  }
  return out.str();
}

}  // namespace ddz
