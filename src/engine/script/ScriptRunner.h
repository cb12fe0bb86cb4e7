#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ink {

class ScriptRegistry;
class TouchService;
class World;

// Runs automation scripts: one command a line, '#' starts a comment.
//   scene NAME | set NAME VALUE | get NAME | expect NAME OP VALUE | count CLASS | count tag:NAME
//   call NAME ARGS... | tap OBJECT | down OBJECT | up OBJECT | wait SECONDS | waitgame SECONDS
//   waituntil NAME OP VALUE [SECONDS]
//   frames N | screenshot PATH | quit
// Exit status: 0 every expectation held, 1 one failed, 2 script error.
class ScriptRunner {
 public:
  enum Status { Ok = 0, Failed = 1, Error = 2 };
  struct Context {
    World& world;
    ScriptRegistry& registry;
    TouchService* touch = nullptr;
    std::function<void()> step;                               // one logic step (and its frame)
    std::function<bool(const std::string& path)> screenshot;  // empty when there is no renderer
  };
  // A command gets the words after its name; it returns false and fills error for a script
  // error. The built-in commands are rows of the same table as the ones a game adds.
  using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

  ScriptRunner(Context ctx, std::ostream& out);
  // A game's own command; the world's queued changes are applied after it.
  void addCommand(const std::string& name, Command cmd);

  Status run(std::istream& in);
  Status runText(const std::string& text);
  bool quitRequested() const { return quit_; }

 private:
  struct CommandRow {
    size_t minArgs = 0;  // fewer words after the name is an error
    Command run;
  };
  void addBuiltins();
  void builtin(const std::string& name, size_t minArgs, Command cmd) { commands_[name] = {minArgs, std::move(cmd)}; }
  bool execute(const std::vector<std::string>& words, std::string& error);
  bool lookup(const std::string& name, std::string& value, std::string& error);
  // Reads a name as expect does (count:CLASS, count:tag:NAME too); notLive tells a name whose
  // instance does not exist (yet) from an unknown one.
  bool readValue(const std::string& name, std::string& value, std::string& error, bool* notLive = nullptr);
  bool loadScene(const std::vector<std::string>& args, std::string& error);
  bool setValue(const std::vector<std::string>& args, std::string& error);
  bool expectValue(const std::vector<std::string>& args, std::string& error);
  bool countObjects(const std::vector<std::string>& args, std::string& error);
  bool waitCommand(const std::string& cmd, const std::vector<std::string>& args, std::string& error);
  // Steps until the comparison holds; a script error after its limit of game time.
  bool waitUntil(const std::vector<std::string>& args, std::string& error);
  bool touchCommand(const std::string& verb, const std::string& object, std::string& error);
  bool screenshot(const std::vector<std::string>& args, std::string& error);
  void stepFrames(long n);

  Context ctx_;
  std::ostream& out_;
  std::map<std::string, CommandRow> commands_;
  int lineNo_ = 0;
  bool failed_ = false;
  bool quit_ = false;
  static constexpr int kScriptFinger = 500;
  static constexpr double kDefaultWaitLimit = 10.0;  // game seconds a waituntil may take
};

// Splits a line into words; double quotes group words with spaces ("Enemy/12").
std::vector<std::string> splitScriptLine(const std::string& line);

}  // namespace ink
