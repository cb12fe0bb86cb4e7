// The art and sound review: every sprite, each background with figures standing in it, each
// weather, and a table of every clip and track, written to a folder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioAssetError.h"
#include "engine/audio/AudioReview.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/art/ArtTemplates.h"
#include "game/audio/GameAudio.h"
#include "game/scenes/EffectTemplates.h"
#include "game/tools/Tools.h"
#include "game/ui/Palette.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace ink;

// Names are relative to `root`, without extension and with forward slashes: "ui/coin_icon.svg"
// gives "ui/coin_icon". They are sorted because directory iteration has no fixed order.
std::vector<std::string> spriteNames(const std::string& root) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    std::string rel = fs::relative(it->path(), root).replace_extension("").generic_string();
    names.push_back(rel);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Flattens the folders into one file name, so "ui/coin_icon" is written as "ui_coin_icon.png" and
// needs no subfolder.
std::string fileNameFor(const std::string& sprite) {
  std::string out = sprite;
  for (char& c : out)
    if (c == '/' || c == ' ') c = '_';
  return out + ".png";
}

// Returns how many sprites failed; one that cannot be found or saved is counted and the rest still
// follow.
int writeSprites(const std::string& assetDir, const fs::path& dir) {
  fs::create_directories(dir);
  int failures = 0;
  // One canvas to read natural sizes (each canvas scans the sprite folder and loads fonts).
  OffscreenTarget probe(8, 8, SdlCanvasConfig::forAssets(assetDir));
  for (const std::string& name : spriteNames(assetDir + "/sprites")) {
    // Natural size: 100 px a unit, so the picture has the SVG's own pixel size (capped).
    SpriteId id = probe.canvas().findSprite(name);
    const SpriteInfo* info = probe.canvas().spriteInfo(id);
    if (!info) {
      ++failures;
      continue;
    }
    // A sprite of 2 by 1 units keeps scale 100 and gives 200 by 100 pixels. One 20 units long
    // would need 2000 pixels, so the factor 0.512 lowers the scale to 51.2 and the long side to
    // about 1024.
    float scale = 100.0f * std::min(1.0f, 1024.0f / (100.0f * std::max(info->size.x, info->size.y)));
    // The floor of 8 pixels keeps a very thin sprite from asking for a canvas of zero width.
    int w = std::max(8, static_cast<int>(std::ceil(info->size.x * scale)));
    int h = std::max(8, static_cast<int>(std::ceil(info->size.y * scale)));
    OffscreenTarget target(w, h, SdlCanvasConfig::forAssets(assetDir));
    Canvas& c = target.canvas();
    c.beginFrame();
    c.clear(Color(0, 0, 0, 0));
    // Puts the origin at the picture's centre and flips y, as world y points up and pixel y down.
    c.setView({scale, 0, 0, -scale, w * 0.5f, h * 0.5f});
    // Sprites are placed by their pivot, so this shift brings the middle of the art to the origin.
    // With pivot.y 0 and a height of 2 the offset is -1, and the sprite spans -1 to 1 instead of
    // running off the top.
    Vec2 pivotOffset{(info->pivot.x - 0.5f) * info->size.x, (info->pivot.y - 0.5f) * info->size.y};
    c.sprite(c.findSprite(name), Affine::translate(pivotOffset));
    c.endFrame();
    if (!target.savePng((dir / fileNameFor(name)).string())) ++failures;
  }
  return failures;
}

// A skeleton that fails to load leaves an empty object in the scene; the picture is still made and
// no failure is counted here.
GameObject& figure(Engine& e, const std::string& skeleton, float x, bool faceLeft, const char* animation) {
  GameObject& o = e.world.create(skeleton);
  o.setPosition({x, kFloorY});
  if (auto data = e.skeletons.get(skeleton)) {
    auto& sk = o.AddComponent<anim::SkeletonAnimation>(data, animation, true);
    sk.sortingLayer = "Player";
    sk.setFlipX(faceLeft);
  }
  return o;
}

// Advances the engine first so that animations and weather are under way in the picture; with 0
// steps the scene is drawn as the caller left it.
bool renderScene(Engine& e, const fs::path& file, int steps) {
  for (int i = 0; i < steps; ++i) e.step();
  OffscreenTarget target(1280, 720, SdlCanvasConfig::forAssets(e.config().assetDir));
  e.renderSystem.render(target.canvas());
  return target.savePng(file.string());
}

// Review engines read the same asset folder as the run that writes the gallery.
EngineConfig reviewConfig(const std::string& assetDir) {
  EngineConfig c;
  c.assetDir = assetDir;
  return c;
}

