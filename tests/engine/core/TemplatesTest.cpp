#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

using namespace ink;

namespace {
struct LogCapture {
  std::vector<std::string> lines;
  std::function<void(std::string_view)> previous;
  LogCapture() {
    previous = setLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { setLogSink(previous); }
};
}  // namespace

// A template name wired on a behaviour: none wired is quiet, a known one is built, an unknown
// one gives nothing and says so the first time only.
TEST(Templates, TryInstantiateLogsAnUnknownNameOnce) {
  Engine e;
  e.templates.add("fx/Spark", [](GameObject& root) { root.setTag("Spark"); });
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tryInstantiate(e.world, ""), nullptr);
    EXPECT_EQ(tryInstantiate(e.world, "fx/Sprak"), nullptr);
    EXPECT_EQ(e.templates.tryInstantiate("fx/Smoke"), nullptr);
    GameObject* spark = tryInstantiate(e.world, "fx/Spark", {1, 2, 0});
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->tag(), "Spark");
    EXPECT_FLOAT_EQ(spark->position().y, 2.0f);
  }
  EXPECT_FALSE(e.templates.knows("fx/Sprak"));
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"Template 'fx/Sprak' is not known", "Template 'fx/Smoke' is not known"}));
}
