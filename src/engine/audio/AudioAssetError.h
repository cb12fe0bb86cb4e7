#pragma once
// A broken sound recipe or music file: says which file and which field, e.g.
// "PlayerAxe.json: voices[1].env.decay: expected a number".
#include <stdexcept>
#include <string>

namespace ink {

class AudioAssetError : public std::runtime_error {
 public:
  AudioAssetError(std::string file, std::string field, const std::string& message)
      : std::runtime_error(file + ": " + field + ": " + message), file_(std::move(file)), field_(std::move(field)) {}
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }

 private:
  std::string file_;
  std::string field_;
};

}  // namespace ink
