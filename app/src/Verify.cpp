// `quillmere verify`: merges the manifests of a render's chunks and checks them against the
// disk. A frame counts as proven when a manifest made like the others records its files and
// every file is there with the recorded size and SHA-256.
#include "quillmere/Verify.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <thread>
#include <tuple>

#include "quillmere/Errors.h"
#include "quillmere/LogText.h"
#include "quillmere/Manifest.h"
#include "quillmere/Render.h"

namespace quill {
namespace {

// Hashes are shown by their first digits: enough to tell two apart in a message.
constexpr size_t kShownDigits = 12;
// Files are hashed on a few threads: a farm's output is read faster so, up to the disk's pace.
constexpr unsigned kMostHashThreads = 8;

std::string Quoted(const std::string& path) { return "\"" + OneLine(path) + "\""; }
// A string shorter than that comes back whole.
std::string Short(const std::string& sha256) { return sha256.substr(0, kShownDigits); }

// What decides the bytes of a render besides its frames: chunks must agree on all of it.
using SourceKey =
    std::tuple<std::string, std::string, std::vector<std::pair<std::string, std::string>>, bool,
               std::string, std::string>;
// flowPath is left out on purpose: the same flow read from two places still makes the same render.
// The path serves only the messages.
SourceKey KeyOf(const RenderSource& s) {
  return {s.hostVersion, s.flowSha256, s.plugins, s.quick, s.size, s.missing};
}

// How `other` was made otherwise than `reference` (named `name`), one phrase per difference.
std::vector<std::string> Differences(const RenderSource& other, const RenderSource& reference,
                                     const std::string& name) {
  // A field added to KeyOf needs a phrase here too, or a manifest could be set aside without a
  // reason being printed.
  std::vector<std::string> found;
  if (other.flowSha256 != reference.flowSha256)
    found.push_back("another flow: SHA-256 " + Short(other.flowSha256) + " of " +
                    Quoted(other.flowPath) + ", not " + Short(reference.flowSha256) + " of " +
                    Quoted(reference.flowPath) + " as in " + name);
  if (other.hostVersion != reference.hostVersion)
    found.push_back("host version " + OneLine(other.hostVersion) + ", not " +
                    OneLine(reference.hostVersion));
  // Merging both lists by file name finds the plug-ins of either side in one pass. A hash left
  // empty means that side did not list the file.
  std::map<std::string, std::pair<std::string, std::string>> plugins;  // name: other, reference
  for (const auto& [file, sha256] : other.plugins) plugins[file].first = sha256;
  for (const auto& [file, sha256] : reference.plugins) plugins[file].second = sha256;
  for (const auto& [file, hashes] : plugins) {
    if (hashes.first == hashes.second) continue;
    const std::string plugin = "plug-in " + Quoted(file);
    if (hashes.second.empty())
      found.push_back(plugin + " that " + name + " did not load");
    else if (hashes.first.empty())
      found.push_back("without the " + plugin);
    else
      found.push_back("another " + plugin + ": SHA-256 " + Short(hashes.first) + ", not " +
                      Short(hashes.second));
  }
  if (other.quick != reference.quick)
    found.push_back(other.quick ? "quick requests (--quick)" : "full requests (no --quick)");
  if (other.size != reference.size)
    found.push_back("--size " + (other.size.empty() ? std::string("not given") : other.size) +
                    ", not " +
                    (reference.size.empty() ? std::string("the flow's") : reference.size));
  if (other.missing != reference.missing)
    found.push_back("--missing " + OneLine(other.missing) + ", not " + OneLine(reference.missing));
  return found;
}

// One manifest's claim about a file. `manifest` is an index into the manifest paths given to
// Verify, so a message can name its source.
struct Record {
  size_t manifest;
  uint64_t size;
  std::string sha256;
};

// Everything the trusted manifests say of one file of one frame.
struct FileRecords {
  // Several entries are fine as long as they agree on size and hash.
  std::vector<Record> written;
  // Indices of manifests that list the file as skipped; without an entry in `written` they prove
  // nothing.
  std::vector<size_t> skippedBy;
};

// What the disk holds for a file: its size and SHA-256, or why neither can be had.
struct OnDisk {
  // False with an empty `problem` means the file is not there; false with a problem means that
  // stat failed for another reason.
  bool exists = false;
  uint64_t size = 0;
  std::string sha256;
  std::string problem;
};

// Failures to stat or hash the file go into the result, so that one bad file does not stop the
// check of the others. stat follows symbolic links, so a link to a regular file is judged by its
// target.
OnDisk Look(const std::string& path) {
  OnDisk disk;
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    // ENOENT leaves `problem` empty, which Verify reports as "missing"; another error, such as
    // denied access, is reported as "damaged".
    if (errno != ENOENT) disk.problem = std::string("cannot be read: ") + std::strerror(errno);
    return disk;
  }
  disk.exists = true;
  // Tested before hashing, since reading a directory fails and reading a pipe could block.
  if (!S_ISREG(status.st_mode)) {
    disk.problem = "is no regular file";
    return disk;
  }
  disk.size = uint64_t(status.st_size);
  // Look also runs on worker threads, where an exception that escaped would end the program.
  try {
    disk.sha256 = Sha256OfFile(path);
  } catch (const QuillError& e) {
    disk.problem = std::string("cannot be read: ") + e.what();
  }
  return disk;
}

// Looks at every file on a few threads; the results keep the order of `paths`.
std::vector<OnDisk> LookAll(const std::vector<std::string>& paths) {
  // Sized before the threads start: each writes only the elements whose index it drew, so no lock
  // is needed and the vector never reallocates under them.
  std::vector<OnDisk> results(paths.size());
  std::atomic<size_t> next{0};
  const auto work = [&] {
    // fetch_add gives each index to one thread only. A thread stops at the first index past the
    // end, so a slow file holds up just the thread that drew it.
    for (size_t i; (i = next.fetch_add(1)) < paths.size();) results[i] = Look(paths[i]);
  };
  // hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostHashThreads);
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread works too: with 3 paths and 8 threads allowed, two
  // are started. With one path or none, none is started.
  for (unsigned t = 1; t < count && t < paths.size(); ++t) threads.emplace_back(work);
  work();
  // Every thread must be joined before `results` is returned, as they write into it by reference.
  for (std::thread& thread : threads) thread.join();
  return results;
}

}  // namespace

