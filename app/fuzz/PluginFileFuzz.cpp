// libFuzzer target: random bytes as a plug-in file into the check the loader makes before
// dlopen. Every input must end in a reason or in "" without a crash or a read past the bytes,
// and "" must mean what dlopen relies on: every loadable segment lies inside the file.
#include <elf.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "hostkit/Loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The loader reads at least the ELF header and the program headers; a shorter head must be
  // refused, never read past.
  const size_t half = size / 2;
  if (hostkit::SharedObjectProblem(data, half, size).empty() && half < sizeof(Elf64_Ehdr))
    __builtin_trap();
  if (!hostkit::SharedObjectProblem(data, size, size).empty()) return 0;
  Elf64_Ehdr header;
  if (size < sizeof header) __builtin_trap();
  std::memcpy(&header, data, sizeof header);
  if (header.e_type != ET_DYN || header.e_phentsize != sizeof(Elf64_Phdr)) __builtin_trap();
  for (size_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    const unsigned __int128 at = (unsigned __int128)header.e_phoff + i * sizeof segment;
    if (at + sizeof segment > size) __builtin_trap();
    std::memcpy(&segment, data + size_t(at), sizeof segment);
    if (segment.p_type == PT_LOAD && (unsigned __int128)segment.p_offset + segment.p_filesz > size)
      __builtin_trap();
  }
  return 0;
}
