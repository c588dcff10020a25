#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/Node.h"

namespace bake {

/// The baking of one source. A rule reads and writes only through its job, so the baker knows what the
/// result depends on, and a rule that throws leaves nothing half written. Paths are relative.
class Job {
 public:
  Job(std::string contentDir, std::string source, std::string stem);
  ~Job();
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  /// Reads a content file. The source is baked again when that file changes, comes or goes.
  std::optional<std::string> Read(const std::string& path);
  std::string ReadSource();
  Node ParseSource() { return Node::Parse(source, ReadSource()); }

  /// Adds an output; `note` is shown beside it in listings.
  void Write(const std::string& path, std::string bytes, std::string note = "");

  /// The full path of a temporary file that goes with the job.
  std::string Scratch(const std::string& name);

  /// Runs a tool, without a shell, and returns what it printed. A failure is blamed on `cause`, if given.
  std::string Run(const std::vector<std::string>& command, const Node* cause = nullptr);

  struct Output {
    std::string bytes;
    std::string note;
  };

  const std::string source;
  const std::string stem;  ///< The source without its rule's suffix.
  std::map<std::string, uint64_t> inputs;
  std::map<std::string, Output> outputs;

 private:
  std::string contentDir;
  std::string scratchDir;
};

/// A map entry's key, checked to be usable as the name of an output.
const std::string& OutputName(const Node& entry);

}  // namespace bake
