/*
 * Plays one-shots as SDL_mixer chunks and feeds the mixer's music hook from SdlMusic. The
 * constructor claims the process-wide output flag, opens the mixer and installs the hook; the
 * destructor takes these down again. Channels are booked in a table kept apart from the mixer's
 * own state, so finished sounds are reaped before each start and on each tick to bring the two
 * back in line.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace ink {

// ---- device ----------------------------------------------------------------------------

void SdlAudioDevice::ChunkDeleter::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

SdlAudioDevice::SdlAudioDevice(int channels) : table_(channels) {
  if (open_.exchange(true)) throw std::runtime_error("audio: the output is already open");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    // The flag is given back by hand on failure, because the destructor does not run when a
    // constructor throws and later attempts would be refused.
    open_ = false;
    throw std::runtime_error(std::string("audio: SDL audio init failed: ") + SDL_GetError());
  }
  // No allowed changes: SDL converts our 44.1 kHz stereo int16 to whatever the card wants.
  if (Mix_OpenAudioDevice(kAudioSampleRate, AUDIO_S16SYS, kAudioChannels, 1024, nullptr, 0) != 0) {
    const std::string err = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    throw std::runtime_error("audio: cannot open the output: " + err);
  }
  Mix_AllocateChannels(table_.size());
  Mix_HookMusic(&SdlAudioDevice::hook, this);
}

SdlAudioDevice::~SdlAudioDevice() {
  // The hook goes first so the audio thread no longer calls into music_, and the channels halt
  // before clips_ frees the chunks they read.
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

void SdlAudioDevice::hook(void* self, uint8_t* stream, int len) {
  // SDL gives the length in bytes and a stereo frame takes 4, so 4096 bytes ask for 1024 frames.
  static_cast<SdlAudioDevice*>(self)->music_.mix(reinterpret_cast<int16_t*>(stream),
                                                 len / static_cast<int>(sizeof(int16_t) * kAudioChannels));
}

void SdlAudioDevice::registerClip(const std::string& name, std::shared_ptr<const Pcm16Buffer> pcm) {
  if (auto it = clips_.find(name); it != clips_.end()) {
    // The old chunk is about to be freed: silence every channel still playing it.
    for (int i = 0; i < table_.size(); ++i) {
      if (table_.slot(i).clip == name) {
        Mix_HaltChannel(i);
        table_.release(i);
      }
    }
    clips_.erase(it);
  }
  Clip clip;
  clip.pcm = std::move(pcm);
  // The mixer only reads a quick-loaded chunk's samples.
  clip.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.pcm->samples.data())),
                                     static_cast<Uint32>(clip.pcm->samples.size() * sizeof(int16_t))));
  // A clip without a chunk is not kept, so hasClip stays false and playOneShot returns kNoSound
  // for it.
  if (!clip.chunk) return;
  clips_.emplace(name, std::move(clip));
}

void SdlAudioDevice::registerTrack(const std::string& name, std::shared_ptr<const MusicTrack> track) {
  music_.trackArrived(name, std::move(track));
}

bool SdlAudioDevice::hasTrack(std::string_view name) const { return music_.hasTrack(name); }

void SdlAudioDevice::reapFinished() {
  for (int i = 0; i < table_.size(); ++i) {
    if (table_.slot(i).handle != kNoSound && Mix_Playing(i) == 0) table_.release(i);
  }
}

SoundHandle SdlAudioDevice::playOneShot(std::string_view name, float volume) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return kNoSound;
  reapFinished();
  const float v = std::clamp(volume, 0.0f, 1.0f);
  const ChannelTable::Start s = table_.start(it->first, it->second.pcm->seconds(), v);
  if (s.dropped != kNoSound) Mix_HaltChannel(s.channel);
  // The mixer counts volume in whole steps up to MIX_MAX_VOLUME (128), so 0.5 becomes 64.
  Mix_Volume(s.channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(s.channel, it->second.chunk.get(), 0) < 0) {
    table_.release(s.channel);
    return kNoSound;
  }
  return s.handle;
}

void SdlAudioDevice::stop(SoundHandle handle) {
  if (auto ch = table_.channelOf(handle)) {
    Mix_HaltChannel(*ch);
    table_.release(*ch);
  }
}

bool SdlAudioDevice::isPlaying(SoundHandle handle) const {
  // Asks the mixer as well as the table, since a sound that has ended keeps its slot until the
  // next reap.
  auto ch = table_.channelOf(handle);
  return ch && Mix_Playing(*ch) != 0;
}

double SdlAudioDevice::clipLength(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? 0.0 : it->second.pcm->seconds();
}

void SdlAudioDevice::tick(double) { reapFinished(); }

}  // namespace ink
