#pragma once

#include <string>
#include <vector>

namespace test {

// The game program run as a child, with pipes to its standard input and output; its error
// stream is kept in a file of its own, so a chatty one never blocks it.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& arguments);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  void CloseInput();
  // The next line of its output, or false at the end of it.
  bool ReadLine(std::string& line);
  // Reads until a line equal to `wanted` (true) or the end of the output (false).
  bool ReadUntil(const std::string& wanted);
  void Kill();
  // Waits for the exit; the exit code, or -1 after a signal.
  int Wait();
  // Everything it printed, once it has ended.
  std::string ReadAll();
  // Everything it wrote to its error stream so far.
  std::string ReadErrors() const;

 private:
  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int errors_ = -1;
  std::string buffered_;
};

// Runs the program to its end with a script on its standard input; its output, its error
// stream and its code.
struct ProgramRun {
  int exitCode;
  std::string output;
  std::string errors;
};
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& script);

}  // namespace test
