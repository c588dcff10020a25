#pragma once

#include <map>
#include <string>

namespace bake {

/// Where the game looks for the bundle, relative to the baked content.
std::string BundlePath(const std::string& name);

/// Writes an uncompressed zip of the files, given by entry name. Equal files give equal bytes.
void WriteBundle(const std::string& path, const std::map<std::string, std::string>& files);

}  // namespace bake
