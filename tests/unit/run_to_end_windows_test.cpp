// The Windows build's way of running other programs from tests: what a program wrote and how it
// ended come back whole, its arguments arrive as given, and a program that does not end is
// stopped at the deadline. cmd.exe stands in for any program.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "run_to_end.h"

namespace ddz::testing {
namespace {

using std::chrono::milliseconds;

TEST(RunToEnd, CatchesBothStreamsTheStatusAndWholeArguments) {
  struct Case {
    std::vector<std::string> argv;
    std::optional<int> status;
    std::string out, err;
  };
  const Case cases[] = {
      {{"cmd.exe", "/c", "echo out& echo err 1>&2& exit /b 3"}, 3, "out\r\n", "err \r\n"},
      // An argument with blanks reaches the program as one, quoted.
      {{"cmd.exe", "/c", "echo", "two words"}, 0, "\"two words\"\r\n", ""},
  };
  for (const Case& c : cases) {
    const Finished run = RunToEnd(c.argv);
    EXPECT_EQ(run.status, c.status) << c.argv.back();
    EXPECT_EQ(run.out, c.out) << c.argv.back();
    EXPECT_EQ(run.err, c.err) << c.argv.back();
  }
}

TEST(RunToEnd, AProgramThatDoesNotEndIsStoppedAtTheDeadline) {
  const Finished run =
      RunToEnd({"cmd.exe", "/c", "for /l %i in (1,0,2) do @rem"}, milliseconds(500));
  EXPECT_EQ(run.status, std::nullopt);
}

TEST(RunToEnd, AProgramThatCannotStartHasNoStatus) {
  EXPECT_EQ(RunToEnd({"Z:\\nonexistent\\program.exe"}).status, std::nullopt);
  EXPECT_EQ(RunToEnd({}).status, std::nullopt);
}

}  // namespace
}  // namespace ddz::testing
