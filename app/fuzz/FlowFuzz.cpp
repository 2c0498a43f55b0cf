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
  // What loads must save and load again to the same bytes: conversion is lossless.
  try {
    const std::vector<uint8_t> saved =
        quill::WriteSavedFlow(quill::ReadSavedFlow(bytes, "fuzz.qmf"));
    if (quill::WriteSavedFlow(quill::ReadSavedFlow(saved, "again.qmf")) != saved) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  try {
    const std::string json = quill::WriteJsonFlow(
        quill::ReadJsonFlow(std::string(bytes.begin(), bytes.end()), "fuzz.json"));
    if (quill::WriteJsonFlow(quill::ReadJsonFlow(json, "again.json")) != json) __builtin_trap();
  } catch (const quill::QuillError&) {
  }
  return 0;
}
