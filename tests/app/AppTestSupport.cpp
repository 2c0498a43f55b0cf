#include "AppTestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace app_testing {

ScratchFolder::ScratchFolder(const std::string& name) {
  m_path = std::filesystem::temp_directory_path() /
           ("quillmere-test-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(m_path);
  std::filesystem::create_directories(m_path);
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  std::filesystem::remove_all(m_path, error);
}

std::vector<std::string> ScratchFolder::Files() const {
  std::vector<std::string> names;
  std::error_code error;  // a loop of links is no regular file
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path))
    if (entry.is_regular_file(error))
      names.push_back(std::filesystem::relative(entry.path(), m_path).string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string SmallFlow(const std::string& pattern, int width, int height, const std::string& frames) {
  return R"({
  "frames": ")" + frames + R"(",
  "size": [)" + std::to_string(width) + ", " + std::to_string(height) + R"(],
  "nodes": [
    {"name": "flat", "tool": "Pattern",
     "inputs": {"Pattern": 3, "PaRd": 0.2, "PaGn": 0.4, "PaBl": 0.6, "PaAl": 1}},
    {"name": "tint", "tool": "Color",
     "inputs": {"Image": {"from": "flat"}, "0x68436ec7": 0, "0x68436cc2": 0, "0x68436cc1": 0,
                "CSRd": [[1, 0.0], [3, 1.0]]}},
    {"name": "out", "tool": "Saver", "inputs": {"File": ")" + pattern + R"(", "Image": {"from": "tint"}}}
  ]
})";
}

}  // namespace app_testing