// Works in stages: read the manifests, choose the group to trust, settle the expected frames,
// compare the records with each other, and only then hash the files on which the records agree. A
// null `frameSet` means the frames the readable manifests were asked for. The result is kExitOk
// only when no problem was found.
int Verify(const std::vector<std::string>& manifestPaths, const std::vector<long>* frameSet,
           std::ostream& out) {
  // A problem makes the check fail; a note is only printed.
  std::vector<std::string> problems, notes;
  // A set, as a frame can fail for several reasons but is to be listed once, in ascending order.
  std::set<long> redo;

  std::vector<std::optional<Manifest>> manifests;
  for (const std::string& path : manifestPaths) {
    try {
      manifests.emplace_back(ReadManifestFile(path));
    } catch (const QuillError& e) {
      problems.push_back("unreadable: " + OneLine(e.what()));
      // The empty entry keeps the indices in step with `manifestPaths`, which `trusted`, `name`
      // and the records rely on.
      manifests.emplace_back();
    }
  }
  const auto name = [&](size_t i) { return OneLine(manifestPaths[i]); };

  // The manifests made alike form groups; the largest (on a tie, the one of the first
  // manifest given) is the reference, and only its records prove frames.
  std::map<SourceKey, std::vector<size_t>> groups;
  // Indices are added in ascending order, so front() is the group's earliest manifest, which the
  // tie-break below uses.
  for (size_t i = 0; i < manifests.size(); ++i)
    if (manifests[i]) groups[KeyOf(manifests[i]->source)].push_back(i);
  // Points into `groups`, which must not change from here on. If manifests 0 and 3 are alike and
  // so are 1 and 2, both groups have two members and the one holding 0 wins. It stays null when no
  // manifest could be read.
  const std::vector<size_t>* reference = nullptr;
  for (const auto& [key, members] : groups)
    if (!reference || members.size() > reference->size() ||
        (members.size() == reference->size() && members.front() < reference->front()))
      reference = &members;
  std::vector<bool> trusted(manifests.size(), false);
  if (reference)
    for (size_t i : *reference) trusted[i] = true;
  for (size_t i = 0; i < manifests.size(); ++i) {
    if (!manifests[i] || trusted[i]) continue;
    // `reference` cannot be null here: this manifest was read, so at least one group exists.
    const size_t first = reference->front();
    const std::string others =
        reference->size() > 1 ? " (and " + std::to_string(reference->size() - 1) + " more)" : "";
    for (const std::string& difference :
         Differences(manifests[i]->source, manifests[first]->source, name(first) + others))
      problems.push_back("inconsistent: " + name(i) + ": made with " + difference);
  }

  std::set<long> expected;
  if (frameSet) {
    expected.insert(frameSet->begin(), frameSet->end());
  } else {
    // Manifests outside the reference group count here too, so their frames are reported for
    // redoing instead of being dropped. `frames` is what the render was asked for, so frames it
    // never reached are expected as well.
    for (const auto& manifest : manifests)
      if (manifest) expected.insert(manifest->frames.begin(), manifest->frames.end());
    if (std::any_of(manifests.begin(), manifests.end(), [](const auto& m) { return !m; }))
      notes.push_back(
          "note: the frames of a manifest that cannot be read are unknown; give "
          "--frames to have them checked");
  }

  // Holds only what trusted manifests say, by frame and then by path.
  std::map<long, std::map<std::string, FileRecords>> byFrame;
  // Which other manifests wrote something of a frame; used only to explain why the frame is
  // missing.
  std::map<long, std::set<size_t>> untrusted;
  for (size_t i = 0; i < manifests.size(); ++i) {
    if (!manifests[i]) continue;
    const Manifest& manifest = *manifests[i];
    // No problem in itself: expected frames that such a render did not write are found missing
    // below, unless another trusted manifest records them.
    if (manifest.status != "complete")
      notes.push_back("note: " + name(i) + ": the render's status is \"" +
                      OneLine(manifest.status) + "\", not \"complete\" (it was asked for frames " +
                      FrameList(manifest.frames) + ")");
    for (const ManifestFile& file : manifest.files) {
      // Records of frames outside the expected set are ignored, so with a given frame set they can
      // neither fail the check nor count as proven.
      if (!expected.count(file.frame)) continue;
      if (!trusted[i])
        untrusted[file.frame].insert(i);
      else
        byFrame[file.frame][file.path].written.push_back({i, file.size, file.sha256});
    }
    if (!trusted[i]) continue;
    for (const ManifestFile& file : manifest.skipped)
      if (expected.count(file.frame)) byFrame[file.frame][file.path].skippedBy.push_back(i);
  }

  // Frames no trusted manifest wrote anything of.
  std::vector<long> inNone, onlyUntrusted;
  std::set<size_t> untrustedWriters;
  for (long frame : expected) {
    const auto found = byFrame.find(frame);
    // One written file is enough to pass this step; the frame's files are checked one by one
    // later.
    const bool any = found != byFrame.end() &&
                     std::any_of(found->second.begin(), found->second.end(),
                                 [](const auto& file) { return !file.second.written.empty(); });
    if (any) continue;
    // If frame 7 has no trusted record but manifest 2, made otherwise, wrote it, the message names
    // manifest 2; with no writer at all the frame is in no manifest.
    if (found == byFrame.end() && untrusted.count(frame)) {
      onlyUntrusted.push_back(frame);
      untrustedWriters.insert(untrusted[frame].begin(), untrusted[frame].end());
    } else if (found == byFrame.end()) {
      inNone.push_back(frame);
    }
    // Frames whose files were only skipped are named file by file below.
  }
  if (!inNone.empty())
    problems.push_back(std::string("missing: frame") + (inNone.size() > 1 ? "s " : " ") +
                       FrameList(inNone) + ": in no manifest");
  if (!onlyUntrusted.empty()) {
    std::string writers;
    for (size_t i : untrustedWriters) writers += (writers.empty() ? "" : ", ") + name(i);
    problems.push_back(std::string("missing: frame") + (onlyUntrusted.size() > 1 ? "s " : " ") +
                       FrameList(onlyUntrusted) + ": written only by manifests made otherwise (" +
                       writers + ")");
  }
  redo.insert(inNone.begin(), inNone.end());
  redo.insert(onlyUntrusted.begin(), onlyUntrusted.end());

  // A file recorded for two frames was written over by one of them.
  std::map<std::string, std::set<long>> framesOfPath;
  // The set holds each frame once, so two manifests recording the same path for the same frame do
  // not count as a clash.
  for (const auto& [frame, files] : byFrame)
    for (const auto& [path, records] : files)
      if (!records.written.empty()) framesOfPath[path].insert(frame);
  for (const auto& [path, frames] : framesOfPath) {
    if (frames.size() < 2) continue;
    const std::vector<long> list(frames.begin(), frames.end());
    problems.push_back("inconsistent: " + Quoted(path) + " is recorded for frames " +
                       FrameList(list) + ", so all but one were written over");
    // All the frames are redone, including the one whose bytes may have survived.
    redo.insert(frames.begin(), frames.end());
  }

  // Every recorded file on the disk, as the manifests say it is.
  std::vector<std::pair<long, std::string>> checked;
  // Grows together with `checked`: paths[k], checked[k] and later disk[k] belong to the same file.
  std::vector<std::string> paths;
  for (const auto& [frame, files] : byFrame)
    for (const auto& [path, records] : files) {
      const std::string at = "frame " + std::to_string(frame) + ": " + Quoted(path);
      if (records.written.empty()) {
        std::string by;
        for (size_t i : records.skippedBy) by += (by.empty() ? "" : ", ") + name(i);
        problems.push_back("missing: " + at + " was left as it was by --skip-existing (" + by +
                           ") and no manifest records its bytes");
        redo.insert(frame);
        continue;
      }
      // Comparing with the first record is enough, since records that all equal it also equal each
      // other. The first one that differs is named in the message.
      const Record& first = records.written.front();
      const auto other = std::find_if(
          records.written.begin(), records.written.end(),
          [&](const Record& r) { return r.size != first.size || r.sha256 != first.sha256; });
      if (other != records.written.end()) {
        problems.push_back("inconsistent: " + at + " was written with other bytes by " +
                           name(first.manifest) + " (SHA-256 " + Short(first.sha256) + ") and " +
                           name(other->manifest) + " (SHA-256 " + Short(other->sha256) + ")");
        redo.insert(frame);
        // Without agreed bytes there is nothing to hold the file on the disk against, so it is not
        // hashed.
        continue;
      }
      checked.emplace_back(frame, path);
      paths.push_back(path);
    }
  const std::vector<OnDisk> disk = LookAll(paths);
  size_t filesProven = 0;
  for (size_t k = 0; k < checked.size(); ++k) {
    const auto& [frame, path] = checked[k];
    // The entry exists and `written` is not empty, as only such files got into `checked`. Its
    // records agree, so the first stands for all.
    const Record& record = byFrame[frame][path].written.front();
    const std::string at = "frame " + std::to_string(frame) + ": " + Quoted(path);
    const std::string by = name(record.manifest);
    std::string problem;
    // The order matters: size and hash mean something only once the file exists and was read
    // without a problem. Size goes before hash because it says more: a file recorded with 1000
    // bytes and cut off at 400 is reported by its length.
    if (!disk[k].exists && disk[k].problem.empty())
      problem = "missing: " + at + " does not exist (recorded by " + by + ")";
    else if (!disk[k].problem.empty())
      problem = "damaged: " + at + " " + OneLine(disk[k].problem);
    else if (disk[k].size != record.size)
      problem = "damaged: " + at + " is " + std::to_string(disk[k].size) + " bytes, " + by +
                " recorded " + std::to_string(record.size);
    else if (disk[k].sha256 != record.sha256)
      problem = "damaged: " + at + " has the SHA-256 " + Short(disk[k].sha256) + ", " + by +
                " recorded " + Short(record.sha256);
    if (problem.empty()) {
      ++filesProven;
      continue;
    }
    problems.push_back(problem);
    redo.insert(frame);
  }

  for (const std::string& line : problems) out << line << "\n";
  for (const std::string& line : notes) out << line << "\n";
  const std::vector<long> again(redo.begin(), redo.end());
  // Depends on the problems, not on `again`: an unreadable manifest fails the check even when no
  // frame needs redoing.
  if (problems.empty())
    out << "verified frames=" << expected.size() << " files=" << filesProven
        << " manifests=" << manifests.size() << "\n";
  else
    out << "not verified: frames=" << expected.size() << " to_redo=" << again.size()
        << " problems=" << problems.size() << " manifests=" << manifests.size() << "\n";
  // Written in either case, with nothing after the equals sign when no frame is to be redone.
  out << "redo=" << (again.empty() ? "" : FrameList(again)) << "\n" << std::flush;
  return problems.empty() ? kExitOk : kExitFailed;
}

}  // namespace quill
