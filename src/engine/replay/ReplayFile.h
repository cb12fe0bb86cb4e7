#pragma once
// A session's recording: what it started from and the input as it reached the game, as JSON
// lines (the layout is in README.md, "Replays"). The last line carries a checksum of every
// byte before it, so a damaged or cut file is told apart from a real one.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/replay/StateHash.h"
#include "engine/save/SaveData.h"

namespace ink {

class GameObject;
class World;

// An object by its place in the tree: each step is a name and the count of earlier siblings
// (or roots) of that name. Empty: no object (a touch on nothing).
using ObjectPath = std::vector<std::pair<std::string, int>>;
ObjectPath PathOf(const GameObject& obj);
GameObject* FindByPath(World& world, const ObjectPath& path);
std::string PathText(const ObjectPath& path);  // "Canvas/HUD/Attack" for messages

// A finger as it reached the game. Touch: a finger went down on `path` (or on nothing);
// Press: an object pressed directly (keys, pads, the bot); Release: the finger let go.
struct ReplayInput {
  enum class Kind { Touch, Press, Release };
  uint64_t frame = 0;   // steps run when it came (in a step: that step's number)
  bool inStep = false;  // came during a step (the bot), not between steps (a player)
  Kind kind = Kind::Touch;
  int finger = 0;
  ObjectPath path;      // Touch, Press
  bool inside = false;  // Release: over the object
};

// An advert outcome at the service's interface: "interstitialReady" / "rewardedReady" /
// "fullScreen" (the answer a query got, when it changed), "rewarded" (placement), "rewardedShowFailed",
// "interstitialLoadFailed" (text), "interstitialClosed", "impression" (ad unit).
struct ReplayAdvert {
  uint64_t frame = 0;
  std::string event;
  std::string text;
  bool value = false;
  // Answers: from which query of that kind on (1 = the first) the answer holds, since a step
  // may ask before and after a player's tap between steps.
  uint64_t query = 0;
};

struct ReplayHashMark {
  int second = 0;      // game second it was taken at
  uint64_t frame = 0;  // after this step
  StateHashResult state;
};

struct ReplayRemote {
  uint64_t frame = 0;
  bool ok = false;
  std::map<std::string, double> values;
};

// Where game time stood when a recording started mid-session (a stage recorded in the
// window): a replay starts its clock there, so steps, seconds and hashes line up.
struct ReplayClock {
  uint64_t frame = 0;         // steps run before the recording's first
  double time = 0.0;          // game seconds
  double unscaledTime = 0.0;  // real seconds
  float timeScale = 1.0f;
};

struct ReplayRecord {
  static constexpr int kVersion = 1;
  int version = kVersion;
  std::string game;  // the game's version that recorded it
  uint64_t seed = 0;
  std::vector<std::string> args;     // the command-line options that shape the game
  SaveData save;                     // the saved values at the start
  SaveData run;                      // the game's values at the start that are not saved (empty: fresh start)
  std::optional<ReplayClock> clock;  // unset: the recording starts at program start
  std::vector<ReplayInput> inputs;
  std::vector<ReplayAdvert> adverts;
  std::vector<ReplayHashMark> hashes;
  std::optional<ReplayRemote> remote;
  uint64_t endFrame = 0;
};

// Writes a recording line by line as the session runs.
class ReplayWriter {
 public:
  explicit ReplayWriter(std::ostream& out) : out_(out) {}
  void header(const ReplayRecord& r);
  void input(const ReplayInput& in);
  void advert(const ReplayAdvert& a);
  void remote(const ReplayRemote& r);
  void hashMark(const ReplayHashMark& m);
  void end(uint64_t frame);
  // The end line `end` would write now, leaving the writer as it is (a recording that goes
  // on can be published at any step).
  std::string endLine(uint64_t frame) const;

 private:
  void line(const std::string& text);
  std::ostream& out_;
  uint64_t sum_ = 0xCBF29CE484222325ull;
};

// Reads a whole recording; false with "line N: what was expected" for a damaged or foreign
// file (including one of another version of the format or of the game).
bool ReadReplay(std::istream& in, const std::string& gameVersion, ReplayRecord& out, std::string& error);

}  // namespace ink
