#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace bake {

/// What one source was last baked from and into.
struct Record {
  uint64_t version = 0;                        ///< Of the baker; 0 forces another bake.
  std::map<std::string, uint64_t> inputs;      ///< Content hashes by path.
  std::map<std::string, std::string> outputs;  ///< Notes by path.
};

/// The records by source, kept beside the outputs between runs.
using Ledger = std::map<std::string, Record>;

/// A missing or damaged ledger only costs a fresh bake.
Ledger LoadLedger(const std::string& outDir);
void SaveLedger(const std::string& outDir, const Ledger& ledger);

}  // namespace bake
