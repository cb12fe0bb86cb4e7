#include "engine/script/ScriptRunner.h"

#include <cmath>
#include <exception>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/GameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchService.h"
#include "engine/script/ScriptRegistry.h"

namespace ink {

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
  if (lookup(name, value, error)) return true;
  // The instance a wait names may not have been made yet.
  if (notLive) *notLive = error.rfind("no live ", 0) == 0;
  return false;
}

namespace {
bool compare(const std::string& actual, const std::string& op, const std::string& expected, bool& result,
             std::string& error) {
  double a, e;
  bool numeric = parseValue(actual, a) && parseValue(expected, e);
  if (!numeric) {
    bool ab, eb;
    if (parseValue(actual, ab) && parseValue(expected, eb)) {
      a = ab;
      e = eb;
      numeric = true;
    }
  }
  if (numeric) {
    double tol = 1e-6 * std::max(1.0, std::fabs(e));
    if (op == "==") result = std::fabs(a - e) <= tol;
    else if (op == "!=") result = std::fabs(a - e) > tol;
    else if (op == "<") result = a < e;
    else if (op == "<=") result = a <= e + tol;
    else if (op == ">") result = a > e;
    else if (op == ">=") result = a >= e - tol;
    else {
      error = "unknown comparison '" + op + "'";
      return false;
    }
    return true;
  }
  if (op == "==") result = actual == expected;
  else if (op == "!=") result = actual != expected;
  else {
    error = "comparison '" + op + "' needs numbers (got '" + actual + "' and '" + expected + "')";
    return false;
  }
  return true;
}
}  // namespace

bool ScriptRunner::waitUntil(const std::vector<std::string>& w, std::string& error) {
  double limit = kDefaultWaitLimit;
  if (w.size() > 4 && (!parseValue(w[4], limit) || limit < 0)) {
    error = "bad duration '" + w[4] + "'";
    return false;
  }
  const GameTime& time = ctx_.world.time();
  const double deadline = time.time + limit - 1e-9;
  StandstillGuard guard(time);
  for (;;) {
    std::string actual, readError;
    bool notLive = false, holds = false;
    if (readValue(w[1], actual, readError, &notLive)) {
      if (!compare(actual, w[2], w[3], holds, error)) return false;
      if (holds) return true;
    } else if (!notLive) {
      error = readError;
      return false;
    }
    if (quit_) return true;
    if (time.time >= deadline) {
      error = "waituntil " + w[1] + " " + w[2] + " " + w[3] + ": not reached in " + formatValue(limit) +
              " s of game time (" + (notLive ? readError : "actual " + actual) + ")";
      return false;
    }
    ctx_.step();
    if (!guard.advancing()) {
      error = guard.message();
      return false;
    }
  }
}

bool ScriptRunner::touchCommand(const std::string& verb, const std::string& object, std::string& error) {
  if (!ctx_.touch) {
    error = "no touch input in this run";
    return false;
  }
  GameObject* obj = ctx_.world.find(object);
  if (!obj) {
    GameObject* inactive = ctx_.world.find(object, true);
    out_ << verb << " " << object << ": not tapped (" << (inactive ? "inactive" : "no such object") << ")\n";
    return true;
  }
  if (!TouchService::pressable(obj)) {
    out_ << verb << " " << object << ": not tapped (touch collider missing or disabled)\n";
    return true;
  }
  Vec2 px;
  ctx_.touch->centerPixel(*obj, px);
  GameObject* top = ctx_.touch->pick(px);
  if (top != obj)
    out_ << verb << " " << object << ": finger lands on '" << (top ? top->name() : std::string("nothing")) << "'\n";
  if (verb == "down" || verb == "tap") ctx_.touch->fingerDown(kScriptFinger, px);
  ctx_.world.flushPending();
  if (verb == "tap") stepFrames(1);
  if (verb == "up" || verb == "tap") ctx_.touch->fingerUp(kScriptFinger, px);
  ctx_.world.flushPending();
  return true;
}

