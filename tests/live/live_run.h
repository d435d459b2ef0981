// What the live tests share: ddz-track --live and the stand-in started side by side in a folder
// of the test's own, ddz-track's report read back, and the check against the stand-in's truth.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "child_process.h"

namespace ddz::testing {

std::string Env(const char* name, const char* fallback);
nlohmann::json ReadJson(const std::filesystem::path& path);

// A folder under the build's test folder, emptied.
std::filesystem::path FreshDir(const std::string& name);

// ddz-track --live --json --deals N with its report in dir/tracked.json.
std::unique_ptr<ChildProcess> StartTracking(const std::filesystem::path& dir, int deals,
                                            const std::vector<std::string>& more_args = {});

// The stand-in with its truth in dir/<truth_name>, on X even in a Wayland session: it stands for
// a game client that is an X program.
std::unique_ptr<ChildProcess> StartTable(const std::filesystem::path& dir, const std::string& seed,
                                         int deals, const std::string& speed,
                                         const std::string& truth_name = "truth.json",
                                         const std::vector<std::string>& more_args = {});

// Waits for ddz-track to end by itself; one still running at `limit` is stopped with SIGINT,
// which makes it write what it followed (a deal still open ends as input_end). True when it
// ended by itself with status 0.
bool FinishTracking(ChildProcess& track, std::chrono::milliseconds limit);

// The deals followed, less their times, are the truth's; a warning is a false alarm, since the
// truth knows of no misread.
void ExpectAsTruthSays(nlohmann::json followed, const nlohmann::json& truth,
                       const std::string& what);

// A deal as the truth has it: the deal followed without its times and warnings.
nlohmann::json WithoutTimesAndWarnings(nlohmann::json deal);

}  // namespace ddz::testing
