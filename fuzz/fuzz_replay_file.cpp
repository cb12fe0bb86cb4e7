// Feeds arbitrary bytes to the reader of `--replay` files: it must refuse what it cannot use with
// the line and what was expected there, never throw; a recording it accepts, written again,
// reads back to the same recording.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/replay/ReplayFile.h"

namespace {

// The record as the writer lays it out (events grouped by kind, which the reader accepts too).
std::string Written(const ink::ReplayRecord& r) {
  std::ostringstream out;
  ink::ReplayWriter writer(out);
  writer.header(r);
  for (const ink::ReplayInput& in : r.inputs) writer.input(in);
  for (const ink::ReplayAdvert& a : r.adverts) writer.advert(a);
  if (r.remote) writer.remote(*r.remote);
  for (const ink::ReplayHashMark& m : r.hashes) writer.hashMark(m);
  writer.end(r.endFrame);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  ink::ReplayRecord record;
  std::string error;
  if (!ink::ReadReplay(in, INKBLADE_VERSION, record, error)) {
    fuzz::check(error.rfind("line ", 0) == 0);
    return 0;
  }
  fuzz::check(record.game == INKBLADE_VERSION && record.version == ink::ReplayRecord::kVersion);
  const std::string once = Written(record);
  std::istringstream again(once);
  ink::ReplayRecord reread;
  fuzz::check(ink::ReadReplay(again, INKBLADE_VERSION, reread, error));
  fuzz::check(Written(reread) == once);
  return 0;
}
