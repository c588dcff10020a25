#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

/// Names with their values: the headers of a request or the fields of a form.
using WebFields = std::vector<std::pair<std::string, std::string>>;

struct WebQuery {
  static constexpr float DEFAULT_TIMEOUT = 30;
  static constexpr std::size_t MAX_REPLY_BYTES = 16 << 20;

  std::string url;
  WebFields headers;
  std::optional<WebFields> form;    ///< Makes the request a form POST.
  float timeout = DEFAULT_TIMEOUT;  ///< Seconds for the whole exchange.
  /// Above 0, the reply is to be a picture no larger than this either way, which a port may decode where it
  /// arrives, away from the frames.
  int pictureSide = 0;
};

/// A picture decoded from a reply: four bytes a pixel, rows from the top down. No pixels when the reply was
/// no whole picture, or one larger than its query allowed; the size is the one that the decoder read, also
/// then.
struct WebPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

struct WebReply {
  int status = 0;  ///< The HTTP status; 0 when no reply came.
  std::string body;
  std::string error;                  ///< Why no whole reply came; empty when one did.
  std::optional<WebPicture> picture;  ///< From a port that decodes the pictures it was asked for.
};

/// Carries HTTP requests. None of its calls waits for the network.
class WebPort {
 public:
  using Ticket = std::uint64_t;

  virtual ~WebPort() = default;

  virtual Ticket Send(const WebQuery& query) = 0;
  /// Hands the reply over, once, when the exchange has ended.
  virtual std::optional<WebReply> TakeReply(Ticket ticket) = 0;
  virtual void Cancel(Ticket ticket) = 0;
};

}  // namespace rt
