#pragma once
// Reads the natural size of an SVG document from its root element's width/height (or its
// viewBox when those are missing or relative), without rasterising it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vec2.h"

namespace ink {

// Size in SVG pixels, or nothing if the text has no usable <svg> element.
std::optional<Vec2> svgPixelSize(std::string_view document);
std::optional<Vec2> svgFilePixelSize(const std::string& path);

}  // namespace ink
