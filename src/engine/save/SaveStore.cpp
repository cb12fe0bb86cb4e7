/*
 * Keeps the save values in memory and moves them to and from disk through an injected file system.
 * load() tries the main file, then the temporary one when the main is missing, then the backup,
 * and returns a report whose message is also logged. The getters and setters touch only data_, so
 * a change reaches disk only through Save(), which serializes the whole map and hands it to
 * writeDurably(). load() replaces data_, so call it before setting values.
 */
#include "engine/save/SaveStore.h"

#include <ctime>

#include "engine/core/Log.h"

namespace ink {
namespace {

// Without colons the stamp can stand in a file name; with a four-digit year it takes 16 characters
// of the 32.
std::string UtcStamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// Bounds the log line: at most five keys, each cut to 40 bytes. Seven keys give the first five and
// then ", ...".
std::string JoinKeys(const std::vector<std::string>& keys) {
  std::string s;
  for (std::size_t i = 0; i < keys.size() && i < 5; ++i) {
    if (i) s += ", ";
    s += keys[i].substr(0, 40);
  }
  if (keys.size() > 5) s += ", ...";
  return s;
}

}  // namespace

// All three paths share one folder, so the renames stay inside it and syncing that folder covers
// them. An empty dataDir leaves the paths relative to the working directory.
SaveStore::SaveStore(std::string dataDir, std::shared_ptr<FileSystem> fs, std::string fileName)
    : dir_(std::move(dataDir)), fs_(std::move(fs)), clock_(UtcStamp) {
  std::string base = dir_.empty() ? fileName : dir_ + "/" + fileName;
  path_ = base;
  backupPath_ = base + ".bak";
  tempPath_ = base + ".tmp";
}

// Moves a file to a free time-stamped name and returns that name, or an empty string when the
// rename failed and the file is still in place. Two files set aside within one second get
// different names: the second ends in "-2", the next in "-3".
std::string SaveStore::keepAside(const std::string& path) {
  std::string base = path + ".corrupt-" + clock_();
  std::string target = base;
  for (int n = 2; fs_->exists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
  if (!fs_->rename(path, target)) return {};
  fs_->syncDirectory(dir_.empty() ? "." : dir_);
  return target;
}

SaveLoadReport SaveStore::load() {
  SaveLoadReport report;
  // Cleared first, so values from an earlier load or unsaved changes never mix with what is read
  // now.
  data_.clear();
  loaded_ = true;

  struct Attempt {
    bool present = false;
    SaveFileParse parse;
  };
  // Keeps "not there" apart from "there but unusable": only a file that exists has present set,
  // and then parse.error says why it failed. The choices below depend on that difference.
  auto tryFile = [&](const std::string& p) {
    Attempt a;
    a.present = fs_->exists(p);
    if (!a.present) return a;
    auto bytes = fs_->readFile(p, limits_.maxFileBytes);
    if (!bytes) {
      a.parse.error = "unreadable or larger than " + std::to_string(limits_.maxFileBytes) + " bytes";
      return a;
    }
    a.parse = SaveFileCodec::parse(*bytes, limits_);
    return a;
  };

  std::string what;  // sentences of the one log line
  Attempt main = tryFile(path_);
  if (main.present && main.parse.ok) {
    data_ = std::move(main.parse.data);
    report.source = SaveLoadReport::Source::MainFile;
    if (!main.parse.droppedKeys.empty()) {
      // The good entries are used; the original file is kept so nothing is silently lost.
      report.droppedKeys = main.parse.droppedKeys;
      std::string aside = keepAside(path_);
      if (!aside.empty()) report.keptAside.push_back(aside);
      what = "save: " + path_ + " had " + std::to_string(report.droppedKeys.size()) + " malformed entries (" +
             JoinKeys(report.droppedKeys) + "), skipped them" + (aside.empty() ? "" : "; original kept as " + aside);
    }
  } else if (Attempt tmp = main.present ? Attempt{} : tryFile(tempPath_);
             tmp.present && tmp.parse.ok && tmp.parse.droppedKeys.empty()) {
    // Reached only with no main file, the state between the two renames of writeDurably(). A
    // temporary file that lost even one entry is not taken, and the backup is tried instead.
    data_ = std::move(tmp.parse.data);
    report.source = SaveLoadReport::Source::Interrupted;
    what = "save: " + path_ + " missing; recovered the interrupted save " + tempPath_;
  } else {
    if (main.present) {
      std::string aside = keepAside(path_);
      if (!aside.empty()) report.keptAside.push_back(aside);
      what = "save: " + path_ + " is " + main.parse.error + "; kept as " +
             (aside.empty() ? std::string("is (could not move it)") : aside);
    }
    // `what` is still empty here only if the main file was missing, so the messages below supply
    // that opening themselves.
    Attempt bak = tryFile(backupPath_);
    if (bak.present && bak.parse.ok) {
      data_ = std::move(bak.parse.data);
      report.droppedKeys = bak.parse.droppedKeys;
      report.source = SaveLoadReport::Source::Backup;
      what += std::string(what.empty() ? "save: " + path_ + " missing" : "") + "; loaded backup " + backupPath_;
    } else if (bak.present) {
      std::string aside = keepAside(backupPath_);
      if (!aside.empty()) report.keptAside.push_back(aside);
      report.source = SaveLoadReport::Source::Empty;
      what += std::string(what.empty() ? "save: " + path_ + " missing" : "") + "; backup is " + bak.parse.error +
              (aside.empty() ? "" : ", kept as " + aside) + "; starting from defaults";
    } else if (main.present) {
      report.source = SaveLoadReport::Source::Empty;
      what += "; no backup; starting from defaults";
    } else {
      // A first start is normal, so `what` stays empty and nothing is logged.
      report.source = SaveLoadReport::Source::Fresh;
    }
  }
  if (!what.empty()) {
    report.message = what;
    logLine(what);
  }
  return report;
}

bool SaveStore::HasKey(const std::string& key) const { return data_.count(key) > 0; }

bool SaveStore::HoldsInt(const std::string& key) const {
  auto it = data_.find(key);
  return it != data_.end() && std::holds_alternative<int>(it->second);
}

bool SaveStore::HoldsIntArray(const std::string& key) const {
  auto it = data_.find(key);
  return it != data_.end() && std::holds_alternative<std::vector<int>>(it->second);
}

int SaveStore::GetInt(const std::string& key, int fallback) const {
  auto it = data_.find(key);
  if (it == data_.end()) return fallback;
  // No conversion takes place: a key holding an array yields the fallback.
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

std::vector<int> SaveStore::GetIntArray(const std::string& key) const {
  auto it = data_.find(key);
  if (it == data_.end()) return {};
  if (const auto* v = std::get_if<std::vector<int>>(&it->second)) return *v;
  return {};
}

// Replaces whatever the key held, so an array can become an int.
void SaveStore::SetInt(const std::string& key, int value) { data_[key] = value; }

void SaveStore::SetIntArray(const std::string& key, std::vector<int> values) { data_[key] = std::move(values); }

void SaveStore::DeleteKey(const std::string& key) { data_.erase(key); }

// Returns at the first failing step and names it in failedStep for the log line. The order
// matters: the new contents must be synced before either rename touches the current save.
bool SaveStore::writeDurably(const std::string& contents, std::string& failedStep) {
  const std::string dir = dir_.empty() ? "." : dir_;
  if (!fs_->createDirectories(dir)) {
    failedStep = "create the folder";
    return false;
  }

  auto file = fs_->openForWrite(tempPath_);
  if (!file) {
    failedStep = "open " + tempPath_;
    return false;
  }
  bool ok = true;
  if (!file->write(contents)) {
    failedStep = "write";
    ok = false;
  } else if (!file->flush()) {
    failedStep = "flush";
    ok = false;
  } else if (!file->sync()) {
    failedStep = "sync";
    ok = false;
  }
  // Closes even after a failed write, but the check of ok keeps the earlier step as the reported
  // one.
  if (!file->close() && ok) {
    failedStep = "close";
    ok = false;
  }
  file.reset();
  if (!ok) {
    // Removed so that a later load() cannot take it for an interrupted save.
    fs_->remove(tempPath_);
    return false;
  }

  // The current file becomes the backup; between the two renames only the backup exists,
  // and load() falls back to it.
  bool hadMain = fs_->exists(path_);
  // When load() has moved the main file aside there is nothing to rename, and the existing backup
  // stays as it is.
  if (hadMain && !fs_->rename(path_, backupPath_)) {
    failedStep = "rename the previous save to " + backupPath_;
    fs_->remove(tempPath_);
    return false;
  }
  if (!fs_->rename(tempPath_, path_)) {
    failedStep = "rename " + tempPath_ + " over " + path_;
    // Puts the previous save back under its main name.
    if (hadMain) fs_->rename(backupPath_, path_);
    fs_->remove(tempPath_);
    return false;
  }
  if (!fs_->syncDirectory(dir)) {
    failedStep = "sync the folder";
    return false;
  }
  return true;
}

bool SaveStore::Save() {
  std::string failedStep;
  if (writeDurably(SaveFileCodec::serialize(data_), failedStep)) return true;
  logLine("save: could not write " + path_ + " (" + failedStep + " failed); the last good save stays on disk");
  return false;
}

}  // namespace ink
