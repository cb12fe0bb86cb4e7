#pragma once
// Reads and writes the save file: a JSON document
//   { "format": "inkblade-save", "version": 1, "values": { "TotalCoin": 12000, "BonusStage": [-1, ...] } }
// The reader trusts nothing: it streams the document (no tree is built), refuses oversized or
// deeply nested files, and drops single entries of the wrong kind instead of guessing.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/SaveData.h"

namespace ink {

struct SaveFileLimits {
  std::size_t maxFileBytes = 1 << 20;  // bytes; larger files are refused whole
  std::size_t maxArrayLength = 4096;   // entries; longer arrays are dropped
  std::size_t maxKeyLength = 256;      // bytes; longer keys are dropped
  int maxDepth = 32;                   // nesting levels; deeper documents are refused whole
};

struct SaveFileParse {
  bool ok = false;                       // the document is a save file we can use
  std::string error;                     // why not, when !ok
  int version = 0;                       // the file's format version
  SaveData data;                         // entries that were good
  std::vector<std::string> droppedKeys;  // entries that were present but unusable
};

class SaveFileCodec {
 public:
  static constexpr int kFormatVersion = 1;
  static constexpr const char* kFormatName = "inkblade-save";

  static SaveFileParse parse(std::string_view bytes, const SaveFileLimits& limits = {});
  // Deterministic: keys sorted, one entry per line, arrays on one line.
  static std::string serialize(const SaveData& data);
};

}  // namespace ink
