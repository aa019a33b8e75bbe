#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// One request to a web address: http://, https:// or, for documents kept on disk, file://.
struct HttpRequest {
  std::string method = "GET";  // GET, HEAD or POST
  std::string url;
  std::string body;  // POST only
  std::string contentType = "application/json";
  double connectTimeoutSeconds = 5;
  // The whole exchange, connection included: a server that trickles its reply is cut off.
  double timeoutSeconds = 10;
  std::size_t maxBodyBytes = std::size_t(1) << 20;
};

struct HttpResponse {
  int status = 0;  // the server's status; 0 when no reply came
  std::string body;
  // Why there is no usable reply (no connection, time-out, too large, HTTP error...);
  // empty on success.
  std::string error;

  bool ok() const { return error.empty(); }
};

// Sends requests off the game thread. The reply runs on the game thread, at the start of a
// later frame, and never after the client or its world has gone.
class HttpClient {
 public:
  using Reply = std::function<void(HttpResponse)>;
  virtual ~HttpClient() = default;
  virtual void Send(HttpRequest request, Reply reply) = 0;
};

}  // namespace engine
