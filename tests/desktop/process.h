// Child processes, temporary folders and waiting. A failure is an exception.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// Polls the condition. Returns false if it does not hold within a generous time.
bool Eventually(const std::function<bool()>& condition);

// The same, but a condition that never holds is a failure.
void WaitFor(const std::string& what, const std::function<bool()>& condition);

std::string ReadFile(const std::filesystem::path& file);

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

using Command = std::vector<std::string>;

// A child that ends with its owner. It runs in an empty folder of its own.
class Process {
public:
    explicit Process(const Command& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return id_; }
    bool Running();
    int Wait();                  // the exit status, or 128 and the signal's number
    std::string Output() const;  // standard output and standard error so far

private:
    TemporaryFolder folder_;
    std::string name_;
    pid_t id_;
    std::optional<int> status_;
};

// Adopts the processes that children leave behind, and waits at its end until all have ended.
// It must outlive every Process.
class Orphanage {
public:
    Orphanage();
    Orphanage(const Orphanage&) = delete;
    Orphanage& operator=(const Orphanage&) = delete;
    ~Orphanage();
};

// Runs a command that must succeed, and returns its output.
std::string Run(const Command& command);

}  // namespace desktop
