#pragma once
// An in-memory filesystem that models what a power cut keeps: file data survives only once
// synced, directory entries (creations, renames, removals) only once the directory is synced.
// Any single mutating step can be made to fail, or to "crash" the process: that step and all
// later ones fail until powerLoss() brings back what was durable.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/save/FileSystem.h"

namespace ink {

class MemoryFileSystem final : public FileSystem, public std::enable_shared_from_this<MemoryFileSystem> {
 public:
  enum class Fault { None, FailOnce, Crash };

  // Mutating steps (open, write, flush, sync, close, rename, directory sync, remove) are
  // numbered from 0 since the last resetStepCount().
  void injectFault(int step, Fault fault) {
    faultStep_ = step;
    fault_ = fault;
  }
  void clearFault() {
    fault_ = Fault::None;
    faultStep_ = -1;
  }
  int stepCount() const { return steps_; }
  void resetStepCount() { steps_ = 0; }
  bool crashed() const { return crashed_; }

  // Forgets everything that was not durable and ends the crash.
  void powerLoss();
  // The crashed process is gone but the machine kept running: everything stays.
  void endCrash() {
    crashed_ = false;
    clearFault();
  }

  // Test helpers that bypass faults and are durable at once.
  void putFile(const std::string& path, std::string data);
  std::vector<std::string> listFiles() const;

  bool exists(const std::string& path) override;
  std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) override;
  bool createDirectories(const std::string& dir) override;
  std::unique_ptr<WritableFile> openForWrite(const std::string& path) override;
  std::unique_ptr<WritableFile> openForAppend(const std::string& path) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool syncDirectory(const std::string& dir) override;
  bool remove(const std::string& path) override;

 private:
  friend class MemoryFile;
  struct Inode {
    std::string data;     // what the operating system holds
    std::string durable;  // what is on the platter
  };
  // True when the step may run; counts it and applies an injected fault.
  bool step();
  int newInode();

  std::vector<Inode> inodes_;
  std::map<std::string, int> names_;
  std::map<std::string, int> durableNames_;
  int steps_ = 0;
  int faultStep_ = -1;
  Fault fault_ = Fault::None;
  bool crashed_ = false;
};

}  // namespace ink
