#pragma once
// The full-screen demo advert the desktop build draws itself: a house advert for Inkblade with
// a countdown and a close button while the demo service shows an interstitial, and a "video"
// with a progress bar while it shows a rewarded video (closing it early asks first and pays
// nothing). It follows the demo service's overlay state every frame, sits above every other
// drawing, swallows every touch and bound key while it shows, and runs on unscaled time so it
// works while the game stands still. It lives beside `AdsVideoController` on the persistent
// advert object, so an advert shown just before a scene load stays on screen across it.
// Without a demo service (a real advert SDK draws its own) it never shows.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/InputBindings.h"
#include "engine/services/DemoAdvertService.h"
#include "game/controls/ControlActions.h"
#include "game/services/AdvertOverlayView.h"  // also declares the engine classes used below

namespace game {

class AdvertOverlay : public ink::Behaviour {
 public:
  // Object names scripts tap.
  static constexpr const char* kCloseName = "AdClose";                // the ✕ in the top-right corner
  static constexpr const char* kKeepWatchingName = "AdKeepWatching";  // confirm dialog: back to the video
  static constexpr const char* kConfirmCloseName = "AdCloseConfirm";  // confirm dialog: close unpaid
  static constexpr const char* kRootName = "AdvertOverlay";
  // Touch priority of the blocker; the overlay's buttons sit just above it.
  static constexpr int kTouchPriority = 100000;
  static constexpr const char* kSortingLayer = "Overlay";
  static constexpr int kOrder = 1000;         // order in layer of the backdrop; everything else above it
  static constexpr float kCloseSize = 84.0f;  // design pixels: the close button's sprite

  void Awake() override;
  void Update() override;
  void LateUpdate() override { sync(); }
  void OnDestroy() override;
  const char* typeName() const override { return "AdvertOverlay"; }

  // Brings the drawing in line with the service now (LateUpdate does it every step).
  void sync();

  // What is on screen, for tests and scripts.
  ink::AdvertOverlayState::Kind shownKind() const { return shown_; }
  bool showing() const { return shown_ != ink::AdvertOverlayState::Kind::None; }
  bool confirmOpen() const { return confirmOpen_; }
  bool closeEnabled() const;
  const std::string& countdownText() const;
  float progress() const { return progress_; }  // rewarded: 0..1 of the video played

 private:
  ink::DemoAdvertService* service() const;
  void build();
  void runFootage();
  void show(ink::AdvertOverlayState::Kind kind);
  void layout();
  void refreshTexts(const ink::AdvertOverlayState& state);
  void setConfirm(bool open);
  void onClose();
  void blockActions();
  void restoreActions();
  void advanceFigures(float seconds);

  bool built_ = false;
  ink::AdvertOverlayState::Kind shown_ = ink::AdvertOverlayState::Kind::None;
  bool confirmOpen_ = false;
  float progress_ = 0.0f;
  float shownFor_ = 0.0f;  // unscaled seconds since the current advert appeared

  AdvertOverlayView view_;  // the tree (children of this object; they live and die with it)
  int comboStep_ = 0;

  // Key and pad actions press on-screen objects by name; while the advert shows they are
  // unbound (Back closes the advert) and the scene's bindings come back afterwards.
  std::array<std::string, static_cast<size_t>(GameAction::Count)> savedBindings_{};
  bool actionsBlocked_ = false;
};

}  // namespace game
