#pragma once

#include <memory>
#include <string>

#include "runtime/host/WebPort.h"

namespace rt {

class Texture;

/// One HTTP exchange. It ends at the start of a later frame, and is cancelled when its last holder lets go.
///
///     auto request = rt::WebRequest::Get(url);
///     while (!request->done()) co_await rt::NextFrame();
///
/// Only http and https addresses with a host are sent; a request for any other just fails.
class WebRequest {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url, WebFields headers = {});
  /// For a picture no larger than `maxSide` either way. A larger one fails, and is not decoded.
  static std::shared_ptr<WebRequest> GetPicture(std::string url, int maxSide);
  static std::shared_ptr<WebRequest> PostForm(std::string url, WebFields form,
                                              float timeout = WebQuery::DEFAULT_TIMEOUT);

  bool done() const { return _done; }
  /// A network error, a time-out or an error status of the server.
  bool failed() const { return !reply.error.empty(); }
  const std::string& error() const { return reply.error; }
  /// The failure was a picture larger than the request allowed: a fault of the server's, not of the network.
  bool tooLarge() const { return _tooLarge; }
  /// The bytes of the reply: a text, or a picture for a texture to decode.
  const std::string& body() const { return reply.body; }
  /// Of a request for a picture that came whole and within its size; none until then, or otherwise.
  const std::shared_ptr<Texture>& picture() const { return _picture; }

  /// Ends the requests whose replies have come. The world calls it at the start of every frame.
  static void DeliverReplies();

 private:
  static std::shared_ptr<WebRequest> Start(const WebQuery& query);
  void Finish(WebReply value);

  void TakePicture();

  WebReply reply;
  int pictureSide = 0;
  std::shared_ptr<Texture> _picture;
  bool _tooLarge = false;
  bool _done = false;
};

}  // namespace rt
