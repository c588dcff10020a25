/*
 * Converts between bytes and text: Base64, hex, UTF-8 and UTF-16, with digests from OpenSSL.
 * Strings serve as byte buffers throughout. The Unicode functions pass through single characters
 * as char32_t and put U+FFFD in place of whatever is malformed, so they go on to the end of the
 * input, while FromBase64 answers none for bad input.
 */
#include "runtime/assets/Encoding.h"

#include <bit>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace rt {
namespace {

constexpr std::string_view BASE64_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_COUNT = 0x400;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
/// By the length of a UTF-8 sequence: the first character that needs it.
constexpr char32_t FIRST_OF_LENGTH[] = {0, 0, 0x80, 0x800, FIRST_PAIRED};

bool IsHigh(char32_t unit) { return unit >= HIGH_SURROGATES && unit < LOW_SURROGATES; }
bool IsLow(char32_t unit) { return unit >= LOW_SURROGATES && unit < LOW_SURROGATES + SURROGATE_COUNT; }

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* BufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const unsigned char lead = BytesOf(text)[0];
  text.remove_prefix(1);
  // The leading ones of the first byte give the length; a single one marks a byte from the middle
  // of a sequence. For E2 82 AC the length is 3 and the mask 0x0F leaves 2. Six bits from each
  // further byte make that 0x82 and then 0x20AC.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return REPLACEMENT;

  char32_t character = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence is not taken, so it can begin the next character.
    if (text.empty() || std::countl_one(BytesOf(text)[0]) != 1) return REPLACEMENT;
    character = character << 6 | (BytesOf(text)[0] & 0x3FU);
    text.remove_prefix(1);
  }
  // Turns down sequences longer than needed, such as C0 80 for 0, as well as surrogates and values
  // past the last character.
  const bool isSound = character >= FIRST_OF_LENGTH[length] && character <= LAST_CHARACTER &&
                       !IsHigh(character) && !IsLow(character);
  return isSound ? character : REPLACEMENT;
}

void AppendUtf8(std::string& text, char32_t character) {
  int length = 4;
  while (character < FIRST_OF_LENGTH[length]) --length;
  // The cast below keeps the low byte only: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves the
  // lead bits E0.
  const char32_t lengthBits = length == 1 ? 0 : 0xFF00U >> length;
  text += static_cast<char>(lengthBits | character >> (6 * (length - 1)));
  for (int rest = length - 2; rest >= 0; --rest)
    text += static_cast<char>(0x80 | (character >> (6 * rest) & 0x3F));
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  // Has room for the longest digest and is then cut to the real size. The result is raw bytes, 16
  // for MD5 and 20 for SHA-1, not hex.
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  EVP_Digest(bytes.data(), bytes.size(), BufferOf(digest), &size, kind, nullptr);
  digest.resize(size);
  return digest;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Each started group of 3 bytes takes 4 characters, so 5 bytes take 8. The library also writes a
  // closing zero, which falls on the string's own.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(BufferOf(text), BytesOf(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string dense(text);
  std::erase_if(dense, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // The library takes padding anywhere, so the shape is checked here.
  const std::size_t digits = std::min(dense.find_first_not_of(BASE64_ALPHABET), dense.size());
  const std::size_t padding = dense.size() - digits;
  if (dense.size() % 4 != 0 || padding > 2 || dense.find_first_not_of('=', digits) != std::string::npos) {
    return std::nullopt;
  }

  std::string bytes(dense.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(BufferOf(bytes), BytesOf(dense), static_cast<int>(dense.size())) < 0)
    return std::nullopt;
  // The library decodes padding as zero bytes, which are cut off here: "QQ==" yields 3 bytes, and
  // 2 of them go, leaving "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  // A plain char may be signed, so the cast keeps bytes from 0x80 up within two digits.
  for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return text;
}

std::u32string FromUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string ToUtf16Le(std::string_view text) {
  std::string bytes;
  const auto append = [&](char32_t unit) {
    bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
  };
  for (const char32_t character : FromUtf8(text)) {
    if (character < FIRST_PAIRED) {
      append(character);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200 and so gives the units
      // D83D and DE00.
      append(HIGH_SURROGATES + (character - FIRST_PAIRED) / SURROGATE_COUNT);
      append(LOW_SURROGATES + (character - FIRST_PAIRED) % SURROGATE_COUNT);
    }
  }
  return bytes;
}

std::string FromUtf16Le(std::string_view bytes) {
  const std::size_t count = bytes.size() / 2;
  const auto unitAt = [data = BytesOf(bytes)](std::size_t i) {
    return static_cast<char32_t>(data[2 * i] | data[2 * i + 1] << 8);
  };

  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t unit = unitAt(i);
    // Only a high unit with a low one right after it makes a pair, and `++i` then skips the
    // second. A surrogate on its own is replaced.
    if (IsHigh(unit) && i + 1 < count && IsLow(unitAt(i + 1))) {
      AppendUtf8(text,
                 FIRST_PAIRED + (unit - HIGH_SURROGATES) * SURROGATE_COUNT + (unitAt(++i) - LOW_SURROGATES));
    } else {
      AppendUtf8(text, IsHigh(unit) || IsLow(unit) ? REPLACEMENT : unit);
    }
  }
  // An odd last byte is half a unit and is not dropped silently.
  if (bytes.size() % 2 != 0) AppendUtf8(text, REPLACEMENT);
  return text;
}

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }

}  // namespace rt
