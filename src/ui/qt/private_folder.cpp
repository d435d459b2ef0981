#include "ui/qt/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ddz::ui {

std::optional<std::string> PrivateFolderProblem(const std::string& path) {
  // Opened without following a link, then looked at through what was opened: the folder checked
  // is the one a later lookup of the name finds, with no moment between for a swap.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return "it is a link";
    if (error == ENOTDIR) return "it is not a folder";
    return std::strerror(error);
  }
  struct stat st {};
  const bool seen = ::fstat(fd, &st) == 0;
  const int error = errno;
  ::close(fd);
  if (!seen) return std::strerror(error);
  if (st.st_uid != ::geteuid()) return "it belongs to user id " + std::to_string(st.st_uid);
  if ((st.st_mode & 0777) != 0700) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return std::string("its mode is ") + mode + ", not 0700";
  }
  return std::nullopt;
}

std::optional<std::string> MakePrivateFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) == 0) {
    ::chmod(path.c_str(), 0700);  // whatever the umask took away of the owner's own rights
  } else if (errno != EEXIST) {
    return std::strerror(errno);
  }
  return PrivateFolderProblem(path);
}

}  // namespace ddz::ui
