// `inkblade --version`: the version, and the asset folder the game would read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "TestPaths.h"

TEST(VersionOption, PrintsTheVersionAndTheAssetFolderInUse) {
  struct Case {
    std::string args;
    int status;
    std::string assets;  // expected folder on the "assets: " line; "" = one that holds sprites
  };
  const std::string missing = (std::filesystem::temp_directory_path() / "inkblade-no-such-assets").string();
  const Case cases[] = {{"--version", 0, ""}, {"--version --assets " + missing, 2, ""}};
  for (const Case& c : cases) {
    FILE* p = ::popen((std::string(INKBLADE_RUNNER INKBLADE_BINARY) + " " + c.args + " 2>&1").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 1024> buf;
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    int st = ::pclose(p);
    ASSERT_TRUE(WIFEXITED(st)) << out;
    EXPECT_EQ(WEXITSTATUS(st), c.status) << out;
    EXPECT_EQ(out.rfind("inkblade " INKBLADE_VERSION "\n", 0), 0u) << out;
    size_t at = out.find("assets: ");
    ASSERT_NE(at, std::string::npos) << out;
    std::string line = out.substr(at + 8, out.find('\n', at) - at - 8);
    if (c.status == 0)
      EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(line) / "sprites")) << line;
    else
      EXPECT_NE(line.find(missing), std::string::npos) << line;  // says which folder it could not use
  }
}