bool ScriptRunner::execute(const std::vector<std::string>& w, std::string& error) {
  const std::string& cmd = w[0];
  auto need = [&](size_t n) {
    if (w.size() - 1 < n) {
      error = cmd + " needs " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
      return false;
    }
    return true;
  };
  if (cmd == "scene") {
    if (!need(1)) return false;
    if (!ctx_.world.hasScene(w[1])) {
      error = "unknown scene '" + w[1] + "'";
      return false;
    }
    ctx_.world.loadScene(w[1]);
    ctx_.world.flushPending();
    stepFrames(1);  // its first frame: every Start and one Update have run
    return true;
  }
  if (cmd == "set") {
    if (!need(2)) return false;
    if (w[1] == "Time.timeScale") {
      float v;
      if (!parseValue(w[2], v) || v < 0) {
        error = "bad time scale '" + w[2] + "'";
        return false;
      }
      ctx_.world.time().timeScale = v;
      return true;
    }
    return ctx_.registry.set(ctx_.world, w[1], w[2], error);
  }
  if (cmd == "get") {
    if (!need(1)) return false;
    std::string v;
    if (!lookup(w[1], v, error)) return false;
    out_ << w[1] << " = " << v << "\n";
    return true;
  }
  if (cmd == "expect") {
    if (!need(3)) return false;
    std::string actual;
    if (!readValue(w[1], actual, error)) return false;
    bool ok = false;
    if (!compare(actual, w[2], w[3], ok, error)) return false;
    if (!ok) {
      failed_ = true;
      out_ << "line " << lineNo_ << ": expectation failed: " << w[1] << " " << w[2] << " " << w[3]
           << " (actual " << actual << ", expected " << w[2] << " " << w[3] << ")\n";
    }
    return true;
  }
  if (cmd == "count") {
    if (!need(1)) return false;
    int n;
    if (w[1].rfind("tag:", 0) == 0) {
      n = static_cast<int>(ctx_.world.findAllWithTag(w[1].substr(4)).size());
    } else {
      n = ctx_.registry.count(ctx_.world, w[1]);
      if (n < 0) {
        error = "unknown class '" + w[1] + "'";
        return false;
      }
    }
    out_ << "count " << w[1] << " = " << n << "\n";
    return true;
  }
  if (cmd == "call") {
    if (!need(1)) return false;
    std::vector<std::string> args(w.begin() + 2, w.end());
    if (!ctx_.registry.call(ctx_.world, w[1], ScriptArgs(args), error)) return false;
    ctx_.world.flushPending();
    return true;
  }
  if (cmd == "tap" || cmd == "down" || cmd == "up") {
    if (!need(1)) return false;
    return touchCommand(cmd, w[1], error);
  }
  if (cmd == "wait" || cmd == "waitgame") {
    if (!need(1)) return false;
    double s;
    if (!parseValue(w[1], s) || s < 0) {
      error = "bad duration '" + w[1] + "'";
      return false;
    }
    if (cmd == "wait") {
      stepFrames(std::lround(s * 60.0));
      return true;
    }
    return stepForGameTime(ctx_.world.time(), s, ctx_.step, [this] { return quit_; }, error);
  }
  if (cmd == "waituntil") {
    if (!need(3)) return false;
    return waitUntil(w, error);
  }
  if (cmd == "frames") {
    if (!need(1)) return false;
    int n;
    if (!parseValue(w[1], n) || n < 0) {
      error = "bad frame count '" + w[1] + "'";
      return false;
    }
    stepFrames(n);
    return true;
  }
  if (cmd == "screenshot") {
    if (!need(1)) return false;
    if (!ctx_.screenshot) {
      error = "no renderer in this run";
      return false;
    }
    if (!ctx_.screenshot(w[1])) {
      error = "could not write " + w[1];
      return false;
    }
    return true;
  }
  if (cmd == "quit") {
    quit_ = true;
    return true;
  }
  if (auto it = extra_.find(cmd); it != extra_.end()) {
    std::vector<std::string> args(w.begin() + 1, w.end());
    bool ok = it->second(args, error);
    ctx_.world.flushPending();
    return ok;
  }
  error = "unknown command '" + cmd + "'";
  return false;
}

}  // namespace ink
