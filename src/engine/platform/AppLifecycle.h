#pragma once
// The app leaving the screen and coming back, read from SDL's events: on a phone the system's
// app events (going to the background, back to the foreground, being ended), on a desktop the
// window losing focus or being minimised. Each change reaches the game once, through the
// behaviours' OnApplicationPause, so the game saves and tells the advert service in its own
// handlers; fingers held when the app left are let go.
//
// A full-screen advert puts the app in the background on a phone. Where the game keeps
// running under it (the desktop's own house advert, a phone SDK drawing over the game), the
// advert covers the app: the same pause reaches the behaviours, and game time is held until
// the cover goes, so nothing plays on unseen. The advert itself runs on unscaled time.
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
  // Pauses or resumes directly (the background); false when nothing changed.
  bool setPaused(bool paused);
  // A full-screen cover shown or gone; false when nothing changed.
  bool setCovered(bool covered);
  // In the background or covered.
  bool paused() const { return background_ || covered_; }
  bool covered() const { return covered_; }

 private:
  // Tells the behaviours when the union of both reasons changes.
  void apply(bool wasPaused);

  World& world_;
  TouchService* touch_;
  bool background_ = false;
  bool covered_ = false;
};

}  // namespace ink
