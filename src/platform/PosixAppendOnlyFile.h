#pragma once

#include <string>

#include "engine/files/AppendOnlyFile.h"

namespace platform {

// An append-only file on disk. Each append opens the file (making it when missing), writes
// every byte at its end in one go and closes it again, so a file removed or moved aside
// during the run is simply made afresh. A write cut short (a full disk) is undone by
// cutting the file back to its old length.
class PosixAppendOnlyFile final : public engine::AppendOnlyFile {
 public:
  explicit PosixAppendOnlyFile(std::string path) : path_(std::move(path)) {}

  std::string Append(std::string_view bytes) override;

 private:
  std::string path_;
};

}  // namespace platform
