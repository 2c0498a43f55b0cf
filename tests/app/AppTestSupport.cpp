/*
 * Runs programs as child processes for tests and gives them disposable folders and plain byte file
 * access. A test makes a folder, writes its inputs there, runs a program in it and compares the
 * files and text left behind. RunProgram forks, joins the child's two output streams to pipes,
 * drains both until they close and only then collects the exit status. The folder must outlive
 * such a run, since its destructor deletes the whole tree.
 */
#include "AppTestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace app_testing {

ScratchFolder::ScratchFolder(const std::string& name) {
  // The process id keeps test processes running at the same time apart. Within one process the
  // same name gives the same path, so whatever an earlier user left there is removed first.
  m_path = std::filesystem::temp_directory_path() /
           ("quillmere-test-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(m_path);
  std::filesystem::create_directories(m_path);
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  // The error_code form reports a failed removal without throwing, which matters in a destructor.
  std::filesystem::remove_all(m_path, error);
}

std::vector<std::string> ScratchFolder::Files() const {
  std::vector<std::string> names;
  std::error_code error;  // a loop of links is no regular file
  // Lexically relative: a program still running in the folder may rename a file between the
  // listing and this line, and resolving the vanished path on the disk would throw.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path))
    if (entry.is_regular_file(error))
      names.push_back(entry.path().lexically_relative(m_path).string());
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

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& folder, const std::vector<std::string>& environment) {
  int out[2], err[2];
  ProgramRun run;
  if (pipe(out) != 0) return run;
  if (pipe(err) != 0) {
    close(out[0]);
    close(out[1]);
    return run;
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    const int none = open("/dev/null", O_RDONLY);
    dup2(none, STDIN_FILENO);
    close(out[0]);
    close(err[0]);
    // _exit skips the exit handlers and stdio buffers copied from the parent. Status 99 means the
    // folder could not be entered, and 98 below that execv returned, which it does only on
    // failure.
    if (chdir(folder.c_str()) != 0) _exit(99);
    for (const std::string& entry : environment) {
      // Only the first '=' separates, so "A=b=c" sets A to "b=c".
      const size_t eq = entry.find('=');
      if (eq == std::string::npos)
        unsetenv(entry.c_str());
      else
        setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(98);
  }
  // The parent must drop its write ends, or the reads below would never see end of file.
  close(out[1]);
  close(err[1]);
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&run.out, &run.err};
  int openPipes = 2;
  // Both pipes are served together: reading one to its end first could hang once the child filled
  // the other and blocked.
  while (openPipes > 0 && poll(fds, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, size_t(n));
      } else {
        close(fds[i].fd);
        // poll ignores a negative descriptor, so a finished pipe stays in the array without waking
        // the loop.
        fds[i].fd = -1;
        --openPipes;
      }
    }
  }
  for (const pollfd& fd : fds)
    if (fd.fd >= 0) close(fd.fd);
  int status = 0;
  waitpid(child, &status, 0);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

std::string SmallFlow(const std::string& pattern, int width, int height,
                      const std::string& frames) {
  return R"({
  "frames": ")" +
         frames + R"(",
  "size": [)" +
         std::to_string(width) + ", " + std::to_string(height) + R"(],
  "nodes": [
    {"name": "flat", "tool": "Pattern",
     "inputs": {"Pattern": 3, "PaRd": 0.2, "PaGn": 0.4, "PaBl": 0.6, "PaAl": 1}},
    {"name": "tint", "tool": "Color",
     "inputs": {"Image": {"from": "flat"}, "0x68436ec7": 0, "0x68436cc2": 0, "0x68436cc1": 0,
                "CSRd": [[1, 0.0], [3, 1.0]]}},
    {"name": "out", "tool": "Saver", "inputs": {"File": ")" +
         pattern + R"(", "Image": {"from": "tint"}}}
  ]
})";
}

}  // namespace app_testing
