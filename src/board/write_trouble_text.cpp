/*
 * Builds the hover text for files that cannot be written: a heading, then for each trouble a line
 * naming the file and the cause, with the path indented below it when there is one. No troubles
 * give an empty string, without the heading.
 */
#include "board/write_trouble_text.h"

namespace ddz::board {
namespace {

using diagnostics::KeptFile;

const char* FileWords(KeptFile file) {
  switch (file) {
    case KeptFile::kJournal:
      return "牌局记录（写不进的牌局不进战绩）";
    case KeptFile::kLog:
      return "日志（改写到标准错误输出）";
    case KeptFile::kSettings:
      return "窗口位置";
    case KeptFile::kPreferences:
      return "窗口设置";
    case KeptFile::kRecording:
      return "录像（--record，已停止）";
  }
  // Reached only by a value with no case above.
  return "文件";
}

std::string CauseWords(const std::error_code& error) {
  // A zero code means the failure came without a cause, so the general words stand alone.
  if (!error) return "写入出错";
  // The system's own code becomes a portable condition, so one set of comparisons serves both
  // POSIX and Windows codes.
  const std::error_condition c = error.default_error_condition();
  if (c == std::errc::no_space_on_device || c == std::errc::file_too_large) return "磁盘已满";
  if (c == std::errc::read_only_file_system) return "磁盘只读";
  if (c == std::errc::permission_denied || c == std::errc::operation_not_permitted) {
    return "没有写入权限";
  }
  if (c == std::errc::not_a_directory || c == std::errc::file_exists ||
      c == std::errc::is_a_directory) {
    return "路径上有同名的文件或文件夹挡着";
  }
  if (c == std::errc::no_such_file_or_directory) return "文件夹不存在";
  if (c == std::errc::filename_too_long) return "路径太长";
  return "写入出错（" + error.message() + "）";
}

}  // namespace

std::string WriteTroubleText(const std::vector<diagnostics::WriteTrouble>& troubles) {
  if (troubles.empty()) return {};
  std::string text = "这些文件现在写不进去，能写时自动恢复：";
  for (const diagnostics::WriteTrouble& t : troubles) {
    text += "\n" + std::string(FileWords(t.file)) + "：" + CauseWords(t.error);
    if (!t.path.empty()) text += "\n  " + t.path;
  }
  return text;
}

}  // namespace ddz::board
