/*
 * Fetches http, https and file addresses and delivers the replies on the game thread. Send starts
 * a thread for each request, which runs Exchange and posts the reply to the mailbox; the callback
 * then runs only if the client still exists. A failed exchange comes back as a response with an
 * error text. Finished threads are joined at the next Send, the rest in the destructor.
 */
#include "platform/net/HttplibClient.h"

#include <httplib.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/text/Format.h"

namespace platform {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using Clock = std::chrono::steady_clock;

struct Address {
  std::string origin;  // scheme://host[:port], or the file's path for file://
  std::string path;    // with its query
  bool isFile = false;
};

std::optional<Address> ParseUrl(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (!url.starts_with(scheme)) continue;
    const std::size_t pathStart = url.find('/', scheme.size());
    const std::string_view origin = url.substr(0, pathStart);
    if (origin.size() == scheme.size()) return std::nullopt;  // no host
    const std::string path = pathStart == std::string_view::npos ? "/" : std::string(url.substr(pathStart));
    return Address{std::string(origin), path};
  }
  constexpr std::string_view kFile = "file://";
  if (url.starts_with(kFile) && url.size() > kFile.size()) return Address{std::string(url.substr(kFile.size())), "", true};
  return std::nullopt;
}

HttpResponse Failure(std::string why, int status = 0) { return {status, "", std::move(why)}; }

std::string TooLarge(std::size_t limit) { return "the reply is larger than " + std::to_string(limit) + " bytes"; }

HttpResponse ReadFile(const std::string& path, std::size_t limit) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Failure("cannot read " + path);
  // One byte more than allowed is asked for, so a file over the limit shows itself: with a limit
  // of 10, reading 11 bytes means too large, while 10 pass.
  std::string body(limit + 1, '\0');
  file.read(body.data(), std::streamsize(body.size()));
  body.resize(std::size_t(file.gcount()));
  if (body.size() > limit) return Failure(TooLarge(limit));
  return {200, std::move(body), ""};
}

// Splits a time for httplib's setters: 2.5 becomes 2 seconds and 500000 microseconds.
std::pair<time_t, time_t> SecondsAndMicros(double seconds) {
  const double whole = std::floor(seconds);
  return {time_t(whole), time_t((seconds - whole) * 1e6)};
}

std::string Describe(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection: return "no connection";
    case httplib::Error::ConnectionTimeout: return "the connection timed out";
    case httplib::Error::Read: return "the reply was cut off or timed out";
    case httplib::Error::Write: return "the request could not be sent";
    case httplib::Error::ExceedRedirectCount: return "too many redirects";
    case httplib::Error::SSLConnection: return "the secure connection failed";
    case httplib::Error::SSLServerVerification: return "the server's certificate is not trusted";
    default: return "the request failed (" + httplib::to_string(error) + ")";
  }
}

HttpResponse AskServer(const Address& address, const HttpRequest& request) {
  httplib::Client client(address.origin);
  if (!client.is_valid()) return Failure("cannot reach " + address.origin);
  const auto [connectSeconds, connectMicros] = SecondsAndMicros(request.connectTimeoutSeconds);
  client.set_connection_timeout(connectSeconds, connectMicros);
  const auto [seconds, micros] = SecondsAndMicros(request.timeoutSeconds);
  // These limits hold for each single read or write, so a server sending a little at a time could
  // stretch a download; the deadline in receive cuts that off.
  client.set_read_timeout(seconds, micros);
  client.set_write_timeout(seconds, micros);
  client.set_follow_location(true);

  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(request.timeoutSeconds));
  std::string body;
  std::optional<std::string> stoppedBecause;
  // Returning false makes httplib stop the transfer. The size is checked before appending, so
  // nothing over the limit is collected here.
  const auto receive = [&](const char* data, std::size_t length) {
    if (Clock::now() > deadline) {
      stoppedBecause = engine::Format("timed out after {0} s", request.timeoutSeconds);
      return false;
    }
    if (body.size() + length > request.maxBodyBytes) {
      stoppedBecause = TooLarge(request.maxBodyBytes);
      return false;
    }
    body.append(data, length);
    return true;
  };
  // Only GET collects its body through receive; POST copies it from the result below, and HEAD
  // leaves it empty. Any other method name goes out as a GET.
  httplib::Result result = request.method == "HEAD"   ? client.Head(address.path)
                           : request.method == "POST" ? client.Post(address.path, request.body, request.contentType)
                                                      : client.Get(address.path, receive);
  // Checked first, because a transfer that receive stopped also counts as failed in result, with a
  // less telling reason.
  if (stoppedBecause) return Failure(*stoppedBecause);
  if (!result) return Failure(Describe(result.error()));
  const int status = result->status;
  if (status < 200 || status >= 300) return Failure("HTTP " + std::to_string(status), status);
  if (request.method == "POST") body = result->body;
  if (body.size() > request.maxBodyBytes) return Failure(TooLarge(request.maxBodyBytes), status);
  return {status, std::move(body), ""};
}

}  // namespace

engine::HttpResponse Exchange(const engine::HttpRequest& request) {
  const std::optional<Address> address = ParseUrl(request.url);
  if (!address) return Failure("not an http://, https:// or file:// address");
  if (address->isFile) return ReadFile(address->origin, request.maxBodyBytes);
  // An exception leaving a thread's function would end the program, so it becomes a failed reply.
  try {
    return AskServer(*address, request);
  } catch (const std::exception& error) {
    return Failure(std::string("the request failed: ") + error.what());
  }
}

HttplibClient::HttplibClient(std::shared_ptr<engine::Mailbox> mailbox) : mailbox_(std::move(mailbox)) {}

// Must run on the game thread, because alive_ points to a plain bool that the posted replies read
// there. Holding mutex_ while joining cannot deadlock, as the workers never take it.
HttplibClient::~HttplibClient() {
  *alive_ = false;  // replies already posted are dropped
  const std::lock_guard lock(mutex_);
  for (Worker& worker : workers_) worker.thread.join();
}

void HttplibClient::Send(engine::HttpRequest request, Reply reply) {
  JoinFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // The reply reads `alive` on the game thread, where the client also goes away.
  Reply delivery = [alive = alive_, reply = std::move(reply)](HttpResponse response) {
    if (*alive) reply(std::move(response));
  };
  // The thread holds the mailbox and its own flag, but not the client. The flag is set last, after
  // the post, so JoinFinished waits only for a thread about to end.
  std::thread thread([mailbox = mailbox_, request = std::move(request), delivery = std::move(delivery), finished]() mutable {
    HttpResponse response = Exchange(request);
    mailbox->Post([delivery = std::move(delivery), response = std::move(response)]() mutable {
      delivery(std::move(response));
    });
    finished->store(true);
  });
  const std::lock_guard lock(mutex_);
  workers_.push_back({std::move(thread), std::move(finished)});
}

// Destroying a std::thread that was not joined ends the program, so each is joined before its
// entry goes. The flag check keeps Send from waiting for a request under way.
void HttplibClient::JoinFinished() {
  const std::lock_guard lock(mutex_);
  workers_.remove_if([](Worker& worker) {
    if (!worker.finished->load()) return false;
    worker.thread.join();
    return true;
  });
}

}  // namespace platform
