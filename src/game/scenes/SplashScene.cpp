/*
 * Creates the service and audio objects and the SplashLoading component, then lays out a title
 * card on a screen-space canvas. The card is three anchored children of that canvas: background,
 * logo and a localized loading line. They share the "UI" layer, where explicit orders put the text
 * above the logo. Nothing is kept here after the build; the objects live in the world.
 */
#include "game/scenes/SplashScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/audio/AudioController.h"
#include "game/frontend/SplashLoading.h"
#include "game/services/GameServices.h"
#include "game/text/TextBuilders.h"
#include "game/ui/Palette.h"

namespace game {

using namespace ink;

void buildSplashScene(World& w) {
  // The singletons first: the save binding loads the player's progress at its creation.
  CreateServiceSingletons(w);
  CreateAudioObject(w);
  w.create("SplashLoading").AddComponent<SplashLoading>();

  if (Camera* cam = w.service<Camera>()) cam->position = {0, 0};
  GameObject& ui = w.create("Canvas");
  ui.AddComponent<ScreenSpace>();
  GameObject& bg = w.create("SplashBackground", &ui);
  bg.AddComponent<UiAnchor>(Vec2{0.5f, 0.5f}, Vec2{0, 0});
  auto& bgs = bg.AddComponent<SpriteRenderer>("ui/splash_bg");
  bgs.sortingLayer = "UI";
  // Covers the widest phones: scaled to the screen height, wide enough for 21:9.
  bgs.size = {1680, 720};
  GameObject& logo = w.create("Logo", &ui);
  logo.AddComponent<UiAnchor>(Vec2{0.5f, 0.5f}, Vec2{0, 40});
  auto& ls = logo.AddComponent<SpriteRenderer>("ui/logo");
  ls.sortingLayer = "UI";
  ls.orderInLayer = 1;
  GameObject& hint = w.create("LoadingText", &ui);
  // Anchored to the middle of the bottom edge and lifted 70 units, so the line keeps its distance
  // from that edge at any screen height.
  hint.AddComponent<UiAnchor>(Vec2{0.5f, 0.0f}, Vec2{0, 70});
  auto& text = hint.AddComponent<TextMesh>();
  text.style.font = "body";
  text.style.size = 28;
  text.style.color = ui::palette::kCreamOnWood;
  text.style.shadow = Color(0, 0, 0, 0.6f);
  text.sortingLayer = "UI";
  text.orderInLayer = 2;
  Localize(text, "loading.text", {600, 0});
}

}  // namespace game
