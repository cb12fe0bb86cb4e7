#pragma once
// Field reading for our audio JSON files with the error naming file and field path. Unknown
// keys are errors too: a misspelt "relase" would otherwise silently keep its default.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/audio/AudioAssetError.h"

namespace ink {

class AudioJsonReader {
 public:
  explicit AudioJsonReader(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  [[noreturn]] void fail(const std::string& field, const std::string& message) const {
    throw AudioAssetError(file_, field.empty() ? "(root)" : field, message);
  }

  static std::string join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }
  static std::string index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

  const nlohmann::json& object(const nlohmann::json& j, const std::string& path) const;
  const nlohmann::json& array(const nlohmann::json& j, const std::string& path) const;
  void onlyKeys(const nlohmann::json& obj, const std::string& path,
                std::initializer_list<std::string_view> allowed) const;

  // Reads obj[key] into out when present; leaves out untouched when absent.
  void number(const nlohmann::json& obj, std::string_view key, const std::string& path, float& out, float min,
              float max) const;
  void integer(const nlohmann::json& obj, std::string_view key, const std::string& path, int& out, int min,
               int max) const;
  void boolean(const nlohmann::json& obj, std::string_view key, const std::string& path, bool& out) const;
  void string(const nlohmann::json& obj, std::string_view key, const std::string& path, std::string& out) const;

  // Parses a whole file; syntax errors are reported with the byte offset.
  static nlohmann::json parseFile(const std::string& fullPath, const std::string& shownName);
  static nlohmann::json parseText(const std::string& text, const std::string& shownName);
  // The whole file as bytes; throws AudioAssetError when it cannot be opened.
  static std::string readFile(const std::string& fullPath, const std::string& shownName);

 private:
  std::string file_;
};

}  // namespace ink
