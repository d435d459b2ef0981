// What may follow what in a round: the same kind and length higher, a bomb over anything but a
// higher bomb or the rocket, the rocket over everything.
#include <gtest/gtest.h>

#include "guard/combination.h"
#include "ranks.h"

namespace ddz::testing {
namespace {

struct BeatsCase {
  const char* play;
  const char* table;
  bool beats;
};

TEST(BeatsTest, TableOfCases) {
  const BeatsCase cases[] = {
      {"4", "3", true},
      {"3", "4", false},
      {"3", "3", false},  // equal is not higher
      {"R", "B", true},   // the big joker over the small
      {"2", "A", true},   // the 2 over the ace
      {"B", "2", true},
      {"44", "3", false},  // another kind
      {"44", "33", true},
      {"444", "333", true},
      {"4443", "3335", true},  // the triple decides, not the single
      {"3335", "4443", false},
      {"44455", "3336", false},  // with a pair against with a single
      {"45678", "34567", true},
      {"456789", "34567", false},  // another length
      {"34567", "456789", false},
      {"445566", "334455", true},
      {"44556677", "334455", false},
      {"444555", "333444", true},
      {"44455567", "33344456", true},
      {"4445556677", "3334445566", true},
      {"444456", "333378", true},
      {"44445566", "33337788", true},
      {"3333", "2", true},  // a bomb over any play but a bomb or the rocket
      {"3333", "3456789TJQKA", true},
      {"3333", "333444555666", true},
      {"4444", "3333", true},
      {"3333", "4444", false},
      {"2222", "AAAA", true},
      {"BR", "2222", true},  // the rocket over everything
      {"BR", "3", true},
      {"2222", "BR", false},  // nothing over the rocket
      {"3", "BR", false},
      {"333344", "2222", false},  // four with two is no bomb
      {"2222", "AAAA33", true},
  };
  for (const BeatsCase& c : cases) {
    const auto play = guard::Classify(Ranks(c.play));
    const auto table = guard::Classify(Ranks(c.table));
    ASSERT_TRUE(play && table) << c.play << " over " << c.table;
    EXPECT_EQ(guard::Beats(*play, *table), c.beats) << c.play << " over " << c.table;
  }
}

}  // namespace
}  // namespace ddz::testing
