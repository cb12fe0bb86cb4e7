/*
 * Carries out the save store's file steps with C streams for the data and POSIX calls for syncing,
 * checking and deleting. A failed call comes back as false, nullptr or an empty optional. To
 * replace a file so that it survives a power cut, the caller goes through write, flush, sync,
 * close, rename and then a sync of the directory.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/save/FileSystem.h"

namespace ink {
namespace {

class PosixFile final : public WritableFile {
 public:
  explicit PosixFile(std::FILE* f) : file_(f) {}
  // The result of this close is lost; a caller that needs it calls close() first.
  ~PosixFile() override { close(); }
  bool write(std::string_view data) override {
    return file_ && std::fwrite(data.data(), 1, data.size(), file_) == data.size();
  }
  bool flush() override { return file_ && std::fflush(file_) == 0; }
  // fsync covers what the system already holds, so bytes still in the stream's buffer need flush()
  // first.
  bool sync() override { return file_ && ::fsync(::fileno(file_)) == 0; }
  bool close() override {
    if (!file_) return true;
    bool ok = std::fclose(file_) == 0;
    // Cleared even when fclose fails, because the stream may not be used again after it.
    file_ = nullptr;
    return ok;
  }

 private:
  std::FILE* file_;
};

class PosixFileSystem final : public FileSystem {
 public:
  bool exists(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
  }

  std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) override {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    char buf[16384];
    bool ok = true;
    while (true) {
      std::size_t n = std::fread(buf, 1, sizeof buf, f);
      if (n > 0) {
        // Tested before appending, so `out` never exceeds the limit. With maxBytes 20000, reads of
        // 16384 and 3616 pass; one byte more refuses the whole file.
        if (out.size() + n > maxBytes) {
          ok = false;
          break;
        }
        out.append(buf, n);
      }
      // A short read means the end or an error, and ferror tells which. A file of exactly 16384
      // bytes takes a second read that returns 0.
      if (n < sizeof buf) {
        if (std::ferror(f)) ok = false;
        break;
      }
    }
    std::fclose(f);
    if (!ok) return std::nullopt;
    return out;
  }

  bool createDirectories(const std::string& dir) override {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A directory that is already there counts as success.
    return !ec && std::filesystem::is_directory(dir, ec);
  }

  std::unique_ptr<WritableFile> openForWrite(const std::string& path) override {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return nullptr;
    return std::make_unique<PosixFile>(f);
  }

  std::unique_ptr<WritableFile> openForAppend(const std::string& path) override {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return nullptr;
    return std::make_unique<PosixFile>(f);
  }

  bool rename(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }

  bool syncDirectory(const std::string& dir) override {
    // O_DIRECTORY makes the open fail when the path is something else.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
  }

  // unlink does not take directories, and a missing file gives false.
  bool remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
};

}  // namespace

std::shared_ptr<FileSystem> MakePosixFileSystem() { return std::make_shared<PosixFileSystem>(); }

}  // namespace ink
