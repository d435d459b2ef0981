#include "live_run.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "scoped_env.h"

namespace ddz::testing {

namespace fs = std::filesystem;

// The fallback serves only an unset variable; one set to an empty string comes back empty.
std::string Env(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : fallback;
}

// A missing, empty or half-written file makes parse throw rather than return an empty value.
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

fs::path FreshDir(const std::string& name) {
  const fs::path dir = fs::path(DDZ_TEST_TMP) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::unique_ptr<ChildProcess> StartTracking(const fs::path& dir, int deals,
                                            const std::vector<std::string>& more_args) {
  std::vector<std::string> argv = {DDZ_TRACK_BIN, "--live",  "--json",
                                   "--verbose",   "--deals", std::to_string(deals)};
  argv.insert(argv.end(), more_args.begin(), more_args.end());
  return std::make_unique<ChildProcess>(argv,
                                        ChildStreams{.stdout_path = (dir / "tracked.json").string(),
                                                     .stderr_path = (dir / "track.err").string()});
}

std::unique_ptr<ChildProcess> StartTable(const fs::path& dir, const std::string& seed, int deals,
                                         const std::string& speed, const std::string& truth_name,
                                         const std::vector<std::string>& more_args) {
  // Must stay in scope until the return statement has built the ChildProcess.
  const ScopedEnv on_x("QT_QPA_PLATFORM", "xcb");
  std::vector<std::string> argv = {DDZ_TABLE_BIN,
                                   "--seed",
                                   seed,
                                   "--deals",
                                   std::to_string(deals),
                                   "--speed",
                                   speed,
                                   "--truth",
                                   (dir / truth_name).string()};
  argv.insert(argv.end(), more_args.begin(), more_args.end());
  return std::make_unique<ChildProcess>(
      argv, ChildStreams{.stdout_path = (dir / (truth_name + ".table.out")).string(),
                         .stderr_path = (dir / (truth_name + ".table.err")).string()});
}

bool FinishTracking(ChildProcess& track, std::chrono::milliseconds limit) {
  // An exit with a nonzero status also falls through and yields false, just like a timeout.
  if (track.Wait(limit) == std::optional<int>(0)) return true;
  track.Signal(SIGINT);
  track.Wait(std::chrono::seconds(5));
  return false;
}

nlohmann::json WithoutTimesAndWarnings(nlohmann::json deal) {
  deal.erase("start_ms");
  deal.erase("end_ms");
  deal.erase("warnings");
  return deal;
}

void ExpectAsTruthSays(nlohmann::json followed, const nlohmann::json& truth,
                       const std::string& what) {
  for (auto& deal : followed["deals"]) {
    // Checked before the next line erases the key; a deal lacking it fails too, as null is not an
    // empty array.
    EXPECT_EQ(deal["warnings"], nlohmann::json::array()) << what;
    deal = WithoutTimesAndWarnings(deal);
  }
  // Compares whole documents, so a missing or surplus deal fails as well.
  EXPECT_EQ(followed, truth) << what;
}

}  // namespace ddz::testing
