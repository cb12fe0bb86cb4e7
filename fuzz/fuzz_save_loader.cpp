// Feeds arbitrary bytes to the save-file loader, both the bare parser and the whole store
// (main file and backup), and checks that what it accepts survives a write and a re-read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/save/MemoryFileSystem.h"
#include "engine/save/SaveFileCodec.h"
#include "engine/save/SaveStore.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    ink::setLogSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  ink::SaveFileLimits limits;
  limits.maxArrayLength = 64;  // small limits reach the limit paths with short inputs
  limits.maxDepth = 8;
  ink::SaveFileParse parsed = ink::SaveFileCodec::parse(bytes, limits);
  if (parsed.ok) {
    std::string again = ink::SaveFileCodec::serialize(parsed.data);
    ink::SaveFileParse reparsed = ink::SaveFileCodec::parse(again, limits);
    Check(reparsed.ok && reparsed.data == parsed.data && reparsed.droppedKeys.empty());
  } else {
    Check(parsed.data.empty());
  }

  // The same bytes as the main file with a good backup beside it: the store must end up with
  // either the accepted entries or the backup, and keep any unusable file aside.
  auto fs = std::make_shared<ink::MemoryFileSystem>();
  ink::SaveData backup;
  backup["TotalCoin"] = 42;
  fs->putFile("/d/save.json", std::string(bytes));
  fs->putFile("/d/save.json.bak", ink::SaveFileCodec::serialize(backup));
  ink::SaveStore store("/d", fs);
  store.setLimits(limits);
  store.setClock([] { return std::string("T"); });
  ink::SaveLoadReport report = store.load();
  if (parsed.ok) {
    Check(report.source == ink::SaveLoadReport::Source::MainFile && store.data() == parsed.data);
  } else {
    Check(report.source == ink::SaveLoadReport::Source::Backup && store.data() == backup);
    Check(fs->readFile("/d/save.json.corrupt-T", size + 1) == std::string(bytes));
  }
  Check(store.Save());
  ink::SaveStore reread("/d", fs);
  reread.load();
  Check(reread.data() == store.data());
  return 0;
}
