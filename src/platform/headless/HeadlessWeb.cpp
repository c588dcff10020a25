#include "platform/headless/HeadlessWeb.h"

namespace platform {

void HeadlessWeb::Serve(const std::string& url, std::string body, int status) {
  replies[url] = {.status = status, .body = std::move(body), .error = {}};
}

rt::WebPort::Ticket HeadlessWeb::Send(const rt::WebQuery& query) {
  sent.push_back(query);
  return sent.size() - 1;
}

std::optional<rt::WebReply> HeadlessWeb::TakeReply(Ticket ticket) {
  if (stalled) return std::nullopt;
  const auto reply = replies.find(sent.at(ticket).url);
  if (reply == replies.end()) return rt::WebReply{.status = 0, .body = {}, .error = "the network is off"};
  return reply->second;
}

}  // namespace platform
