// Whatever the game window shows, the counter keeps a sound tally: degenerate pictures, noise,
// and random mixtures of real table states and garbage, run on the clock.
#include <gtest/gtest.h>

#include <random>

#include "deal_checks.h"
#include "deal_script.h"

namespace ddz::testing {
namespace {

// Checks the tally's invariants after every tick of either timer.
class CheckedRig : public TrackerRig {
 public:
  CheckedRig() {
    clock.Add(check_timer_, [this] { Check(); });
  }
  void Check() {
    const std::string broken = BrokenInvariants(model());
    if (!broken.empty()) failures.push_back(std::to_string(clock.Now()) + " ms: " + broken);
  }
  std::vector<std::string> failures;

  // Counts shown for the opponents, as the board was told them.
  std::vector<int> ShownCounts() const {
    std::vector<int> counts;
    for (const std::string& c : display.Matching("ShowSeatCount(")) {
      counts.push_back(std::stoi(c.substr(c.find(',') + 1)));
    }
    return counts;
  }

 private:
  Timer check_timer_{10, true};
};

TEST(BadPictures, DegeneratePicturesAreReadAsNothing) {
  std::mt19937 rng(7);
  std::vector<Picture> pictures = {
      Picture(1, 1, platform::kBlack),     Picture(1, 1, platform::kWhite),
      Picture(800, 600, platform::kBlack), Picture(800, 600, platform::kWhite),
      Picture(300, 200, kTableColour),     Picture()};
  Picture noise(800, 600);
  for (auto& byte : noise.bytes()) byte = static_cast<std::uint8_t>(rng());
  pictures.push_back(noise);
  for (const Picture& p : pictures) {
    CheckedRig rig;
    rig.Show(p, 2000);
    EXPECT_FALSE(rig.model().TableSeen()) << p.width() << "x" << p.height();
    EXPECT_FALSE(rig.tracker.EmitTimer().enabled);
    EXPECT_TRUE(rig.failures.empty()) << rig.failures.front();
  }
}

TEST(BadPictures, PlayOnBlackWhiteAndTinyPicturesFindsNothing) {
  for (const Picture& p : {Picture(1, 1, platform::kBlack), Picture(800, 600, platform::kBlack),
                           Picture(800, 600, platform::kWhite), Picture(200, 215, kTableColour)}) {
    CheckedRig rig;
    DealScript d;
    d.face_up = 1;
    d.base = {2, 3, 4};
    d.landlord = 1;
    for (CardCode c = 5; c < 22; ++c) d.own_hand.push_back(c);
    PlayStart(rig, d);
    ASSERT_TRUE(rig.tracker.EmitTimer().enabled);
    rig.Show(p, 1000);
    EXPECT_EQ(rig.model().LogCount, 0);
    EXPECT_TRUE(rig.resets.empty());
    EXPECT_TRUE(rig.failures.empty()) << rig.failures.front();
  }
}

// Random pictures: real start states, plays of random cards on random seats, pass marks, end
// screens, noise and plain colours, each for a random while.
Picture RandomPicture(std::mt19937& rng, const std::vector<Picture>& start_states) {
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  switch (pick(8)) {
    case 0:
    case 1:
      return start_states[static_cast<std::size_t>(pick(static_cast<int>(start_states.size())))];
    case 2:
    case 3: {
      TablePicture t(1200, 600);
      std::vector<CardCode> cards(static_cast<std::size_t>(1 + pick(24)));
      for (CardCode& c : cards) c = static_cast<CardCode>(1 + pick(54));
      if (pick(4) == 0) cards.insert(cards.begin(), {54, 53});
      t.Play(pick(3), cards);
      return t.picture();
    }
    case 4: {
      TablePicture t;
      t.PassMark(pick(3));
      if (pick(5) == 0) t.GameEnd();
      return t.picture();
    }
    case 5: {
      Picture noise(800 + pick(200), 600);
      for (auto& byte : noise.bytes()) byte = static_cast<std::uint8_t>(rng());
      return noise;
    }
    case 6: {
      // A real state with random blotches over it.
      Picture p =
          start_states[static_cast<std::size_t>(pick(static_cast<int>(start_states.size())))];
      for (int k = 0; k < 20; ++k) {
        const int x = pick(800);
        const int y = pick(600);
        p.Fill({x, y, x + pick(60), y + pick(60)},
               {static_cast<std::uint8_t>(rng()), static_cast<std::uint8_t>(rng()),
                static_cast<std::uint8_t>(rng())});
      }
      return p;
    }
    default:
      return Picture(1 + pick(900), 1 + pick(700),
                     Bgr{static_cast<std::uint8_t>(pick(2) * 255), static_cast<std::uint8_t>(rng()),
                         static_cast<std::uint8_t>(pick(2) * 255)});
  }
}

TEST(BadPictures, RandomPicturesKeepTheTallySound) {
  for (unsigned seed : {1U, 2U, 3U}) {
    std::mt19937 rng(seed);
    CheckedRig rig;
    DealScript d;
    d.face_up = 30;
    d.base = {12, 54, 20};
    d.landlord = static_cast<int>(seed % 3);
    for (CardCode c = 1; c < (d.landlord == 0 ? 21 : 18); ++c) d.own_hand.push_back(c);
    d.first_turn = 1;
    const std::vector<Picture> states = StartPictures(d);
    for (int step = 0; step < 400; ++step) {
      rig.Show(RandomPicture(rng, states), 20 + static_cast<int>(rng() % 300));
    }
    EXPECT_TRUE(rig.failures.empty()) << "seed " << seed << ": " << rig.failures.front();
    for (int shown : rig.ShownCounts()) {
      EXPECT_GE(shown, 0);
      EXPECT_LE(shown, 20);
    }
    EXPECT_FALSE(rig.backend.capturing());
    int logged = 0;
    for (const ResetSnapshot& r : rig.resets) logged += r.model.LogCount;
    // The mixture must reach the play loop, or it tests nothing of it.
    EXPECT_GT(logged, 0) << "seed " << seed;
  }
}

}  // namespace
}  // namespace ddz::testing
