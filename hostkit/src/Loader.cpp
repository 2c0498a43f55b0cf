/*
 * Loads plug-in libraries into the process, records why a file was refused, and unloads them
 * again. LoadFile has ReadHead fetch the ELF headers and SharedObjectProblem judge them, so that a
 * cut or foreign file is turned down with a plain reason before dlopen maps it. The classes that
 * dlopen brings into ClassRegistry are then checked for version and duplicates and given their
 * init hooks. Unload goes the other way: cleanup hooks, dlclose, then the Module record.
 */
#include "hostkit/Loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "hostkit/Registry.h"

namespace hostkit {
namespace {

// The ELF flavour of this build: plug-ins are built by the same compiler for the same target.
#if UINTPTR_MAX == 0xffffffffffffffffu
using ElfHeader = Elf64_Ehdr;
using ProgramHeader = Elf64_Phdr;
// SharedObjectProblem compares the class, byte order and machine in a file's header with these
// constants; kBits serves only its message.
constexpr unsigned char kClass = ELFCLASS64;
constexpr int kBits = 64;
#else
using ElfHeader = Elf32_Ehdr;
using ProgramHeader = Elf32_Phdr;
constexpr unsigned char kClass = ELFCLASS32;
constexpr int kBits = 32;
#endif
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif
#if defined(__x86_64__)
constexpr uint16_t kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr uint16_t kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr uint16_t kMachine = EM_386;
#elif defined(__arm__)
constexpr uint16_t kMachine = EM_ARM;
#elif defined(__riscv)
constexpr uint16_t kMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr uint16_t kMachine = EM_PPC64;
#else
constexpr uint16_t kMachine = EM_NONE;  // unknown here: dlopen judges the machine
#endif

std::string MachineName(uint16_t machine) {
  switch (machine) {
    case EM_X86_64:
      return "x86-64";
    case EM_AARCH64:
      return "AArch64";
    case EM_386:
      return "i386";
    case EM_ARM:
      return "ARM";
    case EM_RISCV:
      return "RISC-V";
    case EM_PPC64:
      return "PowerPC 64";
    default:
      return "machine " + std::to_string(machine);
  }
}

// The file's head: the ELF header and, when the header is sound, up to the end of the program
// headers. Fills `problem` when the file cannot be read or is no regular file.
std::vector<uint8_t> ReadHead(const std::string& path, uint64_t& fileSize, std::string& problem) {
  // Non-blocking, so that a FIFO named like a plug-in cannot stall the program.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    problem = std::string("cannot be opened: ") + std::strerror(errno);
    return {};
  }
  std::vector<uint8_t> head;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = "is not a regular file";
  } else {
    fileSize = uint64_t(info.st_size);
    // Reads on from what head already holds, up to size or the end of the file. With a 64-byte
    // header and nine 56-byte program headers at offset 64, the first call reads 64 bytes and the
    // second the next 504.
    auto readUpTo = [&](uint64_t size) {
      const size_t at = head.size();
      head.resize(size_t(std::min<uint64_t>(size, fileSize)));
      size_t done = at;
      int error = 0;
      while (done < head.size()) {
        const ssize_t got = pread(fd, head.data() + done, head.size() - done, off_t(done));
        // An interrupted read is tried again. A result of 0 means the file ended before the size
        // fstat gave, so there is no errno to report.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        done += size_t(got);
      }
      if (done < head.size()) {
        problem =
            std::string("cannot be read: ") + (error ? std::strerror(error) : "it got shorter");
        head.resize(done);
      }
    };
    readUpTo(sizeof(ElfHeader));
    if (problem.empty() && head.size() == sizeof(ElfHeader)) {
      ElfHeader header;
      std::memcpy(&header, head.data(), sizeof header);
      const uint64_t table = uint64_t(header.e_phnum) * header.e_phentsize;
      // Subtracting after the first test keeps a huge e_phoff from wrapping the sum. A table that
      // does not fit is left unread, and SharedObjectProblem reports the cut.
      if (header.e_phoff <= fileSize && table <= fileSize - header.e_phoff)
        readUpTo(header.e_phoff + table);
    }
  }
  close(fd);
  return head;
}

}  // namespace

