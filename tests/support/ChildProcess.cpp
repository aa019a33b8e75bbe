/*
 * Starts a program with its standard streams redirected, feeds it lines and collects what it
 * prints. Output passes through a pipe into buffered_, from which ReadLine cuts lines; errors go
 * to an unnamed temporary file that can be read at any time.
 */
#include "support/ChildProcess.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <stdexcept>

namespace test {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
  std::string errorFile = (std::filesystem::temp_directory_path() / "midnight-child-XXXXXX").string();
  // mkstemp replaces the X's in place, so it needs the writable buffer.
  errors_ = mkstemp(errorFile.data());
  if (errors_ < 0) throw std::runtime_error("no file for the error stream");
  // The open descriptor keeps the file alive, and no name is left behind to delete.
  unlink(errorFile.c_str());
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    dup2(errors_, STDERR_FILENO);
    // While the child held this write end itself, it would never see the end of its input.
    close(toChild[1]);
    close(fromChild[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  close(toChild[0]);
  // Otherwise the parent's own copy would keep read from ever reporting the end.
  close(fromChild[1]);
  input_ = toChild[1];
  output_ = fromChild[0];
}

ChildProcess::~ChildProcess() {
  CloseInput();
  if (output_ >= 0) close(output_);
  if (errors_ >= 0) close(errors_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  if (write(input_, text.data(), text.size()) != ssize_t(text.size())) {
    throw std::runtime_error("write to the child failed");
  }
}

void ChildProcess::CloseInput() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

// One read may bring several lines or part of one: after "a\nb" this returns "a" and leaves "b"
// buffered for the next call.
bool ChildProcess::ReadLine(std::string& line) {
  for (;;) {
    const std::size_t newline = buffered_.find('\n');
    if (newline != std::string::npos) {
      line = buffered_.substr(0, newline);
      buffered_.erase(0, newline + 1);
      return true;
    }
    char chunk[4096];
    const ssize_t count = read(output_, chunk, sizeof chunk);
    if (count <= 0) return false;
    buffered_.append(chunk, std::size_t(count));
  }
}

bool ChildProcess::ReadUntil(const std::string& wanted) {
  std::string line;
  while (ReadLine(line)) {
    if (line == wanted) return true;
  }
  return false;
}

void ChildProcess::Kill() { kill(pid_, SIGKILL); }

int ChildProcess::Wait() {
  int status = 0;
  waitpid(pid_, &status, 0);
  // Keeps the destructor from signalling a process id that may since belong to another process.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProcess::ReadAll() {
  std::string all, line;
  while (ReadLine(line)) all += line + "\n";
  return all;
}

std::string ChildProcess::ReadErrors() const {
  std::string all;
  char chunk[4096];
  for (off_t at = 0;;) {
    // The child shares this descriptor's file offset; pread leaves it alone, so the child's next
    // write still lands at the end.
    const ssize_t count = pread(errors_, chunk, sizeof chunk, at);
    if (count <= 0) return all;
    all.append(chunk, std::size_t(count));
    at += count;
  }
}

ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& script) {
  ChildProcess child(arguments);
  child.WriteLine(script);
  child.CloseInput();
  std::string output = child.ReadAll();
  // Waits after reading, since a child blocked on a full output pipe would never exit.
  const int exitCode = child.Wait();
  return {exitCode, std::move(output), child.ReadErrors()};
}

}  // namespace test
