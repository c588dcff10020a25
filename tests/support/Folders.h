#pragma once

#include <string>

/// The baked content.
std::string DataFolder();
/// YAML that only tests use; it is read as it stands, on top of the baked content.
std::string FixturesFolder();
/// The scripts that play the whole game.
std::string ScriptsFolder();
/// Where the programs are.
std::string BinaryFolder();
