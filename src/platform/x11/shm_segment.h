// A block of shared memory the X server can write images into (MIT-SHM), attached for the life
// of the object. The segment is marked for removal as soon as both sides hold it, so that it
// goes away with the process whatever way the process ends.
#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ddz::platform::x11 {

class ShmSegment {
 public:
  // Null when the server offers no MIT-SHM or cannot attach the segment (a remote display).
  static std::unique_ptr<ShmSegment> Attach(xcb_connection_t* connection, std::size_t bytes);
  ~ShmSegment();
  ShmSegment(const ShmSegment&) = delete;
  ShmSegment& operator=(const ShmSegment&) = delete;

  xcb_shm_seg_t id() const { return seg_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  ShmSegment() = default;

  xcb_connection_t* connection_ = nullptr;
  xcb_shm_seg_t seg_ = 0;
  bool attached_ = false;
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace ddz::platform::x11