// Returns an empty string for a head it accepts, otherwise a phrase to follow the file's name. The
// order matters: the identification bytes are laid out alike in 32-bit and 64-bit files, so class
// and byte order are settled before the rest is read as an ElfHeader.
std::string SharedObjectProblem(const uint8_t* head, size_t headSize, uint64_t fileSize) {
  const std::string size = " of the " + std::to_string(fileSize) + "-byte file";
  if (fileSize == 0) return "is empty (not a shared object)";
  if (headSize < SELFMAG || std::memcmp(head, ELFMAG, SELFMAG) != 0)
    return "is not an ELF file (not a shared object)";
  if (headSize < EI_NIDENT)
    return "is cut inside its ELF header at byte " + std::to_string(fileSize);
  const unsigned char elfClass = head[EI_CLASS], byteOrder = head[EI_DATA];
  if (elfClass != kClass)
    return std::string("is a ") +
           (elfClass == ELFCLASS32   ? "32-bit"
            : elfClass == ELFCLASS64 ? "64-bit"
                                     : "unknown-class") +
           " ELF file; this host is " + std::to_string(kBits) + "-bit";
  if (byteOrder != kByteOrder)
    return std::string("is a ") +
           (byteOrder == ELFDATA2MSB   ? "big-endian"
            : byteOrder == ELFDATA2LSB ? "little-endian"
                                       : "unknown byte order") +
           " ELF file; this host is " +
           (kByteOrder == ELFDATA2LSB ? "little-endian" : "big-endian");
  if (head[EI_VERSION] != EV_CURRENT)
    return "has the unknown ELF version " + std::to_string(head[EI_VERSION]);
  if (headSize < sizeof(ElfHeader))
    return "is cut inside its ELF header at byte " + std::to_string(fileSize);
  ElfHeader header;
  std::memcpy(&header, head, sizeof header);
  if (header.e_type != ET_DYN)
    return "is not a shared object (ELF type " + std::to_string(header.e_type) + ")";
  if (kMachine != EM_NONE && header.e_machine != kMachine)
    return "is built for " + MachineName(header.e_machine) + "; this host is " +
           MachineName(kMachine);
  if (header.e_phnum == 0) return "has no program headers";
  // The loop below steps by sizeof(ProgramHeader), so the file's entry size must agree.
  if (header.e_phentsize != sizeof(ProgramHeader))
    return "has program headers of " + std::to_string(header.e_phentsize) + " bytes, not " +
           std::to_string(sizeof(ProgramHeader));
  const uint64_t table = uint64_t(header.e_phnum) * sizeof(ProgramHeader);
  // In a 1000-byte file with the table at 900, three 56-byte headers need 168 bytes but only 100
  // remain, so it is cut.
  if (header.e_phoff > fileSize || table > fileSize - header.e_phoff)
    return "is cut: its program headers end past the end" + size;
  if (header.e_phoff + table > headSize) return "has program headers that were not read";
  int loadable = 0;
  for (uint32_t i = 0; i < header.e_phnum; ++i) {
    ProgramHeader segment;
    std::memcpy(&segment, head + header.e_phoff + i * sizeof(ProgramHeader), sizeof segment);
    if (segment.p_type != PT_LOAD) continue;
    ++loadable;
    // p_filesz counts bytes taken from the file; p_memsz may be larger for zeroed data and is no
    // sign of a cut. Touching a mapped page wholly past the end of the file raises SIGBUS, so such
    // a segment is refused here.
    if (segment.p_offset > fileSize || segment.p_filesz > fileSize - segment.p_offset)
      return "is cut: loadable segment " + std::to_string(loadable) + " (" +
             std::to_string(segment.p_filesz) + " bytes from byte " +
             std::to_string(segment.p_offset) + ") ends past the end" + size;
  }
  if (loadable == 0) return "has no loadable segment";
  return "";
}

PluginSet::~PluginSet() { UnloadAll(); }

bool PluginSet::LoadFolder(const std::string& folder) {
  std::error_code error;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // Only the last suffix counts: libx.so.1 has the extension .1 and is passed over.
    if (entry.path().extension() == ".so") files.push_back(entry.path().string());
  }
  if (error) {
    m_failures.push_back({folder, "cannot read the plug-in folder: " + error.message()});
    return false;
  }
  // Directory order is unspecified, so sorting makes the load order repeatable. A file that fails
  // is recorded in m_failures and does not change the result, which tells only that the folder was
  // read.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) LoadFile(file);
  return true;
}

