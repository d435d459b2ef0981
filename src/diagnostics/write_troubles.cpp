/*
 * Keeps one process-wide list of the files whose latest reported write failed, guarded by a mutex.
 * Reports of failure and of success both go through Update, which edits the list under the lock
 * and calls the listener after releasing it. A change made on another thread stays marked until a
 * later report comes in on the listener's thread.
 */
#include "diagnostics/write_troubles.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <thread>

namespace ddz::diagnostics {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<WriteTrouble> troubles;  // in KeptFile order
  std::function<void()> listener;
  std::thread::id listener_thread;
  bool untold = false;  // a change the listener has not been told of
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Applies `change` to the troubles; tells the listener when they changed and this is its thread.
template <typename Change>
void Update(Change change) {
  Registry& r = TheRegistry();
  std::function<void()> tell;
  {
    const std::lock_guard lock(r.mutex);
    if (change(r.troubles)) r.untold = true;
    if (r.untold && r.listener && std::this_thread::get_id() == r.listener_thread) {
      r.untold = false;
      // Copied out so that it runs unlocked: a listener that calls WriteTroubles would otherwise
      // lock the same mutex twice.
      tell = r.listener;
    }
  }
  if (tell) tell();
}

}  // namespace

std::error_code LastSystemError() {
  const int error = errno;
  return {error != 0 ? error : EIO, std::generic_category()};
}

void WriteFailed(KeptFile file, std::string path, std::error_code error) {
  Update([&](std::vector<WriteTrouble>& troubles) {
    const WriteTrouble trouble{file, std::move(path), error};
    // Finds the file's own entry or the place that keeps KeptFile order: with kJournal and
    // kSettings failing, kLog goes between them.
    const auto at = std::find_if(troubles.begin(), troubles.end(),
                                 [file](const WriteTrouble& t) { return t.file >= file; });
    if (at != troubles.end() && at->file == file) {
      // The same failure repeated is no change, so the listener is not called for every retry.
      if (*at == trouble) return false;
      *at = trouble;
    } else {
      troubles.insert(at, trouble);
    }
    return true;
  });
}

void WriteWorked(KeptFile file) {
  Update([file](std::vector<WriteTrouble>& troubles) {
    return std::erase_if(troubles, [file](const WriteTrouble& t) { return t.file == file; }) > 0;
  });
}

std::vector<WriteTrouble> WriteTroubles() {
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  return r.troubles;
}

void OnWriteTroubles(std::function<void()> listener) {
  Registry& r = TheRegistry();
  const std::lock_guard lock(r.mutex);
  r.listener = std::move(listener);
  r.listener_thread = std::this_thread::get_id();
}

}  // namespace ddz::diagnostics
