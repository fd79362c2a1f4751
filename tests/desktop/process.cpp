/*
 * Runs commands as child processes, each in a temporary folder that also receives its output as a
 * file. The parent never blocks on a live child but polls it through Running, which reaps it and
 * keeps its status. Wait and the destructor build on that.
 */
#include "tests/desktop/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace desktop {
namespace {

constexpr std::chrono::seconds kPatience{60};
constexpr const char* kOutputFile = "output";

[[noreturn]] void Become(Command command, const std::filesystem::path& folder) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // also if the parent crashes
    const int output = creat((folder / kOutputFile).c_str(), 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    // execvp returns only on failure. The message then lands in the output file, and _exit leaves
    // without running the parent's exit handlers in the forked copy.
    if (chdir(folder.c_str()) == 0) execvp(words[0], words.data());
    std::perror(words[0]);
    _exit(127);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void WaitFor(const std::string& what, const std::function<bool()>& condition) {
    if (!Eventually(condition)) throw std::runtime_error("waited in vain for " + what);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream content;
    // A file that cannot be opened yields an empty string, so Output works even before the child
    // has created its file.
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in this very string, so the name is stored only afterwards.
    std::string name = std::filesystem::temp_directory_path() / "quiz-board-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// The folder is declared first and so exists before the fork, which lets parent and child agree on
// its path.
Process::Process(const Command& command) : name_(command.at(0)), id_(fork()) {
    if (id_ < 0) throw std::runtime_error("cannot start " + name_);
    if (id_ == 0) Become(command, folder_.Path());
}

Process::~Process() {
    if (!Running()) return;
    // Asks politely first; a child that is still alive after the full patience is killed.
    kill(id_, SIGTERM);
    if (Eventually([this] { return !Running(); })) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

bool Process::Running() {
    int status = 0;
    // waitpid reports an end only once, so the status is kept and no later call asks again. A
    // child killed by signal 9 gives 128 + 9 = 137.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !status_;
}

int Process::Wait() {
    WaitFor("the end of " + name_, [this] { return !Running(); });
    return *status_;
}

std::string Process::Output() const { return ReadFile(folder_.Path() / kOutputFile); }

Orphanage::Orphanage() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

Orphanage::~Orphanage() {
    // Each poll reaps at most one child. Zero means that some are still running, and a negative
    // result that none are left.
    Eventually([] { return waitpid(-1, nullptr, WNOHANG) < 0; });
}

std::string Run(const Command& command) {
    Process process(command);
    if (process.Wait() != 0) throw std::runtime_error(command[0] + " failed: " + process.Output());
    return process.Output();
}

}  // namespace desktop
