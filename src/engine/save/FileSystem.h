#pragma once
// The few filesystem operations the save store needs, one call per step, so a test can make
// any single step fail (or the "machine" lose power after it) and check what survives.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual bool write(std::string_view data) = 0;  // into the user-space buffer
  virtual bool flush() = 0;                       // buffer -> operating system
  virtual bool sync() = 0;                        // operating system -> disk (fsync)
  virtual bool close() = 0;                       // idempotent
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool exists(const std::string& path) = 0;
  // Whole file, or nothing when it is missing, unreadable or larger than maxBytes.
  virtual std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) = 0;
  virtual bool createDirectories(const std::string& dir) = 0;
  // Creates or truncates; nullptr on failure.
  virtual std::unique_ptr<WritableFile> openForWrite(const std::string& path) = 0;
  // Opens for appending, creating the file when needed; nullptr on failure.
  virtual std::unique_ptr<WritableFile> openForAppend(const std::string& path) = 0;
  // Atomically replaces `to` when it exists.
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool syncDirectory(const std::string& dir) = 0;
  virtual bool remove(const std::string& path) = 0;
};

// The real filesystem (POSIX calls).
std::shared_ptr<FileSystem> MakePosixFileSystem();

}  // namespace ink
