/*
 * Sends requests through the WebPort and completes them when their replies come. Start records
 * each request with its ticket; DeliverReplies goes through the records, asks the port for replies
 * and passes them to Finish, which settles the error and, for a picture request, the texture. The
 * records do not keep a request alive: once its last owner lets go, the next delivery cancels the
 * exchange.
 */
#include "runtime/host/WebRequest.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "runtime/host/PicturePort.h"
#include "runtime/host/Ports.h"
#include "runtime/host/Static.h"
#include "runtime/host/Url.h"
#include "runtime/render/Texture.h"

namespace rt {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

struct Exchange {
  std::weak_ptr<WebRequest> request;
  std::optional<WebPort::Ticket> ticket;  ///< None for an address that is not sent.
};

auto& exchanges = Static<std::vector<Exchange>>();

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebFields headers) {
  return Start({.url = std::move(url), .headers = std::move(headers)});
}

std::shared_ptr<WebRequest> WebRequest::GetPicture(std::string url, int maxSide) {
  // At least 1, since 0 would make this an ordinary request whose reply is never decoded.
  return Start({.url = std::move(url), .pictureSide = std::max(1, maxSide)});
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, WebFields form, float timeout) {
  return Start({.url = std::move(url), .form = std::move(form), .timeout = timeout});
}

std::shared_ptr<WebRequest> WebRequest::Start(const WebQuery& query) {
  auto request = std::make_shared<WebRequest>();
  request->pictureSide = query.pictureSide;
  exchanges.push_back({.request = request});
  // A refused address still yields a request. It has no ticket, so the next DeliverReplies
  // finishes it with an error, and the caller handles it like other failures.
  if (IsWebUrl(query.url)) exchanges.back().ticket = ports().web->Send(query);
  return request;
}

void WebRequest::DeliverReplies() {
  std::erase_if(exchanges, [](const Exchange& exchange) {
    const auto request = exchange.request.lock();
    if (!request) {
      if (exchange.ticket) ports().web->Cancel(*exchange.ticket);
      return true;
    }
    if (!exchange.ticket) {
      request->Finish({.error = "not a web address with a host"});
    } else if (auto reply = ports().web->TakeReply(*exchange.ticket)) {
      request->Finish(std::move(*reply));
    }
    return request->done();
  });
}

void WebRequest::Finish(WebReply value) {
  reply = std::move(value);
  // A reply such as a 404 did arrive, so the error is set here, over anything the port reported.
  if (reply.status >= FIRST_ERROR_STATUS) reply.error = fmt::format("HTTP status {}", reply.status);
  if (pictureSide > 0 && !failed()) TakePicture();
  reply.picture.reset();
  _done = true;
}

/// Where the port did not decode, the decoder is asked here. Its reading of the size is the only one that
/// counts, since a header can declare a size that its file does not hold.
void WebRequest::TakePicture() {
  WebPicture decoded =
      reply.picture ? std::move(*reply.picture) : ports().pictures->Decode(reply.body, pictureSide);
  // Size is tested before pixels, because a picture over the limit also comes without pixels and
  // would pass for a damaged one. With 512 allowed, 600×100 is too large.
  if (std::max(decoded.width, decoded.height) > pictureSide) {
    _tooLarge = true;
    reply.error = fmt::format("the picture is {}×{} pixels, over the {} allowed either way", decoded.width,
                              decoded.height, pictureSide);
  } else if (decoded.pixels.empty()) {
    reply.error = "not a whole picture";
  } else {
    _picture = Texture::FromPixels(decoded.width, decoded.height, std::move(decoded.pixels));
    if (!_picture) reply.error = "the picture cannot be decoded";
  }
}

}  // namespace rt