int writeBackgrounds(const std::string& assetDir, const fs::path& dir) {
  fs::create_directories(dir);
  int failures = 0;
  for (int bg = 0; bg < 6; ++bg) {
    for (float camX : {0.0f, 7.0f, 14.0f}) {
      // A new engine for each picture, so that no object or elapsed time carries over from the one
      // before.
      Engine e(reviewConfig(assetDir));
      registerArtTemplates(e.templates);
      e.camera.position = {camX, 0};
      e.templates.instantiate("BG/" + std::to_string(bg));
      figure(e, "player/4", camX - 3.0f, false, "idle");
      // Each background shows three consecutive enemies from its own block of four: background 2
      // gets enemy/8, enemy/9 and enemy/10.
      figure(e, "enemy/" + std::to_string(bg * 4), camX + 1.5f, true, "idle");
      figure(e, "enemy/" + std::to_string(bg * 4 + 1), camX + 3.5f, true, "walk");
      figure(e, "enemy/" + std::to_string(bg * 4 + 2), camX + 5.5f, true, "idle");
      char name[64];
      std::snprintf(name, sizeof name, "BG_%d_cam%02d.png", bg, static_cast<int>(camX));
      if (!renderScene(e, dir / name, 20)) ++failures;
    }
  }
  return failures;
}

int writeWeather(const std::string& assetDir, const fs::path& dir) {
  fs::create_directories(dir);
  int failures = 0;
  for (int w = 0; w < 3; ++w) {
    Engine e(reviewConfig(assetDir));
    registerArtTemplates(e.templates);
    e.camera.position = {7, 0};
    // Weathers 0, 1 and 2 stand over backgrounds 0, 2 and 4.
    e.templates.instantiate("BG/" + std::to_string(w * 2));
    e.templates.instantiate("Weather/" + std::to_string(w));
    figure(e, "player/4", 5.0f, false, "walk");
    // Runs 300 steps before the shot, against 20 for a background, giving the weather time to
    // develop.
    if (!renderScene(e, dir / ("Weather_" + std::to_string(w) + ".png"), 60 * 5)) ++failures;
  }
  return failures;
}

// Each effect four times, started 0.12 s apart, so one picture shows how it unfolds (the
// oldest on the right).
int writeEffects(const std::string& assetDir, const fs::path& dir) {
  fs::create_directories(dir);
  int failures = 0, count = 0;
  const char* const* names = effectTemplateNames(count);
  for (int i = 0; i < count; ++i) {
    Engine e(reviewConfig(assetDir));
    registerArtTemplates(e.templates);
    registerEffectTemplates(e.templates);
    e.camera.position = {3.0f, 0.3f};
    e.camera.halfHeight = 2.2f;
    e.renderSystem.clearColor = ui::palette::kGallerySky;
    GameObject& floor = e.world.create("floor");
    floor.setPosition({3, -1.6f});
    auto& fs = floor.AddComponent<ShapeRenderer>();
    fs.size = {12, 1.2f};
    fs.color = ui::palette::kGalleryFloor;
    fs.sortingLayer = "Background";
    for (int k = 0; k < 4; ++k) {
      GameObject* fx = e.templates.instantiate(names[i], {6.0f - 2.0f * k, 0.0f});
      if (fx)
        if (auto* t = fx->GetComponent<TextMesh>()) t->text = std::to_string(120 + 35 * k);
      for (int f = 0; f < 7; ++f) e.step();
    }
    std::string file = std::string(names[i]).substr(3) + ".png";
    if (!renderScene(e, dir / file, 0)) ++failures;
  }
  return failures;
}

}  // namespace

int writeGallery(Engine& engine, const std::string& dirName) {
  fs::path dir(dirName);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "inkblade: cannot create %s: %s\n", dirName.c_str(), ec.message().c_str());
    return 1;
  }
  int failures = writeSprites(engine.config().assetDir, dir / "sprites");
  failures += writeBackgrounds(engine.config().assetDir, dir / "backgrounds");
  failures += writeWeather(engine.config().assetDir, dir / "weather");
  failures += writeEffects(engine.config().assetDir, dir / "effects");
  try {
    auto rows = reviewAudio(engine.config().assetDir, kGameClipNames, kMusicTracks);
    std::string table = formatAudioReview(rows);
    std::ofstream(dir / "audio.txt") << table;
    std::fputs(table.c_str(), stdout);
  } catch (const AudioAssetError& e) {
    std::fprintf(stderr, "inkblade: %s\n", e.what());
    ++failures;
  }
  std::printf("gallery written to %s (%d failures)\n", dirName.c_str(), failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace game
