/*
 * Answers web requests from a table of prepared replies, looked up only when the reply is taken,
 * so one served after the request still counts.
 */
#include "platform/headless/HeadlessWeb.h"

#include "platform/posix/Pictures.h"

namespace platform {

void HeadlessWeb::Serve(const std::string& url, std::string body, int status) {
  replies[url] = {.status = status, .body = std::move(body), .error = {}};
}

// The ticket is the query's index in `sent`, so clearing that list makes earlier tickets invalid.
rt::WebPort::Ticket HeadlessWeb::Send(const rt::WebQuery& query) {
  sent.push_back(query);
  return sent.size() - 1;
}

std::optional<rt::WebReply> HeadlessWeb::TakeReply(Ticket ticket) {
  constexpr int FIRST_ERROR_STATUS = 400;
  if (stalled) return std::nullopt;
  const rt::WebQuery& query = sent.at(ticket);
  const auto prepared = replies.find(query.url);
  if (prepared == replies.end()) return rt::WebReply{.status = 0, .body = {}, .error = "the network is off"};
  // Pictures are decoded as the desktop's port decodes them, so that tests meet the same bound.
  rt::WebReply reply = prepared->second;
  // Error replies keep their body but get no picture.
  if (query.pictureSide > 0 && reply.status < FIRST_ERROR_STATUS)
    reply.picture = DecodePicture(reply.body, query.pictureSide);
  return reply;
}

}  // namespace platform
