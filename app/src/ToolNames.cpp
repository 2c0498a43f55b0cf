/*
 * Finds the one registered tool that a name means. FindTool has the host's own nodes registered,
 * then walks the ClassRegistry list through ToolsNamedExactly and, if that finds nothing, through
 * the wider ToolsNamed. A single match is returned; several matches or none end in BadInput, with
 * the matches described or the closest names suggested. IsTool filters these walks, so a shadowed
 * registration is neither found nor suggested.
 */
#include "quillmere/ToolNames.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include "hostkit/Loader.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/HostNodes.h"

namespace quill {
namespace {

// The cast matters because std::tolower is undefined for negative values, which the bytes of a
// non-ASCII name have where char is signed.
char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// Of several registrations with one class ID, only the one FindClass returns passes.
bool IsTool(const Registry& registry) { return registry.Factory() && !IsShadowed(registry); }

// Every name a person may give the tool: the three of the registration, then the plug-in
// file's name without and with ".so".
std::vector<std::string> NamesOf(const Registry& registry) {
  // The order decides ties in ClosestToolNames, where the earlier of two equally close names is
  // kept.
  std::vector<std::string> names{registry.DisplayName(), registry.ClassName()};
  // An empty short name is left out; otherwise an empty search name would match it.
  if (const char* shortName = registry.Tags().GetString(REG_ShortName, nullptr);
      shortName && *shortName)
    names.emplace_back(shortName);
  const std::string file = PluginFileOf(registry);
  if (!file.empty()) {
    const std::filesystem::path path(file);
    // Only the last extension goes: "a.b.so" gives "a.b".
    names.push_back(path.stem().string());
    names.push_back(path.filename().string());
  }
  return names;
}

std::string Describe(const Registry& registry) {
  std::string text = std::string("\"") + registry.DisplayName() + "\" (" + registry.ClassName();
  const std::string file = PluginFileOf(registry);
  text += file.empty() ? std::string(", the host's own") : ", " + file;
  return text + ")";
}

}  // namespace

// Empty when the registration has no module. The cast is unchecked and relies on Module() pointing
// to a hostkit::Module.
std::string PluginFileOf(const Registry& registry) {
  const auto* module = static_cast<const hostkit::Module*>(registry.Module());
  return module ? module->path : "";
}

// Compares addresses, not IDs: the question is whether the lookup by ID leads back to this very
// registration.
bool IsShadowed(const Registry& registry) { return FindClass(registry.ClassID()) != &registry; }

// File names are not compared here; only ToolsNamed accepts them.
std::vector<Registry*> ToolsNamedExactly(const std::string& name) {
  std::vector<Registry*> found;
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next()) {
    if (!IsTool(*reg)) continue;
    const char* shortName = reg->Tags().GetString(REG_ShortName, nullptr);
    if (name == reg->DisplayName() || name == reg->ClassName() ||
        (shortName && *shortName && name == shortName))
      found.push_back(reg);
  }
  return found;
}

std::vector<Registry*> ToolsNamed(const std::string& name) {
  std::vector<Registry*> found;
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next()) {
    if (!IsTool(*reg)) continue;
    const std::vector<std::string> names = NamesOf(*reg);
    if (std::any_of(names.begin(), names.end(),
                    [&](const std::string& each) { return SameIgnoringCase(each, name); }))
      found.push_back(reg);
  }
  return found;
}

// Levenshtein distance without regard to case, keeping two rows of the table: previous[j] is the
// distance from the first i - 1 bytes of `a` to the first j of `b`. "blr" and "Blur" are 1 apart,
// for the inserted "u". It counts bytes, so a replaced multi-byte character can cost more than 1.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> previous(b.size() + 1), current(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t substitute = previous[j - 1] + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitute});
    }
    // The finished row becomes `previous`, which is why the result is read from there; with an
    // empty `a` it is still the first row and gives b.size().
    std::swap(previous, current);
  }
  return previous[b.size()];
}

std::vector<std::string> ClosestToolNames(const std::string& name, size_t count) {
  // Each tool counts once, under the name of it that comes closest.
  std::vector<std::pair<size_t, std::string>> candidates;
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next()) {
    if (!IsTool(*reg)) continue;
    // The largest size_t, so that the first name compared replaces it.
    std::pair<size_t, std::string> best{size_t(-1), ""};
    for (const std::string& each : NamesOf(*reg)) {
      const size_t distance = EditDistance(name, each);
      if (distance < best.first) best = {distance, each};
    }
    candidates.push_back(std::move(best));
  }
  // Sorts by distance, then by name, so the order in the registry has no influence.
  std::sort(candidates.begin(), candidates.end());
  std::vector<std::string> names;
  // Tools can share a name, so repeats are passed over and `count` limits distinct names.
  for (size_t i = 0; i < candidates.size() && names.size() < count; ++i)
    if (std::find(names.begin(), names.end(), candidates[i].second) == names.end())
      names.push_back(candidates[i].second);
  return names;
}

// Exact names first, so that every flow written before case and file names were accepted
// still finds its tool even where another tool's name differs from it only in case.
Registry& FindTool(const std::string& name) {
  // Must come before the searches, which see only what is already in the registry.
  RegisterHostNodes();
  std::vector<Registry*> found = ToolsNamedExactly(name);
  if (found.empty()) found = ToolsNamed(name);
  // Several exact matches are an error at once; the wider search could only add to them.
  if (found.size() == 1) return *found.front();
  if (found.size() > 1) {
    std::string which;
    // Three tools are joined as "A, B and C".
    for (size_t i = 0; i < found.size(); ++i)
      which += (i == 0 ? "" : i + 1 == found.size() ? " and " : ", ") + Describe(*found[i]);
    throw BadInput("the tool name \"" + name + "\" names " + std::to_string(found.size()) +
                   " tools: " + which + "; give its class name or plug-in file");
  }
  std::string suggestions;
  for (const std::string& each : ClosestToolNames(name, 3))
    suggestions += (suggestions.empty() ? "" : ", ") + ("\"" + each + "\"");
  throw BadInput("unknown tool \"" + name + "\"" +
                 (suggestions.empty() ? std::string(" (no tools are loaded)")
                                      : " (did you mean " + suggestions + "?)") +
                 "; `quillmere list` shows every tool");
}

}  // namespace quill
