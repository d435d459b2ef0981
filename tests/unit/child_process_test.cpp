// The tests' way of running other programs: what a program wrote and how it ended come back
// whole, and a program that does not end is stopped at the deadline.
#include "child_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace ddz::testing {
namespace {

using std::chrono::milliseconds;

TEST(RunToEnd, CatchesBothStreamsAndTheStatus) {
  struct Case {
    const char* script;
    std::optional<int> status;
    std::string out, err;
  };
  const std::string big(200000, 'e');
  const Case cases[] = {
      {"echo out; echo err >&2; exit 3", 3, "out\n", "err\n"},
      {"cat", 0, "", ""},  // standard input is empty, not the test's own
      // More than a pipe holds on the error stream before anything on the output.
      {"head -c 200000 /dev/zero | tr '\\0' e >&2; echo done", 0, "done\n", big},
      {"kill -TERM $$", 128 + SIGTERM, "", ""},
  };
  for (const Case& c : cases) {
    const Finished run = RunToEnd({"/bin/sh", "-c", c.script});
    EXPECT_EQ(run.status, c.status) << c.script;
    EXPECT_EQ(run.out, c.out) << c.script;
    EXPECT_TRUE(run.err == c.err) << c.script << ": " << run.err.size() << " bytes on error";
  }
}

TEST(RunToEnd, AProgramThatDoesNotEndIsStoppedAtTheDeadline) {
  // Its streams closed, it runs on: the end of its output is not taken for its end.
  for (const char* script : {"echo started; exec sleep 30", "exec >&- 2>&-; exec sleep 30"}) {
    const Finished run = RunToEnd({"/bin/sh", "-c", script}, milliseconds(300));
    EXPECT_EQ(run.status, std::nullopt) << script;
  }
}

TEST(RunToEnd, AProgramThatCannotStartHasNoStatus) {
  EXPECT_EQ(RunToEnd({"/nonexistent/program"}).status, std::nullopt);
  EXPECT_EQ(RunToEnd({}).status, std::nullopt);
}

TEST(ChildProcess, WaitsWithADeadlineAndReportsASignal) {
  ChildProcess sleeper({"sleep", "30"}, ChildStreams{});
  ASSERT_TRUE(sleeper.started());
  EXPECT_EQ(sleeper.Wait(milliseconds(0)), std::nullopt);
  sleeper.Signal(SIGTERM);
  EXPECT_EQ(sleeper.Wait(milliseconds(10000)), std::optional<int>(128 + SIGTERM));
  EXPECT_FALSE(sleeper.started());
}

}  // namespace
}  // namespace ddz::testing
