#pragma once
// The key-value save file: integers and integer arrays by string key, kept in memory and
// written to one JSON file in the data folder.
//
// Saving never leaves a broken file behind: the new contents go to a temporary file that is
// flushed and synced, the current file becomes the backup (the previous generation), the
// temporary file is renamed over it and the folder is synced. A power cut at any moment leaves
// the old or the new state loadable. A file that cannot be read is moved aside under a
// time-stamped name (never deleted), then the backup is tried, then the store starts empty.
// A save cut off between its two renames leaves no main file but a complete temporary one,
// which is newer than the backup and is used first.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/save/FileSystem.h"
#include "engine/save/SaveData.h"
#include "engine/save/SaveFileCodec.h"

namespace ink {

struct SaveLoadReport {
  enum class Source { Fresh, MainFile, Interrupted, Backup, Empty };
  Source source = Source::Fresh;         // Fresh: no file at all; Empty: files were there but unusable
  std::vector<std::string> keptAside;    // paths the unusable files were moved to
  std::vector<std::string> droppedKeys;  // entries skipped because they were malformed
  std::string message;                   // the log line written, empty when all was well
};

class SaveStore {
 public:
  // Returns a UTC time stamp like "20261223T034500Z" for names of files kept aside.
  using ClockFn = std::function<std::string()>;

  SaveStore(std::string dataDir, std::shared_ptr<FileSystem> fs = MakePosixFileSystem(),
            std::string fileName = "save.json");

  // Replaces the contents with what is on disk (see the rules above).
  SaveLoadReport load();

  bool HasKey(const std::string& key) const;
  bool HoldsInt(const std::string& key) const;
  bool HoldsIntArray(const std::string& key) const;
  // The stored int; `fallback` when the key is missing or holds an array.
  int GetInt(const std::string& key, int fallback = 0) const;
  // The stored array; empty when the key is missing or holds an int.
  std::vector<int> GetIntArray(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  void SetIntArray(const std::string& key, std::vector<int> values);
  void DeleteKey(const std::string& key);
  // Writes the file durably; false (and one log line) when any step failed, in which case the
  // file on disk still holds the last good save and the values stay in memory for the next try.
  bool Save();

  const SaveData& data() const { return data_; }
  bool loaded() const { return loaded_; }
  const std::string& path() const { return path_; }
  const std::string& backupPath() const { return backupPath_; }
  void setClock(ClockFn clock) { clock_ = std::move(clock); }
  void setLimits(const SaveFileLimits& limits) { limits_ = limits; }

 private:
  std::string keepAside(const std::string& path);
  bool writeDurably(const std::string& contents, std::string& failedStep);

  std::string dir_;
  std::shared_ptr<FileSystem> fs_;
  std::string path_;
  std::string backupPath_;
  std::string tempPath_;
  SaveData data_;
  SaveFileLimits limits_;
  ClockFn clock_;
  bool loaded_ = false;
};

}  // namespace ink
