#pragma once

#include <string>

namespace platform {

// A linked vertex and fragment shader pair. A shader that fails to compile or link is
// logged with the driver's message and leaves the program invalid (it draws nothing).
class GlProgram {
 public:
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  unsigned id() const { return id_; }
  void Use() const;
  int Uniform(const char* name) const;

 private:
  unsigned id_ = 0;
};

}  // namespace platform
