/*
 * Parses the text once, with `true` and `false` as 1 and 0; text that is no number throws only
 * when a number is asked for.
 */
#include "runtime/assets/Argument.h"

#include <stdexcept>

#include <fmt/core.h>

#include "runtime/host/Strings.h"

namespace rt {

Argument::Argument(std::string_view text) : _text(text), _number(ParseDouble(text)) {
  if (text == "true") _number = 1;
  if (text == "false") _number = 0;
}

double Argument::number() const {
  if (!_number)
    throw std::invalid_argument(fmt::format("expected a number as the argument, not \"{}\"", _text));
  return *_number;
}

}  // namespace rt
