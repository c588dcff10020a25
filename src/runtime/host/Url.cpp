/*
 * Checks the form of addresses and escapes text for them. IsWebUrl builds on HasHost, which looks
 * at characters alone and looks up no name.
 */
#include "runtime/host/Url.h"

#include <algorithm>

#include <fmt/core.h>

namespace rt {
namespace {

constexpr std::string_view SCHEME_END = "://";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Unsigned, since a signed char would count UTF-8 bytes as below the blank.
bool IsBlankOrControl(unsigned char c) { return c <= ' ' || c == '\x7F'; }

}  // namespace

bool HasHost(std::string_view url) {
  const std::size_t schemeEnd = url.find(SCHEME_END);
  if (schemeEnd == 0 || schemeEnd == std::string_view::npos) return false;
  if (!std::all_of(url.begin(), url.begin() + schemeEnd, IsLetter)) return false;
  if (std::any_of(url.begin(), url.end(), IsBlankOrControl)) return false;
  const std::string_view rest = url.substr(schemeEnd + SCHEME_END.size());
  return !rest.empty() && rest.find_first_of("/?#:") != 0;
}

bool IsWebUrl(std::string_view url) {
  return HasHost(url) && (url.starts_with("http://") || url.starts_with("https://"));
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else {
      // Works on single bytes, so "é" in UTF-8 becomes %C3%A9.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace rt
