#include "platform/SystemBrowser.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  if (text.size() < length) return false;
  return std::equal(prefix, prefix + length, text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

// In the forked child: only calls that are safe after a fork. The grandchild runs the
// opener with its output away from the game's; the child ends at once so the parent can
// reap it, and the grandchild, an orphan, is reaped by the system. An opener that cannot
// be run writes its errno to `failure`, which closes unwritten when the opener starts.
[[noreturn]] void RunOpenerDetached(char* const argv[], int devNull, int failure) {
  if (setsid() < 0) _exit(126);
  const pid_t opener = fork();
  if (opener != 0) _exit(opener < 0 ? 126 : 0);
  if (devNull >= 0) {
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
  }
  execvp(argv[0], argv);
  const int error = errno;
  [[maybe_unused]] const ssize_t written = write(failure, &error, sizeof error);
  _exit(127);
}

void CloseIfOpen(int fd) {
  if (fd >= 0) close(fd);
}

// The errno the opener's start wrote, or 0 once it started.
int StartError(int failure) {
  int error = 0;
  ssize_t got = 0;
  do {
    got = read(failure, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  return got == ssize_t(sizeof error) ? error : 0;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
  return std::none_of(url.begin(), url.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

std::string SystemBrowser::Open(const std::string& url) const {
  if (!IsWebAddress(url)) return "only http and https addresses are opened";
  // Everything the child needs is made before the fork.
  std::string program = opener_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  int failure[2] = {-1, -1};
  if (pipe2(failure, O_CLOEXEC) < 0) return std::string("could not start ") + opener_ + ": " + std::strerror(errno);
  const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t child = fork();
  if (child == 0) RunOpenerDetached(argv, devNull, failure[1]);
  const int forkError = errno;
  CloseIfOpen(devNull);
  close(failure[1]);
  if (child < 0) {
    close(failure[0]);
    return std::string("could not start ") + opener_ + ": " + std::strerror(forkError);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const int startError = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? StartError(failure[0]) : ECHILD;
  close(failure[0]);
  if (startError != 0) return "could not start " + opener_ + ": " + std::strerror(startError);
  return {};
}

}  // namespace platform
