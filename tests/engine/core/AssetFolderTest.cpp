#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "engine/core/AssetFolder.h"

using namespace ink;
namespace fs = std::filesystem;

namespace {

struct TempRoot {
  fs::path dir = fs::temp_directory_path() / ("inkblade-assetfolder-" + std::to_string(::getpid()));
  TempRoot() { fs::remove_all(dir); }
  ~TempRoot() { fs::remove_all(dir); }
  void makeAssets(const fs::path& rel) const { fs::create_directories(dir / rel / "sprites"); }
};

}  // namespace

// Which folder a binary gets: the first that holds assets, in the documented
// order; the source tree last, so a copy with its own assets never reads the
// tree it was built in.
TEST(AssetFolder, FirstFolderHoldingAssetsWins) {
  struct Case {
    const char* what;
    std::vector<const char*> withAssets;  // under the temporary root
    const char* expected;                 // under the root; nullptr = a folder outside it
  };
  const Case cases[] = {
      {"beside the binary", {"usr/bin/assets", "usr/share/inkblade"}, "usr/bin/assets"},
      {"installed under a prefix", {"usr/share/inkblade"}, "usr/share/inkblade"},
      {"folder without sprites is skipped", {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempRoot root;
    fs::create_directories(root.dir / "usr/bin");
    fs::create_directories(root.dir / "usr/bin/assets");  // empty: holds no sprites/
    for (const char* rel : c.withAssets) root.makeAssets(rel);
    const std::string found = findAssetFolder("", (root.dir / "usr/bin").string());
    if (c.expected)
      EXPECT_EQ(fs::path(found), (root.dir / c.expected).lexically_normal());
    else
      EXPECT_EQ(found.rfind(root.dir.string(), 0), std::string::npos) << found;
  }
}

TEST(AssetFolder, CandidatesAreInOrderWithoutRepeats) {
  const auto list = assetFolderCandidates("/opt/game/bin");
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list[0], "/opt/game/bin/assets");
  EXPECT_EQ(list[1], "/opt/game/share/inkblade");
  EXPECT_EQ(fs::path(list.back()).lexically_normal(), fs::path(INKBLADE_ASSET_DIR).lexically_normal());
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j) EXPECT_NE(list[i], list[j]);
}

TEST(AssetFolder, RequestedFolderIsUsedOrNamedWhenMissing) {
  TempRoot root;
  root.makeAssets("mine");
  EXPECT_EQ(findAssetFolder((root.dir / "mine").string(), "/nowhere"), (root.dir / "mine").string());
  const std::string missing = (root.dir / "absent").string();
  try {
    findAssetFolder(missing, "/nowhere");
    FAIL() << "a missing folder was accepted";
  } catch (const AssetFolderError& e) {
    EXPECT_NE(std::string(e.what()).find("'" + missing + "'"), std::string::npos) << e.what();
  }
}
