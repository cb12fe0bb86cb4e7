// Preview for the SVG sprites: rasterises with the same loader the game uses
// (IMG_LoadSizedSVG_RW) and writes PNG files to look at.
//
//   svgpreview one IN.svg OUT.png [SCALE]
//   svgpreview sheet OUT.png CELL COLS BG IN.svg...     (BG: dark|light|check)
//   svgpreview scene OUT.png BGDIR CAMX [FIGURE.svg X]... (parallax composite, 1280x720)
//   svgpreview compose OUT.png BASE.png|- [SPRITE.svg|.png CX CY [@SCALE]]...  (UI mock-up at UI px)
//
// Build by hand:
//   g++ -std=c++20 -O2 tools/svgpreview/svgpreview.cpp -o /tmp/svgpreview `sdl2-config --cflags --libs` -lSDL2_image -lSDL2_ttf
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

SDL_Surface* loadSvg(const std::string& path, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

// Natural size: load once at scale 1.
bool naturalSize(const std::string& path, int& w, int& h) {
  SDL_Surface* s = loadSvg(path, 0, 0);
  if (!s) return false;
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  return true;
}

void fillBg(SDL_Surface* dst, const SDL_Rect& r, const std::string& bg) {
  if (bg == "check") {
    for (int y = r.y; y < r.y + r.h; y += 16)
      for (int x = r.x; x < r.x + r.w; x += 16) {
        SDL_Rect c{x, y, 16, 16};
        SDL_IntersectRect(&c, &r, &c);
        bool odd = ((x - r.x) / 16 + (y - r.y) / 16) & 1;
        SDL_FillRect(dst, &c, SDL_MapRGB(dst->format, odd ? 200 : 235, odd ? 200 : 235, odd ? 200 : 235));
      }
  } else if (bg == "light") {
    SDL_FillRect(dst, &r, SDL_MapRGB(dst->format, 226, 220, 205));
  } else {
    SDL_FillRect(dst, &r, SDL_MapRGB(dst->format, 52, 56, 66));
  }
}

TTF_Font* labelFont() {
  static TTF_Font* f = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11);
  return f;
}

void label(SDL_Surface* dst, int x, int y, const std::string& text) {
  TTF_Font* f = labelFont();
  if (!f) return;
  SDL_Surface* t = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 120, 255});
  if (!t) return;
  SDL_Rect d{x, y, t->w, t->h};
  SDL_Rect bgr{x - 1, y, t->w + 2, t->h};
  SDL_FillRect(dst, &bgr, SDL_MapRGBA(dst->format, 0, 0, 0, 255));
  SDL_BlitSurface(t, nullptr, dst, &d);
  SDL_FreeSurface(t);
}

std::string shortName(const std::string& p) {
  auto pos = p.find("sprites/");
  std::string s = pos == std::string::npos ? p : p.substr(pos + 8);
  if (s.size() > 4 && s.substr(s.size() - 4) == ".svg") s.resize(s.size() - 4);
  return s;
}

int sheet(int argc, char** argv) {
  if (argc < 7) return 2;
  std::string out = argv[2];
  int cell = std::atoi(argv[3]);
  int cols = std::atoi(argv[4]);
  std::string bg = argv[5];
  std::vector<std::string> files(argv + 6, argv + argc);
  int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
  int lab = 14;
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * (cell + lab), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 20, 20, 24));
  for (size_t i = 0; i < files.size(); ++i) {
    int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * (cell + lab);
    SDL_Rect r{cx + 1, cy + 1, cell - 2, cell - 2};
    fillBg(dst, r, bg);
    int w = 0, h = 0;
    if (!naturalSize(files[i], w, h)) {
      label(dst, cx + 2, cy + cell, "FAIL " + shortName(files[i]));
      continue;
    }
    double k = std::min(double(cell - 4) / w, double(cell - 4) / h);
    if (k > 1.0) k = 1.0;
    int tw = std::max(1, int(w * k)), th = std::max(1, int(h * k));
    SDL_Surface* s = loadSvg(files[i], tw, th);
    if (s) {
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
      SDL_Rect d{cx + (cell - s->w) / 2, cy + (cell - s->h) / 2, s->w, s->h};
      SDL_BlitSurface(s, nullptr, dst, &d);
      SDL_FreeSurface(s);
    }
    label(dst, cx + 2, cy + cell, shortName(files[i]) + " " + std::to_string(w) + "x" + std::to_string(h));
  }
  IMG_SavePNG(dst, out.c_str());
  SDL_FreeSurface(dst);
  return 0;
}

