#pragma once

#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace test {

// Keeps every request; a test answers each when it likes, as a server would, and the reply
// runs there and then, as if it were the frame it arrives in.
class FakeHttpClient final : public engine::HttpClient {
 public:
  struct Sent {
    engine::HttpRequest request;
    Reply reply;
  };

  void Send(engine::HttpRequest request, Reply reply) override { sent.push_back({std::move(request), std::move(reply)}); }

  // Answers the oldest unanswered request with `body` (status 200) or, when `error` is
  // given, with that failure.
  void Answer(std::string body, std::string error = "") {
    Reply reply = std::move(sent.at(answered++).reply);
    reply({error.empty() ? 200 : 0, std::move(body), std::move(error)});
  }
  int unanswered() const { return int(sent.size()) - answered; }

  std::vector<Sent> sent;
  int answered = 0;
};

}  // namespace test
