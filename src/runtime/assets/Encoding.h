#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Conversions between texts and bytes, and digests. Bytes are held in strings; texts are UTF-8.
namespace rt {

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// White space is passed over. None for anything else that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// In lower case, without separators.
std::string ToHex(std::string_view bytes);

// These turn whatever is malformed into the replacement character.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf16Le(std::string_view text);
std::string FromUtf16Le(std::string_view bytes);

// The raw bytes of a digest. Both serve to tell files apart, never to protect anything.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);

}  // namespace rt
