/*
 * Reads a script line by line, splits each line into words and runs the first word as a command
 * from commands_, the table that built-in and game commands share. A command that returns false or
 * throws a caught exception ends the run with Error, while a missed expectation only sets failed_
 * and lets the script go on. quit_, failed_ and lineNo_ outlive a run() call, so a later script
 * continues the line count and keeps an earlier failure.
 */
#include "engine/script/ScriptRunner.h"

#include <exception>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include "engine/core/World.h"
#include "engine/script/ScriptRegistry.h"

namespace ink {

// Quotes toggle grouping and are dropped from the word, but they set any, so "" still yields an
// empty word. For example, tap "Big Door" # go gives the words tap and Big Door. An unclosed quote
// runs to the end of the line.
std::vector<std::string> splitScriptLine(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  bool quoted = false, any = false;
  for (char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
      any = true;
      continue;
    }
    if (!quoted && ch == '#') break;
    if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r')) {
      if (any) words.push_back(cur);
      cur.clear();
      any = false;
      continue;
    }
    cur += ch;
    any = true;
  }
  if (any) words.push_back(cur);
  return words;
}

ScriptRunner::ScriptRunner(Context ctx, std::ostream& out) : ctx_(std::move(ctx)), out_(out) { addBuiltins(); }

void ScriptRunner::addCommand(const std::string& name, Command cmd) {
  // Replaces a row of the same name, even a built-in one. The minimum is 0, so cmd checks its own
  // argument count. The flush runs even when cmd returns false, but not when it throws.
  commands_[name] = {0, [this, cmd = std::move(cmd)](const std::vector<std::string>& args, std::string& error) {
                       bool ok = cmd(args, error);
                       ctx_.world.flushPending();
                       return ok;
                     }};
}

ScriptRunner::Status ScriptRunner::runText(const std::string& text) {
  std::istringstream in(text);
  return run(in);
}

ScriptRunner::Status ScriptRunner::run(std::istream& in) {
  std::string line;
  while (!quit_ && std::getline(in, line)) {
    ++lineNo_;
    auto words = splitScriptLine(line);
    if (words.empty()) continue;
    std::string error;
    bool ok = false;
    // Field accessors, operations and the steps themselves run game code, which may throw:
    // that is an error of this line, not a crash of the run.
    try {
      ok = execute(words, error);
    } catch (const ScriptError& e) {
      error = e.message;
    } catch (const std::exception& e) {
      error = std::string("failed: ") + e.what();
    }
    if (!ok) {
      out_ << "line " << lineNo_ << ": error: " << error << "\n";
      return Error;
    }
  }
  return failed_ ? Failed : Ok;
}

void ScriptRunner::stepFrames(long n) {
  for (long i = 0; i < n; ++i) {
    ctx_.step();
    if (quit_) return;
  }
}

bool ScriptRunner::lookup(const std::string& name, std::string& value, std::string& error) {
  if (name == "Time.timeScale") {
    value = formatValue(ctx_.world.time().timeScale);
    return true;
  }
  if (name == "Time.time") {
    value = formatValue(ctx_.world.time().time);
    return true;
  }
  if (name == "Time.frameCount") {
    value = std::to_string(ctx_.world.time().frameCount);
    return true;
  }
  if (name == "Scene.active") {
    value = ctx_.world.activeScene();
    return true;
  }
  return ctx_.registry.get(ctx_.world, name, value, error);
}

bool ScriptRunner::readValue(const std::string& name, std::string& value, std::string& error, bool* notLive) {
  // A prefix test: count:tag:Enemy leaves tag:Enemy, then Enemy. Only a class count can be
  // negative, which marks an unknown class.
  if (name.rfind("count:", 0) == 0) {
    // count:CLASS / count:tag:NAME
    std::string what = name.substr(6);
    int n = what.rfind("tag:", 0) == 0 ? static_cast<int>(ctx_.world.findAllWithTag(what.substr(4)).size())
                                       : ctx_.registry.count(ctx_.world, what);
    if (n < 0) {
      error = "unknown class '" + what + "'";
      return false;
    }
    value = std::to_string(n);
    return true;
  }
  // notLive is written only when this lookup fails, so callers must initialise it.
  if (lookup(name, value, error)) return true;
  // The instance a wait names may not have been made yet.
  if (notLive) *notLive = error.rfind("no live ", 0) == 0;
  return false;
}

bool ScriptRunner::execute(const std::vector<std::string>& w, std::string& error) {
  auto it = commands_.find(w[0]);
  if (it == commands_.end()) {
    error = "unknown command '" + w[0] + "'";
    return false;
  }
  std::vector<std::string> args(w.begin() + 1, w.end());
  // A lower bound that lets handlers index their arguments unchecked; extra words are passed on,
  // not rejected.
  if (args.size() < it->second.minArgs) {
    size_t n = it->second.minArgs;
    error = w[0] + " needs " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
  }
  return it->second.run(args, error);
}

}  // namespace ink
