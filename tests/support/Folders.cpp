/*
 * Joins path literals at compile time, so BUILD_DIR and SOURCE_DIR must be string literal macros.
 */
#include "support/Folders.h"

std::string DataFolder() { return BUILD_DIR "/share/rotorwake"; }

std::string FixturesFolder() { return SOURCE_DIR "/tests/fixtures"; }

std::string ScriptsFolder() { return SOURCE_DIR "/tests/playtest/scripts"; }

std::string BinaryFolder() { return BUILD_DIR "/bin"; }
