#pragma once
// The advert overlay's tree: the house advert card, the rewarded "video" with its progress
// bar, the top bar (label, countdown, close button) and the close-early dialog. Built once,
// hidden; AdvertOverlay shows, lays out and fills it.
#include <functional>

namespace ink {
class GameObject;
class ShapeRenderer;
class SpriteRenderer;
class TextMesh;
class TouchCollider;
namespace anim {
class SkeletonAnimation;
}
}  // namespace ink

namespace game {

// Design pixels the layout needs to know of the tree.
inline constexpr float kAdvertCardWidth = 1000.0f;  // the house advert's picture, 16:9
inline constexpr float kAdvertCardHeight = 562.0f;
inline constexpr float kAdvertBarHeight = 14.0f;  // the video's progress bar

struct AdvertOverlayView {
  ink::GameObject* root = nullptr;
  ink::GameObject* interstitial = nullptr;
  ink::GameObject* rewarded = nullptr;
  ink::GameObject* card = nullptr;
  ink::SpriteRenderer* ambience = nullptr;
  ink::GameObject* playIcon = nullptr;
  ink::GameObject* video = nullptr;
  ink::GameObject* confirm = nullptr;
  ink::GameObject* topLeft = nullptr;
  ink::GameObject* topRight = nullptr;
  ink::GameObject* bottom = nullptr;
  ink::GameObject* hint = nullptr;
  ink::ShapeRenderer* backdrop = nullptr;
  ink::TouchCollider* blocker = nullptr;
  ink::ShapeRenderer* labelBox = nullptr;
  ink::TextMesh* label = nullptr;
  ink::TextMesh* countdown = nullptr;
  ink::SpriteRenderer* closeSprite = nullptr;
  ink::TouchCollider* closeCollider = nullptr;
  ink::ShapeRenderer* barTrack = nullptr;
  ink::ShapeRenderer* barFill = nullptr;
  ink::GameObject* barFillObject = nullptr;
  ink::TextMesh* secondsLeft = nullptr;
  ink::ShapeRenderer* confirmDim = nullptr;
  ink::TouchCollider* confirmBlocker = nullptr;
  ink::anim::SkeletonAnimation* hero = nullptr;  // null without the skeleton library
  ink::anim::SkeletonAnimation* foe = nullptr;
};

// What the overlay's buttons do.
struct AdvertOverlayActions {
  std::function<void()> close;         // the ✕
  std::function<void()> keepWatching;  // dialog: back to the video
  std::function<void()> confirmClose;  // dialog: close unpaid
};

// Builds the hidden tree under `host`.
AdvertOverlayView BuildAdvertOverlay(ink::GameObject& host, AdvertOverlayActions actions);

}  // namespace game
