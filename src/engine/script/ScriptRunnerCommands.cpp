// The script language's built-in commands, one row each in the runner's command table.
#include <cmath>
#include <ostream>

#include "engine/core/GameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchService.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/script/ScriptRunner.h"

namespace ink {

namespace {
// Tries both sides as numbers, then both as booleans, and falls back to plain text. The return
// value says whether the comparison could be made; whether it held goes to result, which stays
// untouched on an error.
bool compare(const std::string& actual, const std::string& op, const std::string& expected, bool& result,
             std::string& error) {
  double a, e;
  bool numeric = parseValue(actual, a) && parseValue(expected, e);
  if (!numeric) {
    bool ab, eb;
    // Booleans become 1 and 0, so they share the numeric operators below.
    if (parseValue(actual, ab) && parseValue(expected, eb)) {
      a = ab;
      e = eb;
      numeric = true;
    }
  }
  if (numeric) {
    // The tolerance grows with the expected value but never drops below 1e-6. Against 100 it is
    // 1e-4, so 99.99995 passes ==. The strict < and > ignore it, so the same value also passes <
    // 100.
    double tol = 1e-6 * std::max(1.0, std::fabs(e));
    if (op == "==")
      result = std::fabs(a - e) <= tol;
    else if (op == "!=")
      result = std::fabs(a - e) > tol;
    else if (op == "<")
      result = a < e;
    else if (op == "<=")
      result = a <= e + tol;
    else if (op == ">")
      result = a > e;
    else if (op == ">=")
      result = a >= e - tol;
    else {
      error = "unknown comparison '" + op + "'";
      return false;
    }
    return true;
  }
  if (op == "==")
    result = actual == expected;
  else if (op == "!=")
    result = actual != expected;
  else {
    error = "comparison '" + op + "' needs numbers (got '" + actual + "' and '" + expected + "')";
    return false;
  }
  return true;
}

using Args = std::vector<std::string>;
}  // namespace

// The number in each row is the count of arguments its handler reads without checking; raise it
// when a handler starts to index further. Optional words, such as the limit of waituntil, are left
// out of it.
void ScriptRunner::addBuiltins() {
  builtin("scene", 1, [this](const Args& a, std::string& e) { return loadScene(a, e); });
  builtin("set", 2, [this](const Args& a, std::string& e) { return setValue(a, e); });
  builtin("get", 1, [this](const Args& a, std::string& e) {
    std::string v;
    if (!lookup(a[0], v, e)) return false;
    out_ << a[0] << " = " << v << "\n";
    return true;
  });
  builtin("expect", 3, [this](const Args& a, std::string& e) { return expectValue(a, e); });
  builtin("count", 1, [this](const Args& a, std::string& e) { return countObjects(a, e); });
  builtin("call", 1, [this](const Args& a, std::string& e) {
    // The operation's name is split off and the remaining words become its arguments. Queued world
    // changes are applied only after a call that succeeded.
    if (!ctx_.registry.call(ctx_.world, a[0], ScriptArgs(Args(a.begin() + 1, a.end())), e)) return false;
    ctx_.world.flushPending();
    return true;
  });
  for (const char* verb : {"tap", "down", "up"})
    builtin(verb, 1, [this, verb](const Args& a, std::string& e) { return touchCommand(verb, a[0], e); });
  for (const char* cmd : {"wait", "waitgame"})
    builtin(cmd, 1, [this, cmd](const Args& a, std::string& e) { return waitCommand(cmd, a, e); });
  builtin("waituntil", 3, [this](const Args& a, std::string& e) { return waitUntil(a, e); });
  builtin("frames", 1, [this](const Args& a, std::string& e) {
    int n;
    if (!parseValue(a[0], n) || n < 0) {
      e = "bad frame count '" + a[0] + "'";
      return false;
    }
    stepFrames(n);
    return true;
  });
  builtin("screenshot", 1, [this](const Args& a, std::string& e) { return screenshot(a, e); });
  // The assignment also supplies the true that reports success. run() tests quit_ before it reads
  // the next line.
  builtin("quit", 0, [this](const Args&, std::string&) { return quit_ = true; });
}

bool ScriptRunner::loadScene(const Args& a, std::string& error) {
  if (!ctx_.world.hasScene(a[0])) {
    error = "unknown scene '" + a[0] + "'";
    return false;
  }
  ctx_.world.loadScene(a[0]);
  // Changes queued by the load are applied before the step, so that first frame runs on the new
  // scene.
  ctx_.world.flushPending();
  stepFrames(1);  // its first frame: every Start and one Update have run
  return true;
}

bool ScriptRunner::setValue(const Args& a, std::string& error) {
  if (a[0] == "Time.timeScale") {
    float v;
    // Zero is accepted and stops game time; only negative or unreadable values are errors.
    if (!parseValue(a[1], v) || v < 0) {
      error = "bad time scale '" + a[1] + "'";
      return false;
    }
    ctx_.world.time().timeScale = v;
    return true;
  }
  return ctx_.registry.set(ctx_.world, a[0], a[1], error);
}

// Returns true even when the expectation does not hold: the miss is printed and kept in failed_,
// and the script continues. False is reserved for a name that can't be read or a comparison that
// can't be made.
bool ScriptRunner::expectValue(const Args& a, std::string& error) {
  std::string actual;
  if (!readValue(a[0], actual, error)) return false;
  bool ok = false;
  if (!compare(actual, a[1], a[2], ok, error)) return false;
  if (!ok) {
    failed_ = true;
    out_ << "line " << lineNo_ << ": expectation failed: " << a[0] << " " << a[1] << " " << a[2] << " (actual "
         << actual << ", expected " << a[1] << " " << a[2] << ")\n";
  }
  return true;
}

bool ScriptRunner::countObjects(const Args& a, std::string& error) {
  int n;
  if (a[0].rfind("tag:", 0) == 0) {
    n = static_cast<int>(ctx_.world.findAllWithTag(a[0].substr(4)).size());
  } else {
    n = ctx_.registry.count(ctx_.world, a[0]);
    if (n < 0) {
      error = "unknown class '" + a[0] + "'";
      return false;
    }
  }
  out_ << "count " << a[0] << " = " << n << "\n";
  return true;
}

bool ScriptRunner::waitCommand(const std::string& cmd, const Args& a, std::string& error) {
  double s;
  if (!parseValue(a[0], s) || s < 0) {
    error = "bad duration '" + a[0] + "'";
    return false;
  }
  if (cmd == "wait") {
    // Converts at 60 steps a second whatever the time scale, rounded to the nearest step: 0.5
    // gives 30 steps, 0.008 gives 0.48 and so none.
    stepFrames(std::lround(s * 60.0));
    return true;
  }
  return stepForGameTime(
      ctx_.world.time(), s, ctx_.step, [this] { return quit_; }, error);
}

// Each pass reads and compares before it looks at quit_ or the deadline, so a condition that
// already holds costs no step, and a limit of 0 still gets one check. A name whose instance is not
// live yet counts as not reached; other read errors end the wait at once.
bool ScriptRunner::waitUntil(const Args& a, std::string& error) {
  double limit = kDefaultWaitLimit;
  if (a.size() > 3 && (!parseValue(a[3], limit) || limit < 0)) {
    error = "bad duration '" + a[3] + "'";
    return false;
  }
  const GameTime& time = ctx_.world.time();
  // The small margin lets a clock that falls just short of the limit through rounding count as
  // having reached it, instead of taking one more step.
  const double deadline = time.time + limit - 1e-9;
  StandstillGuard guard(time);
  for (;;) {
    std::string actual, readError;
    bool notLive = false, holds = false;
    if (readValue(a[0], actual, readError, &notLive)) {
      if (!compare(actual, a[1], a[2], holds, error)) return false;
      if (holds) return true;
    } else if (!notLive) {
      error = readError;
      return false;
    }
    // Quitting ends the wait without an error, although the condition was not met.
    if (quit_) return true;
    if (time.time >= deadline) {
      error = "waituntil " + a[0] + " " + a[1] + " " + a[2] + ": not reached in " + formatValue(limit) +
              " s of game time (" + (notLive ? readError : "actual " + actual) + ")";
      return false;
    }
    ctx_.step();
    // The deadline is in game time, which would never arrive while the clock stands still, so the
    // guard provides the way out of the loop.
    if (!guard.advancing()) {
      error = guard.message();
      return false;
    }
  }
}

// Only a run without touch input is a script error. A missing, inactive or unpressable object is
// reported in the output and the script goes on.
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
  // Finds what the finger would really hit at that pixel. If another object covers the target,
  // this is only reported and the touch still goes ahead.
  GameObject* top = ctx_.touch->pick(px);
  if (top != obj)
    out_ << verb << " " << object << ": finger lands on '" << (top ? top->name() : std::string("nothing")) << "'\n";
  // A tap is a press, one frame with the finger held, then a release at the same pixel, with
  // queued changes applied after each half. Separate down and up commands use the same finger
  // number, but each works out the object's centre afresh.
  if (verb == "down" || verb == "tap") ctx_.touch->fingerDown(kScriptFinger, px);
  ctx_.world.flushPending();
  if (verb == "tap") stepFrames(1);
  if (verb == "up" || verb == "tap") ctx_.touch->fingerUp(kScriptFinger, px);
  ctx_.world.flushPending();
  return true;
}

bool ScriptRunner::screenshot(const Args& a, std::string& error) {
  if (!ctx_.screenshot) {
    error = "no renderer in this run";
    return false;
  }
  if (!ctx_.screenshot(a[0])) {
    error = "could not write " + a[0];
    return false;
  }
  return true;
}

}  // namespace ink