bool PluginSet::LoadFile(const std::string& path) {
  // Symbolic links are resolved, so one file reached by two paths is loaded once and the second
  // call returns true.
  const std::string canonical = std::filesystem::weakly_canonical(path).string();
  for (const auto& module : m_modules)
    if (module->path == canonical) return true;

  uint64_t fileSize = 0;
  std::string problem;
  const std::vector<uint8_t> head = ReadHead(canonical, fileSize, problem);
  if (problem.empty()) problem = SharedObjectProblem(head.data(), head.size(), fileSize);
  if (!problem.empty()) {
    m_failures.push_back({path, problem});
    return false;
  }

  auto module = std::make_unique<Module>();
  module->path = canonical;
  // The library's static constructors run inside dlopen, so the module must be set before it for
  // the classes they register to be tied to it. RTLD_NOW makes a missing function fail here rather
  // than at its first call.
  SetLoadingModule(module.get());
  void* handle = dlopen(canonical.c_str(), RTLD_NOW | RTLD_LOCAL);
  SetLoadingModule(nullptr);
  if (!handle) {
    const char* reason = dlerror();
    m_failures.push_back({path, reason ? reason : "unknown loader error"});
    return false;
  }
  module->handle = handle;

  int classes = 0;
  // The version checks of all classes come before the first init hook, so a refused library is
  // closed without any cleanup hook being due.
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next()) {
    if (reg->Module() != module.get()) continue;
    ++classes;
    if (reg->BuiltAgainst() != kHostKitAbiVersion) {
      m_failures.push_back({path, std::string("class ") + reg->ClassName() +
                                      " was built against HostKit version " +
                                      std::to_string(reg->BuiltAgainst()) + ", this host is " +
                                      std::to_string(kHostKitAbiVersion)});
      dlclose(handle);
      return false;
    }
  }
  if (classes == 0) {
    m_failures.push_back({path, "registers no class (not a plug-in of this host)"});
    dlclose(handle);
    return false;
  }
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next()) {
    if (reg->Module() != module.get()) continue;
    // FindClass gives the registry in use for this ID. When that is another one, the clash is
    // noted but the load still succeeds; the noted path is empty if the class in use has no
    // module.
    const Registry* used = FindClass(reg->ClassID());
    if (used == reg) continue;
    const auto* usedModule = static_cast<const Module*>(used->Module());
    m_duplicates.push_back(
        {reg->ClassID(), reg->ClassName(), usedModule ? usedModule->path : "", canonical});
  }
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next())
    if (reg->Module() == module.get()) {
      auto init = reinterpret_cast<RegistryHook>(reg->GetData(REG_InitHook));
      if (init) init(reg);
    }
  // Moving the unique_ptr leaves the Module at the same address, so the registries' Module()
  // pointers still match it in Unload.
  m_modules.push_back(std::move(module));
  return true;
}

bool PluginSet::Unload(const std::string& path) {
  const std::string canonical = std::filesystem::weakly_canonical(path).string();
  for (auto it = m_modules.begin(); it != m_modules.end(); ++it) {
    if ((*it)->path != canonical) continue;
    for (Registry* reg = ClassRegistry; reg; reg = reg->Next())
      if (reg->Module() == it->get()) {
        // The hook's code lives in the library, so it has to run before dlclose. Operators made
        // from these classes must be gone by then too, as their code may be unmapped.
        auto cleanup = reinterpret_cast<RegistryHook>(reg->GetData(REG_CleanupHook));
        if (cleanup) cleanup(reg);
      }
    dlclose((*it)->handle);
    // Erased after dlclose, so the Module still exists while the library's static destructors run.
    m_modules.erase(it);
    return true;
  }
  return false;
}

// Works from the last loaded back to the first.
void PluginSet::UnloadAll() {
  while (!m_modules.empty()) Unload(m_modules.back()->path);
}

// A given folder wins, then a non-empty environment variable, then plugins beside the executable:
// /opt/app/host gives /opt/app/plugins. If the link cannot be read, the result is relative to the
// working directory. Whether the folder exists is not checked here; LoadFolder reports that.
std::string PluginFolder(const std::string& override) {
  if (!override.empty()) return override;
  if (const char* env = std::getenv("QUILLMERE_PLUGIN_PATH"); env && *env) return env;
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "plugins";
  return (self.parent_path() / "plugins").string();
}

}  // namespace hostkit
