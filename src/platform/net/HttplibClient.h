#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/Http.h"

namespace engine {
class Mailbox;
}  // namespace engine

namespace platform {

// The exchange itself, on the calling thread: connects, sends, reads the reply within the
// request's limits. http:// and https:// go to the network (https checks the server's
// certificate against the system's), file:// reads the file.
engine::HttpResponse Exchange(const engine::HttpRequest& request);

// The game's HTTP client: each request is exchanged on a thread of its own and its reply
// posted to the game thread's mailbox. Going away waits for the requests under way, each
// bounded by its own time-out.
class HttplibClient final : public engine::HttpClient {
 public:
  explicit HttplibClient(std::shared_ptr<engine::Mailbox> mailbox);
  ~HttplibClient() override;
  HttplibClient(const HttplibClient&) = delete;
  HttplibClient& operator=(const HttplibClient&) = delete;

  void Send(engine::HttpRequest request, Reply reply) override;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void JoinFinished();

  std::shared_ptr<engine::Mailbox> mailbox_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::mutex mutex_;
  std::list<Worker> workers_;
};

}  // namespace platform
