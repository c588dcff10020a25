/*
 * Splits a script into lines, cuts each at its first '#', and has the command that its first word
 * names take its arguments from the words after it.
 */
#include "playtest/Script.h"

#include "playtest/Commands.h"
#include "playtest/Failure.h"
#include "playtest/Words.h"
#include "runtime/host/Strings.h"

namespace playtest {
namespace {

void RunLine(Driver& driver, std::string_view line) {
  Words words(line);
  if (words.empty()) return;
  FindCommand(words.Next("the command"))(driver, words);
  if (!words.empty()) throw Failure("\"{}\" is too much", words.Rest());
}

}  // namespace

void RunScript(Driver& driver, std::string_view script) {
  int number = 0;
  for (const std::string_view line : rt::Split(script, '\n')) {
    // Without a '#', find gives npos and substr keeps the whole line. Blank lines count too.
    const std::string_view command = rt::Trim(line.substr(0, line.find('#')));
    ++number;
    try {
      RunLine(driver, command);
    } catch (const std::exception& fault) {
      throw Failure("line {}: {}: {}", number, command, fault.what());
    }
  }
}

}  // namespace playtest
