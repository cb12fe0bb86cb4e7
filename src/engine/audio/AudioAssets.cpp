#include "engine/audio/AudioAssets.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/audio/AudioJsonReader.h"
#include "engine/audio/ClipNames.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SongJson.h"
#include "engine/audio/SongStream.h"
#include "engine/audio/SongTrack.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"

namespace ink {

namespace {
constexpr int kWorkerNice = 10;  // a tenth of a normal thread's share of a busy core

// Below the main thread: on a phone with few cores the first frames must not share a core
// evenly with work nobody is waiting for yet. Threads this one starts inherit it. (Linux and
// Android nice single threads.)
void lowerThisThread() {
#if defined(__linux__)
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
#endif
}
}  // namespace

struct AudioAssets::Music {
  struct Done {
    std::string track;
    std::shared_ptr<const MusicTrack> music;
    std::exception_ptr error;
    bool fromCache = false;
    double seconds = 0.0;
  };

  std::string musicDir;
  MusicCache cache;
  bool level = true;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<std::string> todo;  // not started yet, next first
  std::deque<Done> done;         // finished, not handed to the device yet
  size_t undelivered = 0;        // main thread only
  std::atomic<bool> cancel{false};
  std::thread worker;

  Music(std::string dir, MusicCache c, bool lv) : musicDir(std::move(dir)), cache(std::move(c)), level(lv) {}
  // The flag goes up before the join, or the join would wait for the whole queue. With no tracks
  // the thread was never started and is not joinable.
  ~Music() {
    cancel.store(true);
    if (worker.joinable()) worker.join();
  }

  // The lock is held only to take a name and to store a result, never while a track is made, so
  // prefer and pumpMusic do not wait for a measurement.
  void run() {
    lowerThisThread();
    if (level) cache.removeStaleFiles();
    for (;;) {
      Done d;
      {
        std::lock_guard lock(mutex);
        if (cancel.load() || todo.empty()) return;
        d.track = std::move(todo.front());
        todo.pop_front();
      }
      try {
        d.music = make(d.track, d.fromCache);
      } catch (...) {
        // An exception leaving the thread would end the process; it is carried to pumpMusic
        // instead.
        d.error = std::current_exception();
      }
      // A cancelled make returns null; leaving here keeps that null out of done.
      if (cancel.load()) return;
      d.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::lock_guard lock(mutex);
      done.push_back(std::move(d));
      arrived.notify_all();
    }
  }

