#pragma once

#include <string_view>

namespace playtest {

class Driver;
class Words;

/// Takes its arguments from the words, and throws Failure when it cannot do what they say.
using Command = void (*)(Driver& driver, Words& words);

/// Throws Failure for an unknown name.
Command FindCommand(std::string_view name);

}  // namespace playtest
