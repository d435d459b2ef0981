// A folder only this user can put files in: where the counter's socket may live without another
// user planting one there first.
#pragma once

#include <optional>
#include <string>

namespace ddz::ui {

// Why `path` is not such a folder (missing, a link, no folder, another user's, open to others
// than its owner); nothing when it is one: a folder, not a link, owned by this user, mode 0700.
std::optional<std::string> PrivateFolderProblem(const std::string& path);

// Makes `path` as a private folder when it is missing (its parent must exist), then checks it as
// PrivateFolderProblem does. A folder found there is taken as it is, never changed.
std::optional<std::string> MakePrivateFolder(const std::string& path);

}  // namespace ddz::ui
