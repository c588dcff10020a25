/*
 * Gives a rule its reads, writes and tools while it bakes one source. Reads are noted with their
 * hashes and outputs are held in memory, and the baker picks up both when the rule has returned.
 * Tools run as child processes and leave their files in a scratch folder that is made on first use
 * and deleted with the job.
 */
#include "bake/Job.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "bake/Error.h"
#include "bake/Files.h"

namespace bake {

namespace {

/// Runs the command with all its printing sent to `log`. Gives the wait status, or nothing if it cannot
/// start.
std::optional<int> Spawn(std::vector<std::string> command, const std::string& log) {
  // The pointers lead into `command`, which is taken by value because data() must be writable. The
  // list must end with a null.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of the log, since it copies whatever standard output is at that
  // moment.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int fault = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (fault != 0) return std::nullopt;

  int status = 0;
  // A signal can interrupt the wait while the child still runs, so only other errors give up.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  return status;
}

}  // namespace

Job::Job(std::string contentDir, std::string source, std::string stem)
    : source(std::move(source)), stem(std::move(stem)), contentDir(std::move(contentDir)) {}

Job::~Job() {
  std::error_code ignored;
  if (!scratchDir.empty()) std::filesystem::remove_all(scratchDir, ignored);
}

std::optional<std::string> Job::Read(const std::string& path) {
  std::optional<std::string> bytes = ReadFile(contentDir + "/" + path);
  // Noted even when the file is missing, with a hash of 0, so that its arrival counts as a change.
  // If a path is read twice, the first hash stays.
  inputs.emplace(path, Hash(bytes));
  return bytes;
}

std::string Job::ReadSource() {
  std::optional<std::string> bytes = Read(source);
  if (!bytes) throw Error(source, 1, "cannot be read");
  return std::move(*bytes);
}

void Job::Write(const std::string& path, std::string bytes, std::string note) {
  if (!outputs.emplace(path, Output{std::move(bytes), std::move(note)}).second) {
    throw Error(source, 1, "makes " + path + " twice");
  }
}

std::string Job::Scratch(const std::string& name) {
  if (scratchDir.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error(source, 1, "cannot make a temporary folder");
    scratchDir = pattern;
  }
  return scratchDir + "/" + name;
}

std::string Job::Run(const std::vector<std::string>& command, const Node* cause) {
  // Each run overwrites the log, so a rule must not use "log" for a scratch file of its own.
  const std::string log = Scratch("log");
  const std::optional<int> status = Spawn(command, log);
  const std::string printed = ReadFile(log).value_or("");
  // Zero means a normal exit with code 0; a signal or another code gives something else, and a
  // tool that did not start gives no status at all.
  if (status == 0) return printed;

  const std::string message =
      status ? command[0] + " failed: " + printed.substr(0, printed.find_last_not_of('\n') + 1)
             : "cannot run " + command[0] + "; see tools/packages.txt";
  if (cause) cause->Fail(message);
  throw Error(source, 1, message);
}

// A slash would lead into another folder, and a tab or newline would break the ledger's lines. The
// ban on a leading dot also covers "." and "..".
const std::string& OutputName(const Node& entry) {
  const std::string& name = entry.key();
  if (name.empty() || name[0] == '.' || name.find_first_of("/\\\t\n") != std::string::npos) {
    entry.Fail("'" + name + "' cannot be a file name");
  }
  return name;
}

}  // namespace bake