  // Runs on the worker. The cache is asked with the hash of the source text and the loop length;
  // on a miss the levels are measured and stored for next time.
  std::shared_ptr<const MusicTrack> make(const std::string& track, bool& fromCache) {
    const std::string file = songFileName(track);
    const std::string text = AudioJsonReader::readFile(musicDir + "/" + file, file);
    auto song = std::make_shared<const Song>(parseSongText(text, track));
    if (!level) return std::make_shared<SongTrack>(song, 1.0f);
    const uint64_t hash = cache.sourceHash(track, text);
    const uint64_t loop = Sequencer::loopFrames(*song);
    std::optional<SongLevels> levels = cache.load(track, hash, loop);
    fromCache = levels.has_value();
    if (!levels) {
      levels = measureSongLevels(song, -1.0f, &cancel);
      if (!levels) return nullptr;  // cancelled
      cache.store(track, hash, loop, *levels);
    }
    return std::make_shared<SongTrack>(song, levels->gain);
  }
};

AudioAssets::AudioAssets(const std::string& assetDir, std::span<const std::string_view> clips,
                         std::span<const std::string_view> tracks, MusicCache cache, bool level)
    : soundDir_(assetDir + "/sounds"), music_(std::make_unique<Music>(assetDir + "/music", std::move(cache), level)) {
  // The first frame does not wait for the clips: they are made while it is.
  std::vector<std::string> names(clips.begin(), clips.end());
  // The task owns copies of the folder, the names and the cancel flag's pointer and does not
  // capture this: the caller's views may be gone before it runs, and the assets may be moved
  // meanwhile.
  pendingClips_ = std::async(std::launch::async, [dir = soundDir_, names = std::move(names), cancel = clipsCancel_] {
    lowerThisThread();  // and so are the clip workers it starts
    const std::vector<std::string_view> views(names.begin(), names.end());
    return SoundBank::load(dir, views, cancel.get());
  });
  // No lock needed yet: the worker starts only after the queue and the count are filled.
  for (std::string_view t : tracks) music_->todo.emplace_back(t);
  music_->undelivered = music_->todo.size();
  if (!music_->todo.empty()) music_->worker = std::thread([m = music_.get()] { m->run(); });
}

AudioAssets::AudioAssets(AudioAssets&&) noexcept = default;
AudioAssets& AudioAssets::operator=(AudioAssets&&) noexcept = default;
AudioAssets::~AudioAssets() {
  // The future of std::async blocks in its destructor until the task ends, so the flag must be set
  // before the members go.
  if (clipsCancel_) clipsCancel_->store(true);  // a moved-from one has none
}

AudioAssets AudioAssets::of(const AudioCatalogue& catalogue, const std::string& assetDir, const std::string& cacheDir,
                            bool level) {
  return AudioAssets(assetDir, AudioCatalogue::views(catalogue.clips), AudioCatalogue::views(catalogue.tracks),
                     MusicCache(cacheDir), level);
}

bool AudioAssets::clipsReady() const {
  return !pendingClips_.valid() || pendingClips_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// get() leaves the future invalid, so later calls return at once. Nothing here is locked: keep all
// looks at the clips on one thread.
void AudioAssets::takeClips() const {
  if (!pendingClips_.valid()) return;
  const SoundBank bank = pendingClips_.get();
  // Floats only while levelling; the device plays int16, so that is all that is kept.
  for (const auto& [name, pcm] : bank.clips()) {
    clips_.emplace(name, std::make_shared<const Pcm16Buffer>(toPcm16(pcm)));
  }
  for (const AudioAssetError& e : bank.failures()) {
    logLine("sound: " + soundDir_ + "/" + e.what() + "; that clip stays silent");
    failures_.push_back(e);
  }
}

const std::vector<AudioAssetError>& AudioAssets::failures() const {
  takeClips();
  return failures_;
}

void AudioAssets::registerClips(AudioDevice& device) const {
  takeClips();
  for (const auto& [name, pcm] : clips_) device.registerClip(name, pcm);
}

const Pcm16Buffer* AudioAssets::clip(std::string_view name) const {
  takeClips();
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

size_t AudioAssets::clipBytes() const {
  takeClips();
  size_t total = 0;
  for (const auto& [name, pcm] : clips_) total += pcm->samples.size() * sizeof(int16_t);
  return total;
}

bool AudioAssets::allMusicDelivered() const { return !music_ || music_->undelivered == 0; }

// Affects only tracks still waiting: with A, B, C queued, preferring C gives C, A, B. The track
// being made is not interrupted, and an unknown name changes nothing.
void AudioAssets::prefer(std::string_view track) {
  if (!music_) return;
  std::lock_guard lock(music_->mutex);
  auto& todo = music_->todo;
  auto it = std::find(todo.begin(), todo.end(), track);
  if (it == todo.end() || it == todo.begin()) return;
  std::string name = std::move(*it);
  todo.erase(it);
  todo.push_front(std::move(name));
}

int AudioAssets::pumpMusic(AudioDevice& device) {
  if (!music_) return 0;
  std::deque<Music::Done> ready;
  {
    std::lock_guard lock(music_->mutex);
    // Swapping the queue out keeps the lock short; the worker can add results while the device
    // registers these.
    ready.swap(music_->done);
  }
  int delivered = 0;
  while (!ready.empty()) {
    Music::Done d = std::move(ready.front());
    ready.pop_front();
    // Failed tracks are counted off here too, but not in the return value: one good and one failed
    // track lower undelivered by 2 and return 1.
    --music_->undelivered;
    if (d.error) {
      failTrack(d.track, d.error);
      continue;
    }
    device.registerTrack(d.track, d.music);
    arrivals_.push_back({d.track, d.fromCache, d.seconds});
    ++delivered;
  }
  return delivered;
}

// Rethrowing recovers the error's type: an AudioAssetError is kept as it is, another standard
// exception is wrapped with the song's file name.
void AudioAssets::failTrack(const std::string& track, const std::exception_ptr& error) {
  takeClips();  // clips' failures come first
  const std::string file = songFileName(track);
  try {
    std::rethrow_exception(error);
  } catch (const AudioAssetError& e) {
    failures_.push_back(e);
  } catch (const std::exception& e) {
    failures_.emplace_back(file, "(shape)", e.what());
  }
  logLine("music: " + music_->musicDir + "/" + failures_.back().what() + "; that track stays silent");
}

void AudioAssets::waitForMusic(AudioDevice& device) {
  if (!music_) return;
  {
    std::unique_lock lock(music_->mutex);
    // undelivered includes finished tracks not yet pumped: with 5 tracks and 2 pumped it is 3, and
    // the wait ends once done holds 3. With none left it does not block.
    music_->arrived.wait(lock, [&] { return music_->done.size() >= music_->undelivered; });
  }
  pumpMusic(device);
}

}  // namespace ink
