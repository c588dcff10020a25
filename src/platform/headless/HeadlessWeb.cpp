#include "platform/headless/HeadlessWeb.h"

namespace rt {

void HeadlessWeb::Serve(const std::string& url, std::string body, int status) {
  replies[url] = {.status = status, .body = std::move(body), .error = {}};
}

WebPort::Ticket HeadlessWeb::Send(const WebQuery& query) {
  sent.push_back(query);
  return sent.size() - 1;
}

std::optional<WebReply> HeadlessWeb::TakeReply(Ticket ticket) {
  if (stalled) return std::nullopt;
  const auto reply = replies.find(sent.at(ticket).url);
  if (reply == replies.end()) return WebReply{.status = 0, .body = {}, .error = "the network is off"};
  return reply->second;
}

}  // namespace rt
