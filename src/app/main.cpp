#include "engine/core/Log.h"

int main() {
  engine::StdoutLogSink out;
  engine::Log::AddSink(&out);
  engine::Log::Info("Midnight Slice");
  engine::Log::RemoveSink(&out);
  return 0;
}
