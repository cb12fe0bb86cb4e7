#pragma once
// The shipped font faces, kept in memory, opened by SDL_ttf at each pixel size in use.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/SdlHandles.h"

namespace ink {

class FontLibrary {
 public:
  // Face names and their files under fontRoot.
  static constexpr std::pair<const char*, const char*> kFaces[] = {
      {"display", "NotoSansDisplay-Bold.ttf"},  // titles and numbers
      {"body", "NotoSans-Regular.ttf"},         // legible, covers Vietnamese
  };

  explicit FontLibrary(const std::string& fontRoot);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Face index for a name; unknown names fall back to "body". -1 when nothing loaded.
  int face(std::string_view name) const;
  bool has(std::string_view name) const;
  // Font of the face at a pixel size (outline off); null on failure (a damaged file is logged
  // once with its path, and its text is drawn as nothing).
  TTF_Font* font(int face, int pixelSize);

 private:
  struct Face {
    std::string name;
    std::string path;
    std::vector<char> bytes;
    bool damaged = false;  // SDL_ttf refused it once: not tried again
  };
  std::vector<Face> faces_;
  std::map<std::pair<int, int>, sdl::Font> open_;
  bool ttf_ = false;
};

}  // namespace ink
