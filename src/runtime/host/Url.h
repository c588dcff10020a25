#pragma once

#include <string>
#include <string_view>

namespace rt {

/// Whether the address has the form scheme://host..., with no blank or control character in it.
bool HasHost(std::string_view url);
/// Whether it has a host and its scheme is http or https.
bool IsWebUrl(std::string_view url);
/// Percent-encodes a text so that it can stand in a query or a form without changing their structure.
std::string UrlEncode(std::string_view text);

}  // namespace rt
