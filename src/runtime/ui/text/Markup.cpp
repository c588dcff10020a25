/*
 * Splits a tagged string into plain text and a list of colour changes. Parse walks the source
 * once, asks ReadTag at each position for a tag, and after each tag notes the plain text's length
 * with the colour now on top of the stack of open tags. ColorAt later searches those notes by byte
 * offset.
 */
#include "runtime/ui/text/Markup.h"

#include <algorithm>
#include <charconv>

namespace rt {
namespace {

constexpr std::string_view OPENING = "<color=";
constexpr std::string_view CLOSING = "</color>";
constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"white", "#ffffff"}, {"black", "#000000"}, {"red", "#ff0000"}, {"yellow", "#ffff00"}};

/// A name, #rrggbb or #rrggbbaa.
std::optional<Color> ReadColor(std::string_view text) {
  for (const auto& [name, digits] : NAMED_COLORS) {
    if (text == name) text = digits;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means a character that is no hex digit. Eight digits fill 32 bits
  // exactly, so nothing overflows.
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  // Six digits get full opacity: #ff0000 becomes 0xff0000ff, so red and alpha both read 1.
  if (text.size() == 7) rgba = rgba << 8 | 0xff;
  const auto channel = [rgba](int shift) { return (rgba >> shift & 0xff) / 255.0f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void Markup::Parse(std::string_view source) {
  _plain.clear();
  spans.clear();
  openTags.clear();
  while (!source.empty()) {
    const size_t tagLength = ReadTag(source);
    if (tagLength > 0) {
      spans.push_back({static_cast<std::uint32_t>(_plain.size()),
                       openTags.empty() ? std::nullopt : std::optional(openTags.back())});
    } else if (source.front() != '\r') {
      _plain += source.front() == '\t' ? ' ' : source.front();
    }
    source.remove_prefix(std::max<size_t>(tagLength, 1));
  }
}

/// Opens or closes a colour when `rest` begins with a tag. Answers the tag's length, or 0.
size_t Markup::ReadTag(std::string_view rest) {
  // With no tag open, a closing tag stays in the text.
  if (rest.starts_with(CLOSING) && !openTags.empty()) {
    openTags.pop_back();
    return CLOSING.size();
  }
  if (!rest.starts_with(OPENING)) return 0;
  const size_t end = rest.find('>');
  if (end == std::string_view::npos) return 0;
  const std::optional<Color> color = ReadColor(rest.substr(OPENING.size(), end - OPENING.size()));
  if (!color) return 0;
  openTags.push_back(*color);
  return end + 1;
}

// With red noted at 0 and no colour at 2, offset 1 finds red and offset 2 finds none. Of several
// notes at one offset the last wins, and before the first there is no colour.
std::optional<Color> Markup::ColorAt(std::uint32_t offset) const {
  const auto next = std::ranges::upper_bound(spans, offset, {}, &Span::start);
  return next == spans.begin() ? std::nullopt : std::prev(next)->color;
}

}  // namespace rt
