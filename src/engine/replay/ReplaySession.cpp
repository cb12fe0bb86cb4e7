/*
 * Records a play session, or plays one back, by hooking into the engine's steps, touches and
 * services. A recording writes its header first; then observers pass touches, advert outcomes and
 * remote values to writer_ as they come, and afterStep() adds a state hash when a new game second
 * begins. A replay puts back seeds, clock and saved values, feeds the recorded inputs in by step
 * number and compares the hashes. A mismatch sets drifted_ and done_ and leaves a message. While
 * it is attached, the session is the world's ReplaySession service.
 */
#include "engine/replay/ReplaySession.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/services/RemoteSettingsClient.h"

namespace ink {

ReplaySession::~ReplaySession() {
  finish();
  World& w = engine_.world;
  if (w.service<ReplaySession>() == this) w.setService<ReplaySession>(nullptr);
  // Puts the earlier service back before adverts_ is destroyed, or the world would keep a dangling
  // pointer. A service that someone else has set since is left alone.
  if (adverts_ && w.service<AdvertService>() == adverts_.get()) w.setService<AdvertService>(inner_);
  engine_.beforeStep = nullptr;
  engine_.afterStep = nullptr;
}

std::unique_ptr<ReplaySession> ReplaySession::record(Engine& engine, const std::string& path,
                                                     const std::string& gameVersion, std::vector<std::string> args,
                                                     std::string& error) {
  std::unique_ptr<ReplaySession> s(new ReplaySession(engine, Mode::Recording));
  // Binary mode keeps each line end a single newline byte, the one the checksum counts.
  s->file_.open(path, std::ios::binary | std::ios::trunc);
  if (!s->file_) {
    error = "cannot write the recording " + path;
    return nullptr;
  }
  s->writer_ = std::make_unique<ReplayWriter>(s->file_);
  World& w = engine.world;
  ReplayRecord& r = s->record_;
  r.game = gameVersion;
  r.seed = w.random().seed();
  r.args = std::move(args);
  // The store is loaded first if it was not yet, or the header would note the values as they were
  // before loading.
  if (auto* store = w.service<SaveStore>()) {
    if (!store->loaded()) store->load();
    r.save = store->data();
  }
  s->writer_->header(r);
  s->observeTouches();
  s->attachRecorders();
  return s;
}

// Records into memory_, which publish() copies to disk. The caller supplies the start values; the
// clock is set from the present time and any inputs are dropped.
std::unique_ptr<ReplaySession> ReplaySession::recordFromHere(Engine& engine, ReplayRecord start) {
  std::unique_ptr<ReplaySession> s(new ReplaySession(engine, Mode::Recording));
  s->writer_ = std::make_unique<ReplayWriter>(s->memory_);
  World& w = engine.world;
  const GameTime& t = w.time();
  start.clock = ReplayClock{t.frameCount, t.time, t.unscaledTime, t.timeScale};
  start.inputs.clear();
  s->record_ = std::move(start);
  // The second already under way gets no hash: when started at 12.4 s, the first mark comes at
  // second 13.
  s->lastSecond_ = static_cast<int>(std::floor(t.time + 1e-9));
  s->writer_->header(s->record_);
  if (auto* remote = w.service<RemoteSettingsClient>()) {
    // The values in force now land on the replay's first step, as if fetched just before.
    if (remote->LastFetchStatus() == FetchStatus::Success)
      s->writer_->remote({t.frameCount, true, remote->fetchedValues()});
    else if (remote->LastFetchStatus() == FetchStatus::Failure)
      s->writer_->remote({t.frameCount, false, {}});
  }
  s->observeTouches();
  s->attachRecorders();
  return s;
}

void ReplaySession::attachRecorders() {
  World& w = engine_.world;
  if (auto* remote = w.service<RemoteSettingsClient>())
    remote->setLandedObserver([this](uint64_t step, bool ok, const std::map<std::string, double>& values) {
      writer_->remote({step, ok, values});
    });
  if (auto* inner = w.service<AdvertService>()) {
    inner_ = inner;
    // The recorder takes the service's place in the world, so later lookups get it and its calls
    // pass on to inner.
    adverts_ = std::make_unique<RecordedAdverts>(w, *inner, [this](const ReplayAdvert& a) { writer_->advert(a); });
    w.setService<AdvertService>(adverts_.get());
  }
  engine_.afterStep = [this] { afterStep(); };
  w.setService<ReplaySession>(this);
}

// Writes the recording so far as a complete file and lets the recording go on. The text goes to a
// temporary name that is then renamed, so a failed write does not leave a half-written file at
// path.
bool ReplaySession::publish(const std::string& path, std::string& error) const {
  if (mode_ != Mode::Recording || !writer_) {
    error = "nothing is being recorded";
    return false;
  }
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << memory_.str() << writer_->endLine(engine_.world.time().frameCount) << '\n';
    out.flush();
    // A failed open is caught here too, since the stream stays in its failed state.
    if (!out) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  // The block above has closed the file, which some systems require before a rename.
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = "cannot move " + temporary + " to " + path + ": " + ec.message();
    return false;
  }
  return true;
}

