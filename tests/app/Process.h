#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

/// Polls until `isMet()`, and answers whether it was within a minute.
template <class Condition>
[[nodiscard]] bool Eventually(Condition isMet) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!isMet()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

/// A shell command that runs beside the test and never outlives it.
class Process {
 public:
  explicit Process(const std::string& command) {
    const std::string line = "exec " + command;
    id = fork();
    if (id != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    _exit(127);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Terminate(); }

  /// The exit code; -1 when a signal ended the process, or it had to be killed.
  int Wait() {
    if (!status) {
      int value = 0;
      if (!Eventually([&] { return waitpid(id, &value, WNOHANG) == id; })) {
        kill(id, SIGKILL);
        waitpid(id, &value, 0);
      }
      status = value;
    }
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
  }

  int Terminate() {
    if (!status && id > 0) kill(id, SIGTERM);
    return Wait();
  }

 private:
  pid_t id;
  std::optional<int> status;
};
