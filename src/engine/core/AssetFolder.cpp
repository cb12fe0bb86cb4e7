/*
 * Finds the asset folder by trying a list of places built from the binary's location and the build
 * settings. An explicit request bypasses the list.
 */
#include "engine/core/AssetFolder.h"

#include <filesystem>
#include <system_error>

#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace ink {
namespace {

// The error-code overload makes an unreadable or missing path count as false instead of throwing.
bool holdsAssets(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "sprites", ec);
}

std::string normal(const fs::path& p) { return p.lexically_normal().string(); }

}  // namespace

std::string runningBinaryFolder() {
  std::error_code ec;
  // Linux keeps a link to the running executable here. On failure the empty result makes the
  // candidate list skip both binary-relative places.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::vector<std::string> assetFolderCandidates(const std::string& binaryFolder) {
  std::vector<std::string> out;
  auto add = [&out](const fs::path& p) {
    // Normalising first lets different spellings match: /opt/bin/../share/inkblade becomes
    // /opt/share/inkblade.
    std::string s = normal(p);
    for (const std::string& seen : out)
      if (seen == s) return;
    out.push_back(s);
  };
  if (!binaryFolder.empty()) {
    add(fs::path(binaryFolder) / "assets");
    add(fs::path(binaryFolder) / ".." / "share" / "inkblade");
  }
#ifdef INKBLADE_INSTALL_PREFIX
  add(fs::path(INKBLADE_INSTALL_PREFIX) / "share" / "inkblade");
#endif
#ifdef INKBLADE_ASSET_DIR
  add(fs::path(INKBLADE_ASSET_DIR));
#endif
  return out;
}

std::string findAssetFolder(const std::string& requested, const std::string& binaryFolder) {
  std::error_code ec;
  if (!requested.empty()) {
    // A requested folder only has to exist; sprites/ is not checked.
    if (!fs::is_directory(requested, ec)) throw AssetFolderError("asset folder '" + requested + "' not found");
    return requested;
  }
  std::string tried;
  for (const std::string& dir : assetFolderCandidates(binaryFolder)) {
    if (holdsAssets(dir)) return dir;
    tried += (tried.empty() ? "" : ", ") + dir;
  }
  throw AssetFolderError("no asset folder found (looked in " + tried + "); pass --assets DIR");
}

}  // namespace ink
