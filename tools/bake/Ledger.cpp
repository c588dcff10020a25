/*
 * Keeps the records of the last bake as text in the output folder. Loading passes over lines it
 * cannot use, and what is lost that way looks stale to the baker.
 */
#include "bake/Ledger.h"

#include <cstdlib>

#include "bake/Files.h"

namespace bake {

namespace {
// One tab-separated line for each source, followed by a line for each of its inputs and outputs.
constexpr char LEDGER_FILE[] = "/.bake-ledger";
}  // namespace

Ledger LoadLedger(const std::string& outDir) {
  Ledger ledger;
  // Stays valid while the map grows, because std::map does not move its entries.
  Record* record = nullptr;
  for (const std::string& line : Split(ReadFile(outDir + LEDGER_FILE).value_or(""), "\n")) {
    std::vector<std::string> fields = Split(line, "\t");
    // Split drops empty pieces, so an output without a note gives two fields; padding makes the
    // third readable.
    fields.resize(3);
    const std::string& path = fields[1];
    const uint64_t number = std::strtoull(fields[2].c_str(), nullptr, 10);
    // The baker deletes orphans by these paths, so one that climbs out, such as "../x", is passed
    // over.
    if (path.empty() || ("/" + path).find("/../") != std::string::npos) continue;
    if (fields[0] == "source") {
      record = &ledger[path];
      record->version = number;
    } else if (record && fields[0] == "in") {
      record->inputs[path] = number;
    } else if (record && fields[0] == "out") {
      record->outputs[path] = fields[2];
    }
  }
  return ledger;
}

void SaveLedger(const std::string& outDir, const Ledger& ledger) {
  // The maps are sorted, so equal records give equal text and WriteFile leaves the file alone.
  std::string text;
  for (const auto& [source, record] : ledger) {
    text += "source\t" + source + "\t" + std::to_string(record.version) + "\n";
    for (const auto& [path, hash] : record.inputs) text += "in\t" + path + "\t" + std::to_string(hash) + "\n";
    for (const auto& [path, note] : record.outputs) text += "out\t" + path + "\t" + note + "\n";
  }
  WriteFile(outDir + LEDGER_FILE, text);
}

}  // namespace bake
