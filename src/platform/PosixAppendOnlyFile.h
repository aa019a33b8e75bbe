#pragma once

#include <optional>
#include <string>

#include "engine/files/AppendOnlyFile.h"

namespace platform {

// An append-only file on disk. Each append opens the file (making it when missing), writes
// every byte at its end in one go and closes it again, so a file removed or moved aside
// during the run is simply made afresh. A write cut short (a full disk) is undone by
// cutting the file back to its old length.
//
// A file of records, each ending in `recordEnd`, may end in part of one when an earlier run
// was killed in the middle of an append; the first append of this run cuts that part off, so
// the records after it stay whole.
class PosixAppendOnlyFile final : public engine::AppendOnlyFile {
 public:
  explicit PosixAppendOnlyFile(std::string path) : path_(std::move(path)) {}
  PosixAppendOnlyFile(std::string path, char recordEnd) : path_(std::move(path)), recordEnd_(recordEnd) {}

  std::string Append(std::string_view bytes) override;

 private:
  std::string path_;
  std::optional<char> recordEnd_;
  bool tailChecked_ = false;
};

}  // namespace platform
