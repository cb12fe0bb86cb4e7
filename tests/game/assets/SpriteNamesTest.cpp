// The art contract: every sprite name the game asks for has an SVG under assets/sprites/,
// and every SVG there rasterises with the loader the game uses (SDL2_image's nanosvg) into
// something visible. nanosvg skips what it does not understand without a word, so the
// elements it cannot draw are rejected here instead of turning up as holes on screen.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSpriteDir = fs::path(INKBLADE_ASSET_DIR) / "sprites";

std::vector<std::string> requiredNames() {
  std::ifstream in(kSpriteDir / "REQUIRED.txt");
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    names.push_back(line);
  }
  return names;
}

std::vector<fs::path> allSvgs() {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(kSpriteDir))
    if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string spriteName(const fs::path& file) {
  std::string rel = fs::relative(file, kSpriteDir).generic_string();
  return rel.substr(0, rel.size() - 4);
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr rasterise(const std::string& svg, int w = 0, int h = 0) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  if (!raw) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Fraction of pixels with any coverage.
double coveredFraction(SDL_Surface* s) {
  long covered = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[x * 4 + 3] > 0) ++covered;
  }
  return static_cast<double>(covered) / (static_cast<double>(s->w) * s->h);
}

// Fraction of fully opaque pixels in rows [y0, y1) of the surface.
double opaqueRows(SDL_Surface* s, int y0, int y1) {
  long opaque = 0, all = 0;
  for (int y = std::max(0, y0); y < std::min(s->h, y1); ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x, ++all)
      if (row[x * 4 + 3] == 255) ++opaque;
  }
  return all ? static_cast<double>(opaque) / static_cast<double>(all) : 0.0;
}

TEST(SpriteNames, RequiredListIsReadableAndHasNoDuplicates) {
  const auto names = requiredNames();
  ASSERT_GT(names.size(), 100u) << "REQUIRED.txt missing or nearly empty";
  std::set<std::string> seen;
  for (const auto& n : names) {
    EXPECT_TRUE(seen.insert(n).second) << "listed twice: " << n;
    EXPECT_EQ(n.find(".svg"), std::string::npos) << "names are given without the extension: " << n;
    EXPECT_NE(n.front(), ' ') << "leading blank in: '" << n << "'";
  }
}

TEST(SpriteNames, EveryRequiredNameHasAnSvg) {
  std::vector<std::string> missing;
  for (const auto& n : requiredNames())
    if (!fs::is_regular_file(kSpriteDir / (n + ".svg"))) missing.push_back(n);
  std::string list;
  for (const auto& m : missing) list += "\n  " + m;
  EXPECT_TRUE(missing.empty()) << missing.size() << " sprites missing:" << list;
}

TEST(SpriteNames, TheNamesTheGameCodeSpellsOutAreListed) {
  // A few of the names the game code spells out, including the ones with blanks in them,
  // so a careless edit of the list cannot drop them.
  const std::set<std::string> listed = [] {
    auto v = requiredNames();
    return std::set<std::string>(v.begin(), v.end());
  }();
  for (const char* n :
       {"BT_skill1_none", "BT_skill2_zed", "x1", "x2", "icon_nam dam a", "icon_kiem e", "items_dai dao1", "items_zed5",
        "items_blood a", "items_blood b", "item_dog", "muyeshengfeng01", "BG/0/far", "BG/5/near"})
    EXPECT_TRUE(listed.count(n)) << n;
}

TEST(SpriteFiles, EverySvgRasterisesToAVisibleSurface) {
  const auto files = allSvgs();
  ASSERT_FALSE(files.empty());
  for (const auto& f : files) {
    SCOPED_TRACE(spriteName(f));
    SurfacePtr s = rasterise(readAll(f));
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_GT(s->w, 0);
    EXPECT_GT(s->h, 0);
    EXPECT_GT(coveredFraction(s.get()), 0.002) << "nearly or fully transparent";
  }
}

TEST(StageBackgrounds, LayersKeepTheirSizeFloorAndCover) {
  // The parallax maths and the floor at world y -3.2 rely on these numbers (BG/README.md):
  // all layers 1100 px tall with the floor line at 870 px; the near ground is opaque from
  // just above the floor line down, and the far sky is opaque down to 900 px, so no gap can
  // show between the layers at any camera position.
  struct Layer {
    const char* name;
    int width;
    int opaqueFrom, opaqueTo;  // rows (px at full size) that must be fully opaque
  };
  const Layer layers[] = {{"far", 2400, 0, 900}, {"mid", 3000, 845, 895}, {"near", 3600, 866, 1100}};
  for (int n = 0; n < 6; ++n) {
    for (const Layer& l : layers) {
      const std::string name = "BG/" + std::to_string(n) + "/" + l.name;
      SCOPED_TRACE(name);
      const std::string svg = readAll(kSpriteDir / (name + ".svg"));
      ASSERT_FALSE(svg.empty());
      SurfacePtr full = rasterise(svg);
      ASSERT_NE(full, nullptr);
      EXPECT_EQ(full->w, l.width);
      EXPECT_EQ(full->h, 1100);
      constexpr int kShrink = 4;  // a quarter-size raster is enough to see the cover
      SurfacePtr s = rasterise(svg, l.width / kShrink, 1100 / kShrink);
      ASSERT_NE(s, nullptr);
      EXPECT_GT(opaqueRows(s.get(), l.opaqueFrom / kShrink + 1, l.opaqueTo / kShrink - 1), 0.999);
    }
  }
}

TEST(SpriteFiles, UseOnlyWhatTheRasteriserDraws) {
  // Root must carry its size and a viewBox; elements nanosvg ignores are not allowed.
  const std::regex root(R"(<svg\b[^>]*>)");
  const std::vector<std::string> forbidden = {"<text",  "<filter", "<mask",    "<clipPath", "<use",
                                              "<style", "<image",  "<pattern", "<symbol",   "<foreignObject"};
  for (const auto& f : allSvgs()) {
    SCOPED_TRACE(spriteName(f));
    const std::string svg = readAll(f);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, root));
    const std::string head = m.str();
    for (const char* attr : {" width=\"", " height=\"", " viewBox=\""})
      EXPECT_NE(head.find(attr), std::string::npos) << "root lacks" << attr;
    for (const auto& tag : forbidden) EXPECT_EQ(svg.find(tag), std::string::npos) << "uses " << tag;
  }
}

}  // namespace
