/*
 * Checks that saved game data survives failed writes, crashes, power cuts and damaged files. Most
 * tests share one pattern: a store fills and saves into an in-memory file system, the files are
 * then disturbed, and a second store on the same file system loads them, so results come from the
 * files and not from the first store's memory. The load report tells which file supplied the data
 * and which files were set aside. Log lines are captured to check that trouble is reported in a
 * single line. The last test repeats the main path on a real disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/save/MemoryFileSystem.h"
#include "engine/save/SaveStore.h"

namespace ink {
namespace {

// Collects the log lines written while it lives.
struct Captured {
  // The installed sink writes through this object's address, so the object has to stay in place
  // until its destructor puts the previous sink back.
  std::vector<std::string> lines;
  std::function<void(std::string_view)> previous;
  Captured() {
    previous = setLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~Captured() { setLogSink(previous); }
};

SaveData StateA() {
  SaveData d;
  d["TotalCoin"] = 12000;
  d["levelUpgrade"] = std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  return d;
}

// Differs from StateA in both shared keys and adds one, so a mixture of the two states equals
// neither and fails the comparisons.
SaveData StateB() {
  SaveData d;
  d["TotalCoin"] = 250;
  d["levelUpgrade"] = std::vector<int>{3, 1, -1, -1, 5, -1, -1, -1, -1, -1};
  d["Dog"] = 1;
  return d;
}

// Only adds or overwrites keys, never removes them. Filling A and then B gives exactly B because B
// has every key of A; the other way round "Dog" would stay behind.
void Fill(SaveStore& s, const SaveData& d) {
  for (const auto& [k, v] : d) {
    if (const int* i = std::get_if<int>(&v))
      s.SetInt(k, *i);
    else
      s.SetIntArray(k, std::get<std::vector<int>>(v));
  }
}

TEST(SaveStore, KeysHoldOneValueOfEitherKind) {
  auto fs = std::make_shared<MemoryFileSystem>();
  SaveStore s("/data", fs);
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", 9), 9);
  s.SetInt("a", 4);
  EXPECT_TRUE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a"), 4);
  // Reading a key as the wrong kind acts as if it were absent: an empty array here, the caller's
  // default for the int below.
  EXPECT_TRUE(s.GetIntArray("a").empty());
  s.SetIntArray("a", {1, 2});
  EXPECT_EQ(s.GetInt("a", -5), -5);
  EXPECT_EQ(s.GetIntArray("a"), (std::vector<int>{1, 2}));
  EXPECT_FALSE(s.HasKey("A"));  // case-sensitive
}

TEST(SaveStore, FreshFolderLoadsEmptyWithoutComplaint) {
  auto fs = std::make_shared<MemoryFileSystem>();
  Captured log;
  SaveStore s("/data", fs);
  SaveLoadReport r = s.load();
  EXPECT_EQ(r.source, SaveLoadReport::Source::Fresh);
  EXPECT_TRUE(s.data().empty());
  EXPECT_TRUE(log.lines.empty());
}

TEST(SaveStore, SaveKeepsPreviousGenerationAsBackup) {
  auto fs = std::make_shared<MemoryFileSystem>();
  SaveStore s("/data", fs);
  Fill(s, StateA());
  ASSERT_TRUE(s.Save());
  Fill(s, StateB());
  ASSERT_TRUE(s.Save());
  EXPECT_FALSE(fs->exists(s.path() + ".tmp"));
  auto bak = SaveFileCodec::parse(*fs->readFile(s.backupPath(), 1 << 20));
  ASSERT_TRUE(bak.ok);
  EXPECT_EQ(bak.data, StateA());
  // A second store on the same files proves what was written, not what the first one still holds
  // in memory.
  SaveStore reload("/data", fs);
  EXPECT_EQ(reload.load().source, SaveLoadReport::Source::MainFile);
  EXPECT_EQ(reload.data(), StateB());
}

// The heart of durability: make every single step of a save fail, or crash the process at it,
// then cut the power. Whatever happens, the next start loads either the old or the new state.
TEST(SaveStore, InterruptedSaveAtEveryStepLosesNothing) {
  Captured quiet;  // the failed saves each write a line
  // Count the steps of one save over an existing file.
  int steps = 0;
  {
    auto fs = std::make_shared<MemoryFileSystem>();
    SaveStore s("/data", fs);
    Fill(s, StateA());
    ASSERT_TRUE(s.Save());
    // Drops the steps of the first save, so only a save that has an existing file to turn into the
    // backup is counted.
    fs->resetStepCount();
    Fill(s, StateB());
    ASSERT_TRUE(s.Save());
    steps = fs->stepCount();
  }
  // Guards the loops below: with a count of 0 they would run no case and still pass.
  ASSERT_GE(steps, 8);  // open, write, flush, sync, close, rename, rename, sync folder

  for (auto fault : {MemoryFileSystem::Fault::FailOnce, MemoryFileSystem::Fault::Crash}) {
    for (int step = 0; step < steps; ++step) {
      for (bool powerCut : {false, true}) {
        SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)) + " at step " + std::to_string(step) +
                     (powerCut ? " with power cut" : ""));
        auto fs = std::make_shared<MemoryFileSystem>();
        {
          SaveStore s("/data", fs);
          Fill(s, StateA());
          ASSERT_TRUE(s.Save());
          // Fault positions count from this reset, so step 0 is the first operation of the second
          // save.
          fs->resetStepCount();
          fs->injectFault(step, fault);
          Fill(s, StateB());
          // Holds for the last step too: a save whose files are already renamed still reports
          // failure if the closing folder sync fails.
          EXPECT_FALSE(s.Save());
          // A later save in the same run (when the process lives on) completes the job.
          if (fault == MemoryFileSystem::Fault::FailOnce && !powerCut) {
            ASSERT_TRUE(s.Save());
          }
        }
        // The store is already destroyed here, as it would be after a restart, so only the file
        // system carries state over.
        if (powerCut)
          fs->powerLoss();
        else
          fs->endCrash();
        Captured log;
        SaveStore reload("/data", fs);
        SaveLoadReport r = reload.load();
        // Either whole state will do, since a save that reported failure may or may not have
        // reached the disk.
        EXPECT_TRUE(reload.data() == StateA() || reload.data() == StateB()) << "lost the save";
        EXPECT_NE(r.source, SaveLoadReport::Source::Empty);
        EXPECT_TRUE(r.keptAside.empty());
        if (fault == MemoryFileSystem::Fault::FailOnce && !powerCut) {
          // The retry above succeeded, so the old state is no longer acceptable.
          EXPECT_EQ(reload.data(), StateB());
        }
      }
    }
  }
}

// Once Save has returned true, only the new state is acceptable after a power cut.
TEST(SaveStore, CompletedSaveSurvivesPowerCut) {
  auto fs = std::make_shared<MemoryFileSystem>();
  SaveStore s("/data", fs);
  Fill(s, StateA());
  ASSERT_TRUE(s.Save());
  Fill(s, StateB());
  ASSERT_TRUE(s.Save());
  fs->powerLoss();
  SaveStore reload("/data", fs);
  reload.load();
  EXPECT_EQ(reload.data(), StateB());
}

struct CorruptCase {
  const char* name;
  std::string bytes;
};

class SaveStoreCorrupt : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(SaveStoreCorrupt, UnusableFileIsKeptAsideAndBackupUsed) {
  auto fs = std::make_shared<MemoryFileSystem>();
  {
    SaveStore s("/data", fs);
    Fill(s, StateA());
    ASSERT_TRUE(s.Save());
    // The first save has no earlier file to back up; the second turns it into the backup.
    ASSERT_TRUE(s.Save());  // backup = A as well
  }
  fs->putFile("/data/save.json", GetParam().bytes);
  Captured log;
  SaveStore s("/data", fs);
  // A fixed clock makes the kept file's name predictable.
  s.setClock([] { return std::string("20260101T000000Z"); });
  SaveLoadReport r = s.load();
  EXPECT_EQ(r.source, SaveLoadReport::Source::Backup);
  EXPECT_EQ(s.data(), StateA());
  ASSERT_EQ(r.keptAside.size(), 1u);
  EXPECT_EQ(r.keptAside[0], "/data/save.json.corrupt-20260101T000000Z");
  // The 8 MiB read limit leaves room for the largest case, 3 MiB of blanks.
  EXPECT_EQ(fs->readFile(r.keptAside[0], 8 << 20), GetParam().bytes);  // kept byte for byte
  EXPECT_FALSE(fs->exists("/data/save.json"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("kept as /data/save.json.corrupt-20260101T000000Z"), std::string::npos);
  EXPECT_NE(log.lines[0].find("loaded backup"), std::string::npos);
}

// The binary case passes its length, 4, because its leading zero byte would otherwise end the
// string at once. Each case's name becomes part of its test name, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Files, SaveStoreCorrupt,
                         ::testing::Values(CorruptCase{"empty", ""},
                                           CorruptCase{"truncated", R"({"version":1,"values":{"TotalCo)"},
                                           CorruptCase{"binary", std::string("\0\x80\xff\x10", 4)},
                                           CorruptCase{"wrongShape", R"({"TotalCoin":5})"},
                                           CorruptCase{"deep", std::string(200000, '{')},
                                           CorruptCase{"huge", std::string(3 << 20, ' ')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveStore, BothFilesUnusableMeansDefaultsAndBothKept) {
  auto fs = std::make_shared<MemoryFileSystem>();
  fs->putFile("/data/save.json", "junk");
  // Well-formed JSON, but an array where an object is expected, so it is as unusable as the junk.
  fs->putFile("/data/save.json.bak", "[]");
  Captured log;
  SaveStore s("/data", fs);
  SaveLoadReport r = s.load();
  EXPECT_EQ(r.source, SaveLoadReport::Source::Empty);
  EXPECT_TRUE(s.data().empty());
  EXPECT_EQ(r.keptAside.size(), 2u);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("starting from defaults"), std::string::npos);
  // Nothing was deleted: two files kept aside with their contents.
  int kept = 0;
  // Each comparison adds 1 for a kept file and 0 for another.
  for (const auto& f : fs->listFiles()) kept += f.find(".corrupt-") != std::string::npos;
  EXPECT_EQ(kept, 2);
}

TEST(SaveStore, MissingMainFileFallsBackToBackup) {
  auto fs = std::make_shared<MemoryFileSystem>();
  fs->putFile("/data/save.json.bak", SaveFileCodec::serialize(StateA()));
  Captured log;
  SaveStore s("/data", fs);
  EXPECT_EQ(s.load().source, SaveLoadReport::Source::Backup);
  EXPECT_EQ(s.data(), StateA());
  EXPECT_EQ(log.lines.size(), 1u);
}

// Sets up the moment after the old file became the backup and before the new one took its name:
// the backup holds A, the temporary file B, and the newer B wins.
TEST(SaveStore, SaveCutBetweenItsRenamesIsRecoveredFromTheTemporaryFile) {
  auto fs = std::make_shared<MemoryFileSystem>();
  fs->putFile("/data/save.json.bak", SaveFileCodec::serialize(StateA()));
  fs->putFile("/data/save.json.tmp", SaveFileCodec::serialize(StateB()));
  Captured log;
  SaveStore s("/data", fs);
  EXPECT_EQ(s.load().source, SaveLoadReport::Source::Interrupted);
  EXPECT_EQ(s.data(), StateB());
  EXPECT_EQ(log.lines.size(), 1u);
  // A half-written temporary file is never trusted.
  fs->putFile("/data/save.json.tmp", SaveFileCodec::serialize(StateB()).substr(0, 30));
  // Cut to 30 characters the JSON is incomplete, so loading falls through to the backup, which the
  // previous load must have left in place.
  SaveStore t("/data", fs);
  EXPECT_EQ(t.load().source, SaveLoadReport::Source::Backup);
  EXPECT_EQ(t.data(), StateA());
  // With a main file present the temporary one is ignored.
  fs->putFile("/data/save.json", SaveFileCodec::serialize(StateA()));
  // This temporary file is complete and valid, so getting A shows that the main file takes
  // precedence, not that parsing failed.
  fs->putFile("/data/save.json.tmp", SaveFileCodec::serialize(StateB()));
  SaveStore u("/data", fs);
  EXPECT_EQ(u.load().source, SaveLoadReport::Source::MainFile);
  EXPECT_EQ(u.data(), StateA());
}

// One bad entry doesn't condemn the file: the good ones load from it, and the original text is
// kept aside so the dropped value isn't lost.
TEST(SaveStore, MalformedEntriesAreSkippedAndOriginalKept) {
  auto fs = std::make_shared<MemoryFileSystem>();
  std::string text = R"({"version":1,"values":{"TotalCoin":"lots","Dog":1}})";
  fs->putFile("/data/save.json", text);
  Captured log;
  SaveStore s("/data", fs);
  SaveLoadReport r = s.load();
  EXPECT_EQ(r.source, SaveLoadReport::Source::MainFile);
  EXPECT_FALSE(s.HasKey("TotalCoin"));
  EXPECT_EQ(s.GetInt("Dog"), 1);
  ASSERT_EQ(r.keptAside.size(), 1u);
  EXPECT_EQ(fs->readFile(r.keptAside[0], 1 << 20), text);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("TotalCoin"), std::string::npos);
}

TEST(SaveStore, WorksOnTheRealFilesystem) {
  namespace fsys = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  fsys::path dir = fsys::temp_directory_path() / ("inkblade_save_test_" + std::to_string(::getpid()));
  fsys::remove_all(dir);
  {
    // Neither this folder nor its parent exists yet, so loading must accept that and saving must
    // create both.
    SaveStore s((dir / "nested").string(), MakePosixFileSystem());
    EXPECT_EQ(s.load().source, SaveLoadReport::Source::Fresh);
    Fill(s, StateA());
    ASSERT_TRUE(s.Save());
    Fill(s, StateB());
    ASSERT_TRUE(s.Save());
  }
  EXPECT_TRUE(fsys::exists(dir / "nested" / "save.json.bak"));
  EXPECT_FALSE(fsys::exists(dir / "nested" / "save.json.tmp"));
  {
    SaveStore s((dir / "nested").string(), MakePosixFileSystem());
    s.load();
    EXPECT_EQ(s.data(), StateB());
  }
  { std::ofstream(dir / "nested" / "save.json") << "{broken"; }
  {
    Captured log;
    SaveStore s((dir / "nested").string(), MakePosixFileSystem());
    SaveLoadReport r = s.load();
    EXPECT_EQ(r.source, SaveLoadReport::Source::Backup);
    // The backup is one save behind: B was in the file just broken, so A comes back.
    EXPECT_EQ(s.data(), StateA());
    ASSERT_EQ(r.keptAside.size(), 1u);
    EXPECT_TRUE(fsys::exists(r.keptAside[0]));
  }
  fsys::remove_all(dir);
}

}  // namespace
}  // namespace ink
