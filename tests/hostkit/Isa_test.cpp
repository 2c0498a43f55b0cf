// The choice of instruction set: names, what the processor supports, the QUILLMERE_ISA
// override (followed, and refused at start when it names no set or one the processor lacks),
// and switching between requests.
#include "hostkit/Isa.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using hostkit::Isa;

constexpr Isa kAll[] = {Isa::kScalar, Isa::kSse2, Isa::kVex, Isa::kAvx2};

struct Outcome {
  int status = -1;  // the exit status, -1 when the program did not exit normally
  std::string errors;
};

// Runs this test program (listing its tests only: it starts, loads HostKit and stops) with
// QUILLMERE_ISA set to `value`, and collects its exit status and standard error.
Outcome RunWithIsa(const std::string& value) {
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QUILLMERE_ISA=", 14) != 0) variables.emplace_back(*e);
  variables.push_back("QUILLMERE_ISA=" + value);
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  char program[] = "/proc/self/exe";
  char list[] = "--gtest_list_tests";
  char* argv[] = {program, list, nullptr};

  Outcome outcome;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return outcome;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned == 0) {
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
      outcome.errors.append(buffer, size_t(n));
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  }
  close(pipeEnds[0]);
  return outcome;
}

bool ProcessorHasAvx() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("avx");
#else
  return false;
#endif
}

// The eight-lane paths are built for x86-64 only.
bool ProcessorHasAvx2() {
#if defined(__x86_64__)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace

TEST(Isa, NamesAreTheOverrideValues) {
  EXPECT_STREQ(hostkit::IsaName(Isa::kScalar), "scalar");
  EXPECT_STREQ(hostkit::IsaName(Isa::kSse2), "sse2");
  EXPECT_STREQ(hostkit::IsaName(Isa::kVex), "vex");
  EXPECT_STREQ(hostkit::IsaName(Isa::kAvx2), "avx2");
  EXPECT_STREQ(hostkit::IsaName(Isa(7)), "unknown");
}

TEST(Isa, SupportedSetsAreWhatTheBuildAndProcessorHave) {
  EXPECT_TRUE(hostkit::IsaSupported(Isa::kScalar));
#if defined(__SSE2__)
  EXPECT_TRUE(hostkit::IsaSupported(Isa::kSse2));
#else
  EXPECT_FALSE(hostkit::IsaSupported(Isa::kSse2));
#endif
  EXPECT_EQ(hostkit::IsaSupported(Isa::kVex),
            hostkit::IsaSupported(Isa::kSse2) && ProcessorHasAvx());
  EXPECT_EQ(hostkit::IsaSupported(Isa::kAvx2),
            hostkit::IsaSupported(Isa::kVex) && ProcessorHasAvx2());
  EXPECT_FALSE(hostkit::IsaSupported(Isa(7)));
}

// Under CTest's isa runs the variable is set; in the plain runs it is not, and the best set
// there is is chosen.
TEST(Isa, TheChosenSetIsTheOverrideOrTheBest) {
  const char* value = std::getenv("QUILLMERE_ISA");
  if (value && *value) {
    EXPECT_STREQ(hostkit::IsaName(hostkit::ChosenIsa()), value);
  } else {
    Isa best = Isa::kScalar;
    for (Isa isa : kAll)
      if (hostkit::IsaSupported(isa)) best = isa;
    EXPECT_EQ(hostkit::ChosenIsa(), best);
  }
}

TEST(Isa, SetIsaSwitchesToSupportedSetsOnly) {
  const Isa before = hostkit::ChosenIsa();
  for (Isa isa : kAll) {
    const Isa previous = hostkit::ChosenIsa();
    EXPECT_EQ(hostkit::SetIsa(isa), hostkit::IsaSupported(isa)) << hostkit::IsaName(isa);
    EXPECT_EQ(hostkit::ChosenIsa(), hostkit::IsaSupported(isa) ? isa : previous);
  }
  EXPECT_FALSE(hostkit::SetIsa(Isa(7)));
  EXPECT_TRUE(hostkit::SetIsa(before));
  EXPECT_EQ(hostkit::ChosenIsa(), before);
}

TEST(Isa, TheOverrideIsCheckedWhenHostKitLoads) {
  struct Case {
    const char* value;
    int status;
    const char* message;  // part of standard error; "" for none
  } cases[] = {
      {"scalar", 0, ""},
      {"sse2", hostkit::IsaSupported(Isa::kSse2) ? 0 : 77, ""},
      {"vex", hostkit::IsaSupported(Isa::kVex) ? 0 : 77, ""},
      {"avx2", hostkit::IsaSupported(Isa::kAvx2) ? 0 : 77, ""},
      {"", 0, ""},
      {"avx512", 2,
       "QUILLMERE_ISA=avx512 is not an instruction set: use scalar, sse2, vex or avx2"},
      {"SSE2", 2, "QUILLMERE_ISA=SSE2 is not an instruction set"},
      {"vex ", 2, "QUILLMERE_ISA=vex  is not an instruction set"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunWithIsa(c.value);
    EXPECT_EQ(outcome.status, c.status) << "QUILLMERE_ISA=" << c.value << ": " << outcome.errors;
    if (*c.message) {
      EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
    } else if (c.status == 0) {
      EXPECT_EQ(outcome.errors, "") << "QUILLMERE_ISA=" << c.value;
    } else {
      EXPECT_NE(outcome.errors.find("this processor cannot run"), std::string::npos)
          << outcome.errors;
    }
  }
}
