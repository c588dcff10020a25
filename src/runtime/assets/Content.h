#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Node.h"

/// The game's data files. A path is relative to the content folder and ignores letter case. Only files
/// found by Mount can be reached, so no path leads outside.
namespace rt::Content {

/// Adds the files below a folder; they hide those of the same path from before.
void Mount(const std::string& folder);
/// Adds a file that lives in memory.
void Add(std::string_view file, std::string bytes);

bool Exists(std::string_view file);
/// None when there is no such file or it cannot be read.
std::optional<std::string> Read(std::string_view file);
/// Where a file lies on disk, for libraries that stream it; empty when it does not.
std::string DiskPath(std::string_view file);
/// The files whose path starts with `prefix`, sorted, in their own spelling.
std::vector<std::string> List(std::string_view prefix = {});

/// The document `path`.yaml with everything that it extends merged in. Throws ContentError.
Node ReadDocument(std::string_view path);

}  // namespace rt::Content
