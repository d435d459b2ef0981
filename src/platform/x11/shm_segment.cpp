/*
 * Makes a System V shared memory segment, maps it here, asks the X server to map it too, and hands
 * back an owner that undoes both. The extension is asked about before any memory is made, so the
 * early refusals have nothing to release. Each failure ends in one warning and a null result.
 */
#include "platform/x11/shm_segment.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "diagnostics/diagnostics.h"
#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {
namespace {

std::unique_ptr<ShmSegment> Without(const std::string& why) {
  diagnostics::Warn(why +
                    ": pixels are read through the X server's replies instead (MIT-SHM "
                    "unused), which costs more time a read");
  return nullptr;
}

}  // namespace

std::unique_ptr<ShmSegment> ShmSegment::Attach(xcb_connection_t* connection, std::size_t bytes) {
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection, &xcb_shm_id);
  if (ext == nullptr || ext->present == 0) return Without("the X server has no MIT-SHM extension");
  if (!GetReply(xcb_shm_query_version_reply, connection, xcb_shm_query_version(connection))) {
    return Without("the X server did not answer for its MIT-SHM version");
  }
  const int shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (shmid < 0) {
    return Without("a shared memory segment of " + std::to_string(bytes) +
                   " bytes could not be made (" + std::strerror(errno) + ")");
  }
  void* address = shmat(shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    // Saved first, since shmctl may overwrite errno before the message is built.
    const int error = errno;
    shmctl(shmid, IPC_RMID, nullptr);
    return Without(std::string("the shared memory segment could not be mapped (") +
                   std::strerror(error) + ")");
  }
  // From here the destructor owns the mapping, so the failure return below needs no shmdt of its
  // own.
  std::unique_ptr<ShmSegment> segment(new ShmSegment());
  segment->connection_ = connection;
  segment->data_ = static_cast<std::uint8_t*>(address);
  segment->size_ = bytes;
  segment->seg_ = xcb_generate_id(connection);
  // The checked form lets a refusal come back here as an answer instead of later as an error
  // event.
  segment->attached_ =
      Succeeded(connection,
                xcb_shm_attach_checked(connection, segment->seg_, static_cast<std::uint32_t>(shmid),
                                       /*read_only=*/0));
  // Both sides hold it now (or the server never will): removal waits for the last detach.
  shmctl(shmid, IPC_RMID, nullptr);
  if (!segment->attached_) {
    return Without(
        "the X server could not attach our shared memory (a display on another "
        "machine, or one in another IPC namespace)");
  }
  return segment;
}

ShmSegment::~ShmSegment() {
  if (attached_ && xcb_connection_has_error(connection_) == 0) {
    // Without the flush the request could stay in xcb's output buffer, with the server still
    // holding the memory.
    xcb_shm_detach(connection_, seg_);
    xcb_flush(connection_);
  }
  if (data_ != nullptr) shmdt(data_);
}

}  // namespace ddz::platform::x11
