#pragma once

#include <string>
#include <utility>

namespace platform {

// Opens web pages with the desktop's own opener (xdg-open): the address goes to it as one
// argument of a program started directly, never through a shell, so no character of it can
// run a command. Only http and https addresses are handed over. The opener runs on its
// own; the game neither waits for it nor leaves it behind as a zombie.
class SystemBrowser {
 public:
  explicit SystemBrowser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

  // Empty when the page was handed to the opener, else why not.
  std::string Open(const std::string& url) const;

 private:
  std::string opener_;
};

// An address that starts with http:// or https:// (in any case) and holds no control character.
bool IsWebAddress(const std::string& url);

}  // namespace platform
