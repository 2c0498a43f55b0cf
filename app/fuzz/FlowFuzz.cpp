// libFuzzer target: random bytes into the saved-flow reader and the JSON flow reader. Every
// input must end in a flow or a QuillError: no crash, no read past the end, no other exception.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "hostkit/Loader.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"

namespace {
hostkit::PluginSet* g_plugins = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_plugins = new hostkit::PluginSet;
  const char* folder = std::getenv("QUILLMERE_PLUGIN_PATH");
  g_plugins->LoadFolder(folder && *folder ? folder : QUILLMERE_FUZZ_PLUGIN_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  try {
    quill::Flow flow = quill::ReadSavedFlow(bytes, "fuzz.qmf");
    // What loads must also save and load again.
    quill::ReadSavedFlow(quill::WriteSavedFlow(flow), "again.qmf");
  } catch (const quill::QuillError&) {
  }
  try {
    quill::Flow flow = quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json");
    quill::ReadJsonFlow(quill::WriteJsonFlow(flow), "again.json");
  } catch (const quill::QuillError&) {
  }
  return 0;
}
