// The files the counter keeps for the player that cannot be written now: which of them fail, where
// and why, from the first failed write until a write of the same file works again. The log says
// so in words; this is what the windows show, so that a full disk or a folder that cannot be
// written is seen where the player looks, not only in a log that may not be written either.
#pragma once

#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace ddz::diagnostics {

enum class KeptFile { kJournal, kLog, kSettings, kPreferences, kRecording };

struct WriteTrouble {
  KeptFile file = KeptFile::kJournal;
  std::string path;       // UTF-8
  std::error_code error;  // as the system gave it; empty when it gave none
  friend bool operator==(const WriteTrouble&, const WriteTrouble&) = default;
};

// Why the system call that just failed did: errno as an error code, EIO when errno says nothing
// (some libraries fail without setting it). Read it before any other call may change errno.
std::error_code LastSystemError();

// A write of `file`, at `path`, failed.
void WriteFailed(KeptFile file, std::string path, std::error_code error);
// A write of `file` worked: it is no trouble any more.
void WriteWorked(KeptFile file);
// Every file now failing, in KeptFile order.
std::vector<WriteTrouble> WriteTroubles();

// Told of every change of the troubles (a file failing that did not, failing otherwise, or
// working again), on the thread that set it: a change reported on another thread is told with
// the next change reported on this one. One listener at a time; an empty one stops the telling.
void OnWriteTroubles(std::function<void()> listener);

}  // namespace ddz::diagnostics
