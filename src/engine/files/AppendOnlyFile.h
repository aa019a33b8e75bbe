#pragma once

#include <string>
#include <string_view>

namespace engine {

// A file that only ever grows, such as a log of events. Each append is all or nothing: a
// failed one leaves the file as it was, so the caller may try the same bytes again later.
class AppendOnlyFile {
 public:
  virtual ~AppendOnlyFile() = default;
  // Empty on success, else why the bytes were not written.
  virtual std::string Append(std::string_view bytes) = 0;
};

// The file kept in memory, for tests: it can be told to refuse appends, as a full disk would.
class MemoryAppendOnlyFile final : public AppendOnlyFile {
 public:
  std::string Append(std::string_view bytes) override {
    if (refuse) return "refused";
    contents += bytes;
    return {};
  }

  std::string contents;
  bool refuse = false;
};

}  // namespace engine
