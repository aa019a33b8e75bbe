#pragma once

#include <string>
#include <vector>

namespace sdk {

// The system's way to show a web or store page: the desktop's browser, the phone's store.
class WebLinks {
 public:
  virtual ~WebLinks() = default;
  // Hands `url` to the system; false when it was refused or could not be handed over.
  virtual bool Open(const std::string& url) = 0;
};

// For a run without a desktop to open pages on (headless, the tests): it keeps every
// request and opens nothing.
class RecordedWebLinks final : public WebLinks {
 public:
  bool Open(const std::string& url) override {
    requests_.push_back(url);
    return true;
  }
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  std::vector<std::string> requests_;
};

}  // namespace sdk
