/*
 * Simulates files as numbered inodes with two contents each, current and durable, and two name
 * tables kept the same way. Writes pass from a handle's buffer to the current data and then, on
 * sync, to the durable data; names become durable separately. Each mutating call first asks
 * step(), which is where injected faults strike. Replacing a file durably therefore takes write,
 * flush, sync, close, rename and a directory sync, in that order.
 */
#include "engine/save/MemoryFileSystem.h"

namespace ink {

// Holds an inode number, not a reference, because the inode vector can reallocate. An open handle
// keeps writing to its inode even after the name is renamed or removed.
class MemoryFile final : public WritableFile {
 public:
  MemoryFile(std::shared_ptr<MemoryFileSystem> fs, int inode) : fs_(std::move(fs)), inode_(inode) {}
  ~MemoryFile() override {
    // A destructor without close() still releases the handle (like fclose on exit); the
    // buffered bytes are lost, which is the pessimistic outcome.
  }
  bool write(std::string_view data) override {
    if (closed_ || !fs_->step()) return false;
    buffer_.append(data);
    return true;
  }
  bool flush() override {
    if (closed_ || !fs_->step()) return false;
    fs_->inodes_[inode_].data += buffer_;
    buffer_.clear();
    return true;
  }
  bool sync() override {
    if (closed_ || !fs_->step()) return false;
    // Bytes still in the buffer are not included: writing "abc" and syncing without a flush leaves
    // the durable copy unchanged.
    fs_->inodes_[inode_].durable = fs_->inodes_[inode_].data;
    return true;
  }
  bool close() override {
    if (closed_) return true;
    // Set before the step, so even a failed close ends the handle, and a repeated close succeeds
    // without using up a step.
    closed_ = true;
    if (!fs_->step()) return false;
    fs_->inodes_[inode_].data += buffer_;
    buffer_.clear();
    return true;
  }

 private:
  std::shared_ptr<MemoryFileSystem> fs_;
  int inode_;
  std::string buffer_;
  bool closed_ = false;
};

// The counter advances even for the failing step. With FailOnce at step 2, steps 0 and 1 run, 2
// fails and 3 runs again. Once crashed, calls fail uncounted.
bool MemoryFileSystem::step() {
  if (crashed_) return false;
  int n = steps_++;
  if (n != faultStep_ || fault_ == Fault::None) return true;
  if (fault_ == Fault::Crash) crashed_ = true;
  return false;
}

int MemoryFileSystem::newInode() {
  inodes_.push_back({});
  return static_cast<int>(inodes_.size()) - 1;
}

// A crash at the rename shows the effect: the new file's name was never synced, so it vanishes,
// and the old target returns with its durable contents.
void MemoryFileSystem::powerLoss() {
  names_ = durableNames_;
  for (Inode& i : inodes_) i.data = i.durable;
  crashed_ = false;
  clearFault();
}

void MemoryFileSystem::putFile(const std::string& path, std::string data) {
  // A fresh inode is used even for an existing path, so handles open on the old one cannot alter
  // the new contents.
  int id = newInode();
  inodes_[id].data = data;
  inodes_[id].durable = std::move(data);
  names_[path] = id;
  durableNames_[path] = id;
}

std::vector<std::string> MemoryFileSystem::listFiles() const {
  std::vector<std::string> out;
  for (const auto& [name, id] : names_) out.push_back(name);
  return out;
}

bool MemoryFileSystem::exists(const std::string& path) { return names_.count(path) > 0; }

std::optional<std::string> MemoryFileSystem::readFile(const std::string& path, std::size_t maxBytes) {
  auto it = names_.find(path);
  if (it == names_.end() || crashed_) return std::nullopt;
  const std::string& d = inodes_[it->second].data;
  if (d.size() > maxBytes) return std::nullopt;
  return d;
}

bool MemoryFileSystem::createDirectories(const std::string&) { return !crashed_; }

std::unique_ptr<WritableFile> MemoryFileSystem::openForWrite(const std::string& path) {
  if (!step()) return nullptr;
  auto it = names_.find(path);
  int id;
  if (it != names_.end()) {
    id = it->second;
    inodes_[id].data.clear();  // O_TRUNC: the truncation itself is not yet durable
  } else {
    id = newInode();
    names_[path] = id;
  }
  // The handle shares ownership, so the filesystem outlives it. This requires the filesystem
  // itself to be held by a shared_ptr.
  return std::make_unique<MemoryFile>(shared_from_this(), id);
}

std::unique_ptr<WritableFile> MemoryFileSystem::openForAppend(const std::string& path) {
  if (!step()) return nullptr;
  auto it = names_.find(path);
  int id;
  if (it != names_.end()) {
    id = it->second;
  } else {
    id = newInode();
    names_[path] = id;
  }
  return std::make_unique<MemoryFile>(shared_from_this(), id);
}

bool MemoryFileSystem::rename(const std::string& from, const std::string& to) {
  if (!step()) return false;
  auto it = names_.find(from);
  if (it == names_.end()) return false;
  // Read before the erase invalidates the iterator. Saving it also makes renaming a path to itself
  // work.
  int id = it->second;
  names_.erase(it);
  names_[to] = id;
  return true;
}

bool MemoryFileSystem::syncDirectory(const std::string&) {
  if (!step()) return false;
  // The argument is ignored and the whole name table becomes durable. File contents do not: an
  // unsynced new file would return empty.
  durableNames_ = names_;
  return true;
}

bool MemoryFileSystem::remove(const std::string& path) {
  if (!step()) return false;
  return names_.erase(path) > 0;
}

}  // namespace ink
