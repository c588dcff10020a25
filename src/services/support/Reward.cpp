/*
 * Posts a player's and a game's id to the reward server and passes the text of the answer on.
 * `connect` only starts Ask, which polls the request once a frame and runs the callback when it is
 * done.
 */
#include "services/support/Reward.h"

#include "runtime/assets/Encoding.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/WebRequest.h"

namespace QX {
namespace {

constexpr float TIMEOUT_SECONDS = 5;

}  // namespace

RT_REGISTER(Reward);

void Reward::connect(std::string uuid, std::string gameid, Callback callback) {
  Start(Ask(std::move(uuid), std::move(gameid), std::move(callback)));
}

// Owns copies of its arguments, since they must last after `connect` has returned.
rt::Routine Reward::Ask(std::string uuid, std::string gameid, Callback callback) {
  const rt::WebFields form{{"idx", uuid}, {"gameid", gameid}};
  const auto request = rt::WebRequest::PostForm(rt::buildSettings().rewardServer, form, TIMEOUT_SECONDS);
  while (!request->done()) co_await rt::NextFrame();
  if (request->failed()) {
    rt::LogError("connection error : {}", request->error());
  } else if (callback) {
    // The round trip replaces whatever is not UTF-8.
    callback(rt::FromUtf16Le(rt::ToUtf16Le(request->body())));
  }
}

}  // namespace QX
