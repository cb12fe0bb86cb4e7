/*
 * Builds the advert's whole object tree in one pass and hands back raw pointers to the parts that
 * change later. Small helpers attach sprites, shapes, texts and buttons at a drawing order counted
 * from the backdrop, and one builder per section fills its share of the view. Drawing runs in
 * bands: backdrop 0, the two advert bodies 1 to 10, top bar and progress bar 50 to 52, dialog 60
 * to 64. Touch priorities climb in the same direction, so whatever is drawn on top also gets the
 * press first. Nothing is visible on return, because both the root and the dialog end inactive.
 */
#include "game/services/AdvertOverlayView.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/services/AdvertOverlay.h"
#include "game/text/StringTable.h"
#include "game/ui/Palette.h"
#include "game/ui/Widgets.h"

namespace game {
namespace {

using namespace ink;
using ui::Child;
namespace palette = ui::palette;
using Shape = ShapeRenderer::Kind;

// Everything of the overlay sits on its layer, above the backdrop's order.
ui::Look look(int order) { return {AdvertOverlay::kSortingLayer, AdvertOverlay::kOrder + order}; }

// The order is relative to the backdrop: 3 here ends up as 1003 in the layer. The shape and text
// helpers count the same way.
SpriteRenderer& sprite(GameObject& o, const char* name, Vec2 size, int order) {
  return ui::SpriteOn(o, name, size, look(order));
}
ShapeRenderer& shape(GameObject& o, Shape kind, Vec2 size, Color color, int order) {
  return ui::ShapeOn(o, kind, size, color, look(order));
}
TextMesh& text(GameObject& o, std::string t, const char* font, float size, Color color, int order,
               TextAlign align = TextAlign::Center) {
  return ui::TextOn(o, std::move(t), font, size, color, look(order), align);
}
void outline(TextMesh& t) {
  t.style.outline = palette::kInk;
  t.style.outlineWidth = 3;
}

// Wraps the action so the click sound comes first, and the press still works when no audio
// controller exists. The button's closure owns the moved-in action.
void press(GameObject& o, Vec2 size, int priority, std::function<void()> onClick) {
  ui::PressOn(o, size, priority, [fn = std::move(onClick)] {
    if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
    fn();
  });
}

// A wide sprite button of the UI skin with its word (a string key) on it.
void wordButton(GameObject& parent, const char* name, const char* skin, const char* word, Vec2 at, int order,
                int priority, std::function<void()> onClick) {
  GameObject& o = Child(parent, name, at);
  sprite(o, skin, {260, 100}, order);
  // One order above the skin, so the word is drawn over its own button.
  auto& t = text(Child(o, "Word", {0, -6}), Tr(word), "display", 32, Color::white(), order + 1);
  t.box = {236, 0};
  outline(t);
  press(o, {260, 100}, priority, std::move(onClick));
}

// Both corners are left at their default position under the root; only the parts inside them are
// placed here, relative to the corner's own origin. Moving a corner therefore carries its label,
// or its countdown and button, along.
void buildTopBar(AdvertOverlayView& v, GameObject& root, std::function<void()> onClose) {
  constexpr float kCloseSize = AdvertOverlay::kCloseSize;
  v.topLeft = &Child(root, "AdLabel");
  v.labelBox = &shape(*v.topLeft, Shape::RoundedRect, {76, 44}, palette::kGold, 50);
  v.labelBox->cornerRadius = 10;
  v.labelBox->outline = palette::kInk;
  v.labelBox->outlineWidth = 3;
  v.label = &text(Child(*v.topLeft, "Text", {0, -10}), "AD", "display", 28, palette::kInk, 51);

  v.topRight = &Child(root, "AdCorner");
  // The anchor is at x = -84 * 0.5 - 18 = -60, which is 18 pixels left of the close sprite's edge.
  // Right alignment makes longer text grow away from the button.
  v.countdown = &text(Child(*v.topRight, "AdCountdown", {-kCloseSize * 0.5f - 18, -11}), "", "display", 30,
                      Color::white(), 51, TextAlign::Right);
  outline(*v.countdown);
  GameObject& close = Child(*v.topRight, AdvertOverlay::kCloseName);
  v.closeSprite = &sprite(close, "ui/btn_close", {kCloseSize, kCloseSize}, 52);
  // The touch area is 100 by 100 around an 84 pixel sprite, 8 pixels more on each side. One
  // priority above the screen blocker, or the blocker would swallow the press.
  press(close, {kCloseSize + 16, kCloseSize + 16}, AdvertOverlay::kTouchPriority + 1, std::move(onClose));
  // Looked up after press has equipped the object, as there is no collider to find before that.
  v.closeCollider = close.GetComponent<TouchCollider>();
}

// A parchment wash down the left half keeps the words legible over the painting; it fades
// out towards the fighter in a few steps.
void buildWash(GameObject& card) {
  const float washEnd = kAdvertCardWidth * 0.56f;
  const int steps = 10;
  const float stepWidth = 14.0f;
  // Strip 0 is the wide one: right = 560 - 140 = 420, so it covers x -500 to -80 at alpha 0.6. The
  // other ten are 14 wide and follow edge to edge up to x = 60, thinning from about 0.55 to 0.05.
  // Dividing by steps + 1 keeps the last strip from being fully transparent.
  for (int i = 0; i <= steps; ++i) {
    float right = washEnd - stepWidth * (steps - i), width = i == 0 ? right : stepWidth;
    float x = -kAdvertCardWidth * 0.5f + right - width * 0.5f;
    shape(Child(card, "Wash", {x, 0}), Shape::Rect, {width, kAdvertCardHeight},
          palette::kParchment.withAlpha(0.6f * (1.0f - static_cast<float>(i) / (steps + 1))), 4);
  }
}

void buildInterstitial(AdvertOverlayView& v, GameObject& root) {
  v.interstitial = &Child(root, "AdInterstitial");
  // The same painting, darkened, fills the whole screen behind the card at any width.
  v.ambience = &sprite(Child(*v.interstitial, "Ambience"), "ui/menu_bg", {1280, 720}, 1);
  v.ambience->color = Color(0.17f, 0.15f, 0.18f);
  // A sibling of the ambience, not its parent, so moving or scaling the card leaves the
  // full-screen picture alone.
  v.card = &Child(*v.interstitial, "AdCard");
  GameObject& card = *v.card;
  // The card: the menu's painting of a fighter on a rock under a red sun, framed in gold.
  shape(Child(card, "Shadow", {0, -10}), Shape::Rect, {kAdvertCardWidth + 24, kAdvertCardHeight + 24},
        Color(0, 0, 0, 0.5f), 2);
  sprite(Child(card, "Art"), "ui/menu_bg", {kAdvertCardWidth, kAdvertCardHeight}, 3);
  // The fill is clear because the frame is drawn above the painting and would otherwise hide it.
  auto& frame =
      shape(Child(card, "Frame"), Shape::Rect, {kAdvertCardWidth + 8, kAdvertCardHeight + 8}, Color::clear(), 4);
  frame.outline = palette::kGold;
  frame.outlineWidth = 8;
  buildWash(card);

  // The middle of the card's left half, x = -250. A line box of 1000 * 0.5 - 40 = 460 around it
  // spans -480 to -20, which leaves 20 pixels free at either side.
  const float left = -kAdvertCardWidth * 0.25f;
  GameObject& logo = Child(card, "Logo", {left, 150});
  sprite(logo, "ui/logo", {820, 300}, 4);
  // 820 * 0.56 is about 459, so the logo just fits the width of the text lines below it.
  logo.setLocalScale({0.56f, 0.56f});
  const Vec2 lineBox{kAdvertCardWidth * 0.5f - 40, 0};
  text(Child(card, "Tagline", {left, 26}), Tr("ad.tagline"), "display", 44, palette::kInk, 4).box = lineBox;
  text(Child(card, "Tagline2", {left, -24}), Tr("ad.tagline2"), "display", 34, palette::kBloodRed, 4).box = lineBox;
  text(Child(card, "Features", {left, -82}), Tr("ad.features"), "body", 24, palette::kInkSoft, 4).box = lineBox;
  // Five stars at x -346, -298, -250, -202 and -154: centred on the column, with 6 pixels between
  // neighbours.
  for (int i = 0; i < 5; ++i) sprite(Child(card, "Star", {left - 96 + 48.0f * i, -138}), "ui/star", {42, 42}, 4);
  // A ribbon, not a button: the card itself cannot be pressed.
  GameObject& ribbon = Child(card, "Ribbon", {left, -214});
  sprite(ribbon, "ui/panel_header", {420, 90}, 4);
  auto& t = text(Child(ribbon, "Word", {0, -10}), Tr("ad.freeToPlay"), "display", 34, Color::white(), 5);
  t.box = {360, 0};
  outline(t);
}

// Returns null, and creates no object, when the skeleton library is not registered or does not
// hold the named data. The video then simply lacks that figure, so users of the pointer must check
// it.
anim::SkeletonAnimation* figure(GameObject& video, const char* name, const char* data, const char* start, Vec2 at,
                                bool faceLeft) {
  auto* lib = video.world().service<anim::SkeletonLibrary>();
  auto skeleton = lib ? lib->get(data) : nullptr;
  if (!skeleton) return nullptr;
  GameObject& o = Child(video, name, at);
  o.setLocalScale({125, 125});
  auto& sk = o.AddComponent<anim::SkeletonAnimation>(skeleton, start, false);
  sk.sortingLayer = AdvertOverlay::kSortingLayer;
  sk.orderInLayer = AdvertOverlay::kOrder + 3;
  sk.setFlipX(faceLeft);
  return &sk;
}

// Needs v.rewarded to be set already, which is why buildRewarded calls it last.
void buildProgress(AdvertOverlayView& v) {
  v.bottom = &Child(*v.rewarded, "AdProgress");
  v.barTrack = &shape(*v.bottom, Shape::RoundedRect, {1000, kAdvertBarHeight}, Color(0, 0, 0, 0.6f), 50);
  v.barTrack->outline = Color(1, 1, 1, 0.35f);
  v.barTrack->outlineWidth = 2;
  v.barFillObject = &Child(*v.bottom, "Fill");
  // Starts at width 0, an empty bar. Being 4 pixels lower than the track leaves a 2 pixel rim
  // above and below. It has its own object so that it can be shifted without moving the track.
  v.barFill = &shape(*v.barFillObject, Shape::RoundedRect, {0, kAdvertBarHeight - 4}, palette::kGold, 51);
  v.playIcon = &Child(*v.bottom, "Playing");
  sprite(*v.playIcon, "ui/icon_play", {34, 34}, 51);
  v.secondsLeft =
      &text(Child(*v.bottom, "AdSecondsLeft", {0, 20}), "", "display", 28, Color::white(), 51, TextAlign::Right);
  outline(*v.secondsLeft);
}

// The footage sits under its own child, while the hint and progress bar are siblings of it, so a
// transform on the video does not touch the controls. Within the footage the order is scene 2,
// figures 3, shades 10.
void buildRewarded(AdvertOverlayView& v, GameObject& root) {
  v.rewarded = &Child(root, "AdRewarded");
  v.video = &Child(*v.rewarded, "AdVideo");
  // The "footage": a fighter running a five-blow combo on an enemy at dusk.
  sprite(Child(*v.video, "Scene"), "ui/loading_bg", {1280, 720}, 2);
  v.hero = figure(*v.video, "Hero", "player/4", "attack1", {-130, -215}, false);
  // Only the foe is flipped: the two stand at x -130 and 130 and have to face each other.
  v.foe = figure(*v.video, "Foe", "enemy/0", "Cr_Walk", {130, -215}, true);
  // Shades at the top and bottom of the footage, as video players have under their controls.
  shape(Child(*v.video, "TopShade", {0, 300}), Shape::Rect, {1280, 120}, Color(0, 0, 0, 0.35f), 10);
  shape(Child(*v.video, "BottomShade", {0, -295}), Shape::Rect, {1280, 130}, Color(0, 0, 0, 0.45f), 10);

  v.hint = &Child(*v.rewarded, "AdHint");
  auto& hint = text(*v.hint, Tr("ad.hint"), "body", 26, Color::white(), 51);
  hint.box = {900, 0};
  hint.style.shadow = Color(0, 0, 0, 0.8f);
  buildProgress(v);
}

// Moves keepWatching and confirmClose out of the caller's actions, so one set of actions serves a
// single call.
void buildConfirm(AdvertOverlayView& v, GameObject& root, AdvertOverlayActions& actions) {
  constexpr int kPriority = AdvertOverlay::kTouchPriority;
  v.confirm = &Child(root, "AdConfirm");
  v.confirmDim = &shape(*v.confirm, Shape::Rect, {1280, 720}, Color(0, 0, 0, 0.6f), 60);
  v.confirmBlocker = &v.confirm->AddComponent<TouchCollider>(Vec2{1280, 720});
  // Above the close button's +1, so the corner button cannot be pressed through the open dialog.
  // The dialog's own buttons need +3 to get past this blocker.
  v.confirmBlocker->priority = kPriority + 2;
  GameObject& dialog = Child(*v.confirm, "Dialog");
  sprite(dialog, "ui/dialog_frame", {700, 400}, 61);
  auto& title = text(Child(dialog, "Title", {0, 82}), Tr("ad.closeTitle"), "display", 48, palette::kGold, 62);
  title.box = {620, 0};
  outline(title);
  text(Child(dialog, "Body", {0, 12}), Tr("ad.closeBody"), "body", 30, Color::white(), 62).box = {620, 0};
  wordButton(dialog, AdvertOverlay::kKeepWatchingName, "ui/button_green", "ad.keepWatching", {-150, -100}, 63,
             kPriority + 3, std::move(actions.keepWatching));
  wordButton(dialog, AdvertOverlay::kConfirmCloseName, "ui/button_red", "ad.close", {150, -100}, 63, kPriority + 3,
             std::move(actions.confirmClose));
  // Inactive in its own right, so activating the root does not bring the dialog up with it.
  v.confirm->SetActive(false);
}

}  // namespace

// The returned pointers own nothing and stay valid only as long as the tree under the host does.
// Each call adds another root.
AdvertOverlayView BuildAdvertOverlay(GameObject& host, AdvertOverlayActions actions) {
  AdvertOverlayView v;
  GameObject& root = Child(host, AdvertOverlay::kRootName);
  v.root = &root;
  root.AddComponent<ScreenSpace>();
  v.backdrop = &shape(root, Shape::Rect, {1280, 720}, palette::kNight, 0);
  v.blocker = &root.AddComponent<TouchCollider>(Vec2{1280, 720});
  v.blocker->priority = AdvertOverlay::kTouchPriority;
  buildInterstitial(v, root);
  buildRewarded(v, root);
  // Only the close action is moved out here; the other two must still be intact for buildConfirm
  // on the next line.
  buildTopBar(v, root, std::move(actions.close));
  buildConfirm(v, root, actions);
  root.SetActive(false);
  return v;
}

}  // namespace game
