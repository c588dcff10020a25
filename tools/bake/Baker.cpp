/*
 * Compares the content with the ledger of the last run, bakes the sources that are stale and
 * leaves the rest alone. Records move from `before` to `after`: a fresh source keeps its record, a
 * baked one gets a new one, and a failed one keeps its old outputs under version 0. Bundles are
 * then packed from the baked clips, outputs that no record claims are deleted, and the new ledger
 * is saved. Only the baking itself runs on several threads.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "bake/Error.h"
#include "bake/Files.h"
#include "bake/Job.h"
#include "bake/Ledger.h"
#include "bake/rules/Bundle.h"
#include "bake/rules/Rules.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

// Each name is a folder under Sound/ whose clips are packed together.
constexpr const char* BUNDLES[] = {"bgm", "se"};

/// One run of the bake.
class Baker {
 public:
  explicit Baker(const Options& options) : options(options), before(LoadLedger(options.outDir)) {}

  // The order matters. Clashes must be known before bundles, which inherit version 0 from their
  // clips, and the outputs are gathered after the bundles so that those are not taken for orphans.
  // The ledger is saved after the removal, so a run cut short still finds the orphans listed next
  // time.
  Report Run() {
    BakeSources(StaleSources());
    RefuseSharedOutputs();
    for (const char* name : BUNDLES) UpdateBundle(name);
    for (const auto& [source, record] : after)
      report.outputs.insert(record.outputs.begin(), record.outputs.end());
    RemoveOrphans();
    SaveLedger(options.outDir, after);
    std::sort(report.errors.begin(), report.errors.end());
    return report;
  }

 private:
  std::string OutPath(const std::string& path) const { return options.outDir + "/" + path; }

  bool OutputsExist(const Record& record) const {
    return std::all_of(record.outputs.begin(), record.outputs.end(),
                       [&](const auto& output) { return fs::exists(OutPath(output.first)); });
  }

  // The hash of a file shared by many sources is worked out once per run. A missing input counts
  // as 0, so a file that was looked for in vain makes its source stale once it appears. A new
  // source has an empty record, whose version 0 fails the last test.
  bool IsFresh(const Record& record) {
    for (const auto& [path, hash] : record.inputs) {
      const auto [known, isNew] = hashes.try_emplace(path);
      if (isNew) known->second = Hash(ReadFile(options.contentDir + "/" + path));
      if (known->second != hash) return false;
    }
    return record.version == options.version && OutputsExist(record);
  }

  /// Carries the record of every source over, and lists those that need baking.
  std::vector<std::string> StaleSources() {
    std::vector<std::string> stale;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(options.contentDir)) {
      const std::string source = entry.path().lexically_relative(options.contentDir);
      // The added slash lets one search find a dot at the start of the path as well as in any
      // folder below: ".git/x" becomes "/.git/x".
      const bool isHidden = ("/" + source).find("/.") != std::string::npos || source.ends_with('~');
      if (isHidden || !entry.is_regular_file()) continue;
      after[source] = before[source];
      if (!IsFresh(after[source])) stale.push_back(source);
    }
    return stale;
  }

  // The threads share a counter and each takes the next index, so no source is baked twice. Each
  // writes only to its own error slot and its own record, and `at` never inserts into the map, so
  // no lock is needed.
  void BakeSources(const std::vector<std::string>& sources) {
    std::vector<std::string> errors(sources.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
      for (size_t i = next++; i < sources.size(); i = next++) {
        try {
          BakeSource(sources[i], after.at(sources[i]));
        } catch (const Error& error) {
          errors[i] = error.what();
          // A fault may lie in a file that the source includes. The message then names that file,
          // and the source is added to show what was being baked.
          if (!errors[i].starts_with(sources[i])) errors[i] += " (baking " + sources[i] + ")";
        } catch (const std::exception& fault) {
          errors[i] = Error(sources[i], 1, fault.what()).what();
        }
      }
    };
    // The calling thread works too, so 4 threads and 10 sources start 3 workers. With no sources,
    // none start.
    std::vector<std::thread> workers;
    while (workers.size() + 1 < std::min<size_t>(options.threads, sources.size())) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();

    // An empty slot means success, so these must go before the failures are counted.
    std::erase(errors, "");
    report.baked = static_cast<int>(sources.size() - errors.size());
    report.errors = std::move(errors);
  }

  void BakeSource(const std::string& source, Record& record) const {
    // Set before anything can throw: a failed source then keeps its old inputs and outputs in the
    // ledger but is stale in the next run.
    record.version = 0;
    const Rule* rule = FindRule(source);
    if (!rule) throw Error(source, 1, "no rule bakes this kind of file");
    Job job(options.contentDir, source, source.substr(0, source.size() - rule->suffix.size()));
    rule->bake(job);

    // Outputs reach the disk only once the whole rule has succeeded.
    Record baked{options.version, job.inputs, {}};
    for (const auto& [path, output] : job.outputs) {
      WriteFile(OutPath(path), output.bytes);
      baked.outputs[path] = output.note;
    }
    record = std::move(baked);
  }

  /// The game finds files in any letter case, so names that differ only in case clash too.
  void RefuseSharedOutputs() {
    // Sources come in sorted order, so the first by name counts as the maker and the later one is
    // blamed. Both get version 0, which brings the fault up again in each run until one gives way.
    std::map<std::string, std::string> makers;
    for (auto& [source, record] : after) {
      for (const auto& [path, note] : record.outputs) {
        std::string folded = path;
        for (char& letter : folded)
          letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        const auto [maker, isFirst] = makers.emplace(folded, source);
        if (isFirst) continue;
        report.errors.push_back(Error(source, 1, path + " is also made by " + maker->second).what());
        record.version = after[maker->second].version = 0;
      }
    }
  }

  /// A bundle packs the clips baked into Sound/<name>/, so it depends on whatever they depend on.
  void UpdateBundle(const std::string& name) {
    const std::string folder = "Sound/" + name + "/";
    // The inputs of all its clips' sources, joined. A clip added, changed or removed alters this
    // set, and a source that failed makes the bundle stale as well.
    Record bundle{options.version, {}, {}};
    std::map<std::string, std::string> clips;
    for (const auto& [source, record] : after) {
      for (const auto& [path, note] : record.outputs) {
        if (!path.starts_with(folder) || !(path.ends_with(".ogg") || path.ends_with(".wav"))) continue;
        clips[path.substr(folder.size())] = OutPath(path);
        bundle.inputs.insert(record.inputs.begin(), record.inputs.end());
        if (record.version == 0) bundle.version = 0;
      }
    }
    bundle.outputs[BundlePath(name)] = std::to_string(clips.size()) + " clips";
    const Record& old = before[folder];
    if (old.version != options.version || old.inputs != bundle.inputs || !OutputsExist(bundle)) {
      try {
        WriteBundle(OutPath(BundlePath(name)), clips);
      } catch (const std::runtime_error& fault) {
        report.errors.push_back(folder + ": " + fault.what());
        bundle.version = 0;
      }
    }
    // The key ends in a slash, so it cannot be the name of a source file.
    after[folder] = std::move(bundle);
  }

  void RemoveOrphans() {
    for (const auto& [source, record] : before) {
      for (const auto& [path, note] : record.outputs) {
        if (report.outputs.contains(path)) continue;
        report.removed += fs::remove(OutPath(path));
        std::error_code notEmpty;
        // Climbs from the removed file and deletes folders until one is not empty. The path is
        // relative, so the climb ends below the output folder itself.
        fs::path folder = fs::path(path).parent_path();
        while (folder.has_filename() && fs::remove(OutPath(folder), notEmpty)) folder = folder.parent_path();
      }
    }
  }

  // A reference, so the options must outlive the baker; in Bake() they do.
  const Options& options;
  Ledger before;
  Ledger after;
  std::map<std::string, uint64_t> hashes;
  Report report;
};

}  // namespace

Report Bake(const Options& options) { return Baker(options).Run(); }

}  // namespace bake
