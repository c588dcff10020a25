#pragma once

#include <memory>
#include <string>

#include "runtime/host/WebPort.h"

namespace rt {

/// One HTTP exchange. It ends at the start of a later frame, and is cancelled when its last holder lets go.
///
///     auto request = rt::WebRequest::Get(url);
///     while (!request->done()) co_await rt::NextFrame();
///
/// Only http and https addresses with a host are sent; a request for any other just fails.
class WebRequest {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url, WebFields headers = {});
  static std::shared_ptr<WebRequest> PostForm(std::string url, WebFields form,
                                              float timeout = WebQuery::DEFAULT_TIMEOUT);

  bool done() const { return _done; }
  /// A network error, a time-out or an error status of the server.
  bool failed() const { return !reply.error.empty(); }
  const std::string& error() const { return reply.error; }
  /// The bytes of the reply: a text, or a picture for a texture to decode.
  const std::string& body() const { return reply.body; }

  /// Ends the requests whose replies have come. The world calls it at the start of every frame.
  static void DeliverReplies();

 private:
  static std::shared_ptr<WebRequest> Start(const WebQuery& query);
  void Finish(WebReply value);

  WebReply reply;
  bool _done = false;
};

}  // namespace rt
