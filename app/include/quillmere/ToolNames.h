// How a person names a tool: by display name, class name, short name or plug-in file name.
#pragma once

#include <string>
#include <vector>

#include "hostkit/HostKit.h"

namespace quill {

/// The plug-in file a class came from, "" for the host's own nodes and classes linked in.
std::string PluginFileOf(const Registry& registry);

/// True when a class registered earlier has the same class ID. The earlier one is the class
/// that ID stands for (FindClass finds it), so this one is never made.
bool IsShadowed(const Registry& registry);

/// The tools (classes with a factory, not shadowed) that `name` names exactly: by display
/// name, class name or short name, as flows written before any other lookup name them.
std::vector<Registry*> ToolsNamedExactly(const std::string& name);

/// The tools that `name` names, ignoring case: by display name, class name, short name, or the
/// plug-in file's name with or without ".so".
std::vector<Registry*> ToolsNamed(const std::string& name);

/// Up to `count` names of different tools closest to `name` (edit distance, ignoring case,
/// over all four kinds of name), closest first.
std::vector<std::string> ClosestToolNames(const std::string& name, size_t count);

/// The Levenshtein distance of two texts, compared without regard to ASCII case.
size_t EditDistance(const std::string& a, const std::string& b);

}  // namespace quill