void ReplaySession::observeTouches() {
  World& w = engine_.world;
  // Objects are noted by path, since a pointer means nothing in another run. The inStep flag
  // decides whether beforeStep() or deliverInStep() gives the input back.
  auto note = [this, &w](ReplayInput::Kind kind, int finger, GameObject* obj, bool inside) {
    ReplayInput in;
    in.frame = w.time().frameCount;
    in.inStep = w.inStep();
    in.kind = kind;
    in.finger = finger;
    if (obj) in.path = PathOf(*obj);
    in.inside = inside;
    writer_->input(in);
  };
  TouchService::InputObserver o;
  o.touched = [note](int finger, GameObject* obj) { note(ReplayInput::Kind::Touch, finger, obj, false); };
  o.pressed = [note](int finger, GameObject* obj) { note(ReplayInput::Kind::Press, finger, obj, false); };
  o.released = [note](int finger, bool inside) { note(ReplayInput::Kind::Release, finger, nullptr, inside); };
  engine_.touch.setInputObserver(std::move(o));
}

std::unique_ptr<ReplaySession> ReplaySession::play(Engine& engine, ReplayRecord record) {
  std::unique_ptr<ReplaySession> s(new ReplaySession(engine, Mode::Playing));
  World& w = engine.world;
  s->record_ = std::move(record);
  const ReplayRecord& r = s->record_;
  w.random().reseed(r.seed);
  // Seeded from the same recorded number but with a different value, so the two streams do not
  // start alike.
  w.lookRandom().reseed(r.seed ^ 0x9E3779B97F4A7C15ull);
  if (r.clock) {
    GameTime& t = w.time();
    t.frameCount = r.clock->frame;
    t.time = r.clock->time;
    t.unscaledTime = r.clock->unscaledTime;
    t.timeScale = r.clock->timeScale;
  }
  if (!r.run.empty() && engine.restoreRunValues) engine.restoreRunValues(r.run);
  if (auto* store = w.service<SaveStore>()) {
    for (const auto& [key, value] : r.save) {
      if (const int* i = std::get_if<int>(&value))
        store->SetInt(key, *i);
      else
        store->SetIntArray(key, std::get<std::vector<int>>(value));
    }
    store->Save();
  }
  if (auto* remote = w.service<RemoteSettingsClient>()) {
    RemoteLanding landing;
    landing.mode = RemoteLanding::Mode::Recorded;
    landing.recordedLanded = r.remote.has_value();
    // With nothing recorded, the step is the largest possible value, one that no session reaches.
    landing.recordedStep = r.remote ? r.remote->frame : std::numeric_limits<uint64_t>::max();
    landing.recordedOk = r.remote && r.remote->ok;
    if (r.remote) landing.recordedValues = r.remote->values;
    remote->setLanding(std::move(landing));
  }
  s->inner_ = w.service<AdvertService>();
  const std::string platform = s->inner_ ? s->inner_->PlatformName() : "replay";
  // Built without an inner service, so advert calls made during the replay reach no real one; just
  // the platform name is taken over.
  s->adverts_ = std::make_unique<RecordedAdverts>(w, r.adverts, platform);
  w.setService<AdvertService>(s->adverts_.get());
  ReplaySession* self = s.get();
  // After the services' own hook (added before): where the real service raises its events.
  w.addStepHook(StepPhase::BeforeUpdate, [self](World& world) {
    // The destructor leaves this hook in place but clears the service slot. The test then fails,
    // and self is compared without being followed.
    if (world.service<ReplaySession>() == self) self->adverts_->raiseDue();
  });
  engine.beforeStep = [self] { self->beforeStep(); };
  engine.afterStep = [self] { self->afterStep(); };
  w.setService<ReplaySession>(self);
  // There is nothing to play if the recording ended where it began, such as a clock at step 600
  // and an end frame of 600.
  s->done_ = r.endFrame <= (r.clock ? r.clock->frame : 0);
  return s;
}

void ReplaySession::apply(const ReplayInput& in) {
  World& w = engine_.world;
  GameObject* obj = in.kind == ReplayInput::Kind::Release ? nullptr : FindByPath(w, in.path);
  // An empty path is a recorded touch on nothing and is passed on as null. A path that leads
  // nowhere means the replayed game has gone another way, so the replay ends with a message.
  if (in.kind != ReplayInput::Kind::Release && !in.path.empty() && !obj && !drifted_) {
    drifted_ = done_ = true;
    message_ = "replay: step " + std::to_string(in.frame) + ": the recorded touch on " + PathText(in.path) +
               " finds no such object";
    return;
  }
  switch (in.kind) {
    case ReplayInput::Kind::Touch:
      engine_.touch.touchOn(in.finger, obj);
      break;
    case ReplayInput::Kind::Press:
      engine_.touch.pressObject(obj, in.finger);
      break;
    case ReplayInput::Kind::Release:
      engine_.touch.releaseObject(in.finger, in.inside);
      break;
  }
}

