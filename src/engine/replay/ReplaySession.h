#pragma once
// Records a session (--record FILE) or plays one back (--replay FILE) on an Engine: the input
// as it reached the game, what it depended on (seed, options, saved values, remote values,
// advert outcomes) and a state hash every second of game time. A replay stops at the first
// second whose hash differs and names the objects that differ.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/replay/RecordedAdverts.h"
#include "engine/replay/ReplayFile.h"

namespace ink {

class Engine;

class ReplaySession {
 public:
  enum class Mode { Recording, Playing };
  ~ReplaySession();

  // Starts recording into `path` (written as the session runs); nullptr with a message when
  // the file cannot be written. `args` are the command-line words that shape the game.
  static std::unique_ptr<ReplaySession> record(Engine& engine, const std::string& path, const std::string& gameVersion,
                                               std::vector<std::string> args, std::string& error);
  // Starts recording mid-session (a stage played in the window), kept in memory until
  // published: `start` gives the seed, options, saved and other start values of the record;
  // its clock and remote values in force are taken from the engine now.
  static std::unique_ptr<ReplaySession> recordFromHere(Engine& engine, ReplayRecord start);
  // Recording from here: writes what is recorded so far, with its end line, to `path`
  // (through a temporary file renamed over it, so a reader never sees half a file); false
  // with a message when it cannot. The recording goes on.
  bool publish(const std::string& path, std::string& error) const;

  // Sets the engine up to play `record` back: its own saved values, recorded remote values
  // and advert outcomes; the player's input no longer counts.
  static std::unique_ptr<ReplaySession> play(Engine& engine, ReplayRecord record);

  Mode mode() const { return mode_; }
  // Replaying: the recorded inputs of the current step that came during it (the bot's),
  // given back at the same point of the step by whoever pressed them.
  void deliverInStep();
  // Replaying: every recorded step has run, or the state drifted.
  bool done() const { return done_; }
  // Replaying: 0 every hash equal, 1 it drifted (message() says where and what).
  int status() const { return drifted_ ? 1 : 0; }
  const std::string& message() const { return message_; }
  // Replaying: the state checks passed so far.
  size_t checked() const { return drifted_ ? nextHash_ - 1 : nextHash_; }
  // 0..1 of the recording played (the watch screen's bar).
  float progress() const;
  uint64_t endFrame() const { return record_.endFrame; }
  // Recording: writes the end line (also done when the session ends).
  void finish();

 private:
  ReplaySession(Engine& engine, Mode mode) : engine_(engine), mode_(mode) {}
  void beforeStep();
  void afterStep();
  void apply(const ReplayInput& in);
  void compare(const ReplayHashMark& mark);
  void observeTouches();
  // What every recording hangs on the world: remote values as they land, the advert answers
  // and events (through a recording wrapper of the service), the per-step checks; and the
  // session as the world's ReplaySession.
  void attachRecorders();

  Engine& engine_;
  Mode mode_;
  ReplayRecord record_;
  std::ofstream file_;
  std::ostringstream memory_;  // recording from here: the lines so far
  std::unique_ptr<ReplayWriter> writer_;
  std::unique_ptr<RecordedAdverts> adverts_;
  AdvertService* inner_ = nullptr;  // the real service, given back when the session ends
  int lastSecond_ = 0;
  size_t nextInput_ = 0, nextHash_ = 0;
  bool done_ = false, drifted_ = false, finished_ = false;
  std::string message_;
};

}  // namespace ink
