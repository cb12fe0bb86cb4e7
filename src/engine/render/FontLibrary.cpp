/*
 * Loads the font files into memory once, then opens them on demand, one SDL_ttf font per pair of
 * face and pixel size. Callers turn a name into an index with face() and pass it to font(), which
 * answers repeat requests from open_.
 */
#include "engine/render/FontLibrary.h"

#include <fstream>

#include "engine/core/Log.h"

namespace ink {

FontLibrary::FontLibrary(const std::string& root) {
  ttf_ = TTF_Init() == 0;  // reference counted by SDL_ttf, paired with TTF_Quit below
  for (auto [name, file] : kFaces) {
    const std::string path = root + "/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      logLine("font: " + path + ": cannot open the file; its text falls back to another face");
      continue;
    }
    Face f{name, path, std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
    faces_.push_back(std::move(f));
  }
}

FontLibrary::~FontLibrary() {
  // Fonts must close while SDL_ttf is still initialised and the bytes they read from still exist.
  open_.clear();
  if (ttf_) TTF_Quit();
}

int FontLibrary::face(std::string_view name) const {
  int body = -1;
  for (size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].name == name) return static_cast<int>(i);
    if (faces_[i].name == "body") body = static_cast<int>(i);
  }
  // An unknown name gets "body", else the first loaded face, else -1, which font() answers with
  // nullptr.
  return body >= 0 ? body : (faces_.empty() ? -1 : 0);
}

bool FontLibrary::has(std::string_view name) const {
  for (const Face& f : faces_) {
    if (f.name == name) return true;
  }
  return false;
}

TTF_Font* FontLibrary::font(int face, int pixelSize) {
  if (!ttf_ || face < 0 || face >= static_cast<int>(faces_.size()) || pixelSize <= 0) return nullptr;
  auto key = std::make_pair(face, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  Face& f = faces_[static_cast<size_t>(face)];
  if (f.damaged) return nullptr;
  // SDL reads these bytes in place, without a copy, so they must stay put as long as the font is
  // open.
  SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) {
    logLine("font: " + f.path + ": not a usable font (" + TTF_GetError() + "); its text is drawn as nothing");
    // One failed size rules out later opens of this face, so the log line is not repeated; sizes
    // already open still work.
    f.damaged = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open_.emplace(key, sdl::Font(font));
  return font;
}

}  // namespace ink