void ReplaySession::beforeStep() {
  if (mode_ != Mode::Playing || done_) return;
  const uint64_t steps = engine_.world.time().frameCount;
  bool any = false;
  // Inputs go in file order, and an in-step input at the head holds back those after it. One noted
  // after 30 steps is applied here before the 31st runs.
  while (nextInput_ < record_.inputs.size() && !record_.inputs[nextInput_].inStep &&
         record_.inputs[nextInput_].frame <= steps) {
    apply(record_.inputs[nextInput_++]);
    any = true;
  }
  // As the window and scripts do after input between steps.
  if (any) engine_.world.flushPending();
}

// Relies on frameCount being the number of the step under way, as observeTouches() noted it. It
// does nothing while recording, so callers need not check the mode.
void ReplaySession::deliverInStep() {
  if (mode_ != Mode::Playing || done_) return;
  const uint64_t step = engine_.world.time().frameCount;
  while (nextInput_ < record_.inputs.size() && record_.inputs[nextInput_].inStep &&
         record_.inputs[nextInput_].frame <= step)
    apply(record_.inputs[nextInput_++]);
}

void ReplaySession::afterStep() {
  World& w = engine_.world;
  const uint64_t step = w.time().frameCount;
  if (mode_ == Mode::Recording) {
    // Added-up step lengths can fall just short of a whole second; the small addition makes
    // 0.9999999999 count as 1.
    const int second = static_cast<int>(std::floor(w.time().time + 1e-9));
    // A step that goes from second 3 to second 5 writes one mark, for 5. The finished_ test keeps
    // marks from following the end line, which ReadReplay would refuse.
    if (second > lastSecond_ && writer_ && !finished_) {
      lastSecond_ = second;
      writer_->hashMark({second, step, engine_.stateHash.compute(w)});
    }
    return;
  }
  if (done_) return;
  deliverInStep();  // a bot press nobody gave back during the step still comes, late
  while (nextHash_ < record_.hashes.size() && record_.hashes[nextHash_].frame <= step && !done_)
    compare(record_.hashes[nextHash_++]);
  if (step >= record_.endFrame) done_ = true;
}

void ReplaySession::compare(const ReplayHashMark& mark) {
  const StateHashResult now = engine_.stateHash.compute(engine_.world);
  // The step must match too, so a mark that was passed by counts as a difference even if the
  // hashes agree.
  if (now.hash == mark.state.hash && mark.frame == engine_.world.time().frameCount) return;
  std::map<std::string, uint32_t> recorded, replayed;
  for (const ObjectHash& o : mark.state.objects) recorded[o.key] = o.hash;
  for (const ObjectHash& o : now.objects) replayed[o.key] = o.hash;
  std::set<std::string> differ;
  // Finds objects that are gone or changed; the next loop adds those that exist only in the
  // replay. The set keeps the names sorted and without repeats.
  for (const auto& [key, h] : recorded)
    if (!replayed.count(key) || replayed[key] != h) differ.insert(key);
  for (const auto& [key, h] : replayed)
    if (!recorded.count(key)) differ.insert(key);
  std::string names;
  for (const std::string& k : differ) names += (names.empty() ? "" : ", ") + k;
  drifted_ = done_ = true;
  message_ = "replay: the state differs at second " + std::to_string(mark.second) + " (step " +
             std::to_string(mark.frame) + "): " +
             (names.empty() ? std::string("no object differs, the random streams, time or saved values do")
                            : "objects " + names);
}

float ReplaySession::progress() const {
  // A recording started mid-session counts from its own first step.
  const uint64_t first = record_.clock ? record_.clock->frame : 0;
  // Avoids a division by zero, and an unsigned wrap when the end lies before the start.
  if (record_.endFrame <= first) return 1.0f;
  const uint64_t now = std::max(engine_.world.time().frameCount, first);
  // With first 600, an end frame of 1800 and now 900, this is 300 / 1200 = 0.25.
  const double p = static_cast<double>(now - first) / static_cast<double>(record_.endFrame - first);
  return static_cast<float>(std::min(1.0, p));
}

// Can be called early and again from the destructor: finished_ lets only the first call write the
// end line.
void ReplaySession::finish() {
  if (mode_ != Mode::Recording || finished_ || !writer_) return;
  finished_ = true;
  writer_->end(engine_.world.time().frameCount);
  file_.close();
  // Touches and remote values that arrive later would otherwise be written after the end line.
  engine_.touch.setInputObserver({});
  if (auto* remote = engine_.world.service<RemoteSettingsClient>()) remote->setLandedObserver(nullptr);
}

}  // namespace ink
