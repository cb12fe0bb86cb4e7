#pragma once
// The app leaving the screen and coming back, read from SDL's events: on a phone the system's
// app events (going to the background, back to the foreground, being ended), on a desktop the
// window losing focus or being minimised. Each change reaches the game once, through the
// behaviours' OnApplicationPause, so the game saves and tells the advert service in its own
// handlers; fingers held when the app left are let go.
union SDL_Event;

namespace ink {

class World;
class TouchService;

class AppLifecycle {
 public:
  enum class Change { None, Pause, Resume, Quit };

  AppLifecycle(World& world, TouchService* touch) : world_(world), touch_(touch) {}

  // Reads one event; returns what it changed (None for events that are not about the app,
  // and for a second pause or resume in a row: a phone sends both an app and a window event).
  Change handle(const SDL_Event& event);
  // Pauses or resumes directly; false when nothing changed.
  bool setPaused(bool paused);
  bool paused() const { return paused_; }

 private:
  World& world_;
  TouchService* touch_;
  bool paused_ = false;
};

}  // namespace ink
