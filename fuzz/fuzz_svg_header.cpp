// Feeds arbitrary bytes to the SVG size reader that sizes every sprite before it is drawn: a
// size it reports is positive and finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/render/SvgHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto px = ink::svgPixelSize(text)) {
    fuzz::check(std::isfinite(px->x) && std::isfinite(px->y) && px->x > 0 && px->y > 0);
  }
  return 0;
}
