#pragma once

#include <memory>
#include <vector>

namespace engine {

// A free-listed pool whose elements never move: it grows by whole chunks, so a reference to
// an element stays good while others are added. Callbacks run from their pool entry and may
// add tweens as they run.
template <class T>
class StablePool {
 public:
  int Acquire() {
    if (!free_.empty()) {
      const int index = free_.back();
      free_.pop_back();
      return index;
    }
    if (size_ == int(chunks_.size()) * kChunkSize) {
      chunks_.push_back(std::make_unique<T[]>(kChunkSize));
    }
    return size_++;
  }

  // The element goes back to its default state, dropping what it held.
  void Release(int index) {
    (*this)[index] = T{};
    free_.push_back(index);
  }

  T& operator[](int index) { return chunks_[index >> kChunkBits][index & (kChunkSize - 1)]; }
  const T& operator[](int index) const {
    return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
  }

 private:
  static constexpr int kChunkBits = 8;
  static constexpr int kChunkSize = 1 << kChunkBits;

  std::vector<std::unique_ptr<T[]>> chunks_;
  std::vector<int> free_;
  int size_ = 0;
};

}  // namespace engine