// Draws a layer of W x H SVG px (100 px per unit) at 1280x720 for a 17.78 x 10 unit view.
// Parallax: the layer centre sits at camX + (anchor - camX) * factor, so factor 1 is fixed in
// the world and factor 0 rides with the camera; at camX == anchor it is centred on screen.
void blitLayer(SDL_Surface* dst, const std::string& path, float camX, float factor, float anchor) {
  int w = 0, h = 0;
  if (!naturalSize(path, w, h)) {
    std::fprintf(stderr, "cannot load %s\n", path.c_str());
    return;
  }
  const float ppu = 72.0f;  // 720 px / 10 units
  int tw = int(w / 100.0f * ppu), th = int(h / 100.0f * ppu);
  SDL_Surface* s = loadSvg(path, tw, th);
  if (!s) return;
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  float worldCx = camX + (anchor - camX) * factor;
  float sx = 640 + (worldCx - camX) * ppu - tw / 2.0f;
  float sy = 360 - th / 2.0f;  // layer centred vertically on the camera centre
  SDL_Rect d{int(sx), int(sy), tw, th};
  SDL_BlitSurface(s, nullptr, dst, &d);
  SDL_FreeSurface(s);
}

int scene(int argc, char** argv) {
  if (argc < 5) return 2;
  std::string out = argv[2], dir = argv[3];
  float camX = float(std::atof(argv[4]));
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 255, 0, 255));
  // Layers are centred on world x 7 (the middle of the camera's range) at camera x 7.
  blitLayer(dst, dir + "/far.svg", camX, 0.15f, 7.0f);
  blitLayer(dst, dir + "/mid.svg", camX, 0.5f, 7.0f);
  blitLayer(dst, dir + "/near.svg", camX, 1.0f, 7.0f);
  for (int i = 5; i + 1 < argc; i += 2) {
    // figure file and its world x; its bottom stands on the floor (y = -3.2)
    std::string fig = argv[i];
    float fx = float(std::atof(argv[i + 1]));
    int w = 0, h = 0;
    if (!naturalSize(fig, w, h)) continue;
    const float ppu = 72.0f;
    int tw = int(w / 100.0f * ppu), th = int(h / 100.0f * ppu);
    SDL_Surface* s = loadSvg(fig, tw, th);
    if (!s) continue;
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_Rect d{int(640 + (fx - camX) * ppu - tw / 2.0f), int(360 + 3.2f * ppu - th), tw, th};
    SDL_BlitSurface(s, nullptr, dst, &d);
    SDL_FreeSurface(s);
  }
  IMG_SavePNG(dst, out.c_str());
  SDL_FreeSurface(dst);
  return 0;
}

// Places UI sprites at their natural size (UI px) with their centres at the given points.
int compose(int argc, char** argv) {
  if (argc < 4) return 2;
  std::string out = argv[2], base = argv[3];
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 40, 40, 48));
  if (base != "-") {
    SDL_Surface* b = IMG_Load(base.c_str());
    if (b) {
      SDL_BlitSurface(b, nullptr, dst, nullptr);
      SDL_FreeSurface(b);
    }
  }
  for (int i = 4; i + 2 < argc;) {
    std::string file = argv[i];
    float cx = float(std::atof(argv[i + 1])), cy = float(std::atof(argv[i + 2]));
    float k = 1.0f;
    i += 3;
    if (i < argc && argv[i][0] == '@') {
      k = float(std::atof(argv[i] + 1));
      ++i;
    }
    if (file.size() > 4 && file.substr(file.size() - 4) == ".png") {
      // a PNG (an earlier preview) scaled into place: handy for grids of scenes
      SDL_Surface* p = IMG_Load(file.c_str());
      if (!p) continue;
      SDL_Rect d{int(cx - p->w * k / 2), int(cy - p->h * k / 2), int(p->w * k), int(p->h * k)};
      SDL_BlitScaled(p, nullptr, dst, &d);
      SDL_FreeSurface(p);
      continue;
    }
    int w = 0, h = 0;
    if (!naturalSize(file, w, h)) {
      std::fprintf(stderr, "cannot load %s\n", file.c_str());
      continue;
    }
    SDL_Surface* s = loadSvg(file, int(w * k), int(h * k));
    if (!s) continue;
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_Rect d{int(cx - s->w / 2.0f), int(cy - s->h / 2.0f), s->w, s->h};
    SDL_BlitSurface(s, nullptr, dst, &d);
    SDL_FreeSurface(s);
  }
  IMG_SavePNG(dst, out.c_str());
  SDL_FreeSurface(dst);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: svgpreview one|sheet|scene ...\n");
    return 2;
  }
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  std::string mode = argv[1];
  int rc = 2;
  if (mode == "one" && argc >= 4) {
    float k = argc >= 5 ? float(std::atof(argv[4])) : 1.0f;
    int w = 0, h = 0;
    if (!naturalSize(argv[2], w, h)) {
      std::fprintf(stderr, "cannot load %s\n", argv[2]);
      return 1;
    }
    SDL_Surface* s = loadSvg(argv[2], int(w * k), int(h * k));
    SDL_Surface* d = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect r{0, 0, s->w, s->h};
    fillBg(d, r, "check");
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(s, nullptr, d, nullptr);
    IMG_SavePNG(d, argv[3]);
    rc = 0;
  } else if (mode == "sheet") {
    rc = sheet(argc, argv);
  } else if (mode == "scene") {
    rc = scene(argc, argv);
  } else if (mode == "compose") {
    rc = compose(argc, argv);
  }
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return rc;
}
