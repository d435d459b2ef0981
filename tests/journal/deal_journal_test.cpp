// The counter's journal of deals as they end: each is handed on saying whether the journal holds
// it, so that the record lists only what a restart will read back.
#include "journal/deal_journal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "deal_script.h"
#include "diagnostics/write_troubles.h"
#include "sample_deals.h"
#include "test_dir.h"
#include "tracker_rig.h"

namespace ddz::testing {
namespace {

namespace fs = std::filesystem;

TEST(DealJournal, EachDealIsHandedOnSayingWhetherTheJournalHoldsIt) {
  const fs::path dir = FreshTestDir(DDZ_TEST_TMP);
  std::ofstream(dir / "a-file") << "not a folder";
  struct Case {
    const char* name;
    std::optional<fs::path> folder;
    bool written;
  };
  for (const Case& c : {Case{"writable", dir / "journal", true},
                        Case{"under a file", dir / "a-file" / "journal", false},
                        Case{"none by choice", std::nullopt, true}}) {
    SCOPED_TRACE(c.name);
    TrackerRig rig;
    journal::DealJournal journal(rig.tracker, c.folder);
    std::vector<bool> handed;
    journal.AddKeptListener(
        [&handed](const journal::JournalDeal&, bool written) { handed.push_back(written); });
    PlayScript(rig, FarmerDeal());
    rig.clock.AdvanceTo(rig.clock.Now() + 3000);
    journal.Finish();
    EXPECT_EQ(handed, std::vector<bool>{c.written});
  }
  diagnostics::WriteWorked(diagnostics::KeptFile::kJournal);
}

}  // namespace
}  // namespace ddz::testing
