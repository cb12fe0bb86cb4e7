/*
 * Reads and writes the JSON form of the save data. parse() checks the size, then lets the
 * streaming reader fill the result directly as events arrive, and afterwards decides whether
 * format, version and values make it a save file. A bad value costs its own key, while broken
 * JSON, too deep nesting or a missing header part fails the whole parse. serialize() writes the
 * same layout by hand, in the map's key order, so equal data gives equal bytes.
 */
#include "engine/save/SaveFileCodec.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace ink {
namespace {

using json = nlohmann::json;

// Streaming reader. Depth 1 is the top object, depth 2 the "values" object, depth 3 an array
// value inside it. Anything that is not understood is skipped (bounded by maxDepth).
class SaveSax {
 public:
  // Both references are kept, so the limits and the result must outlive the reader.
  explicit SaveSax(const SaveFileLimits& limits, SaveFileParse& out) : limits_(limits), out_(out) {}

  bool null() { return scalar(Kind::Other, 0); }
  bool boolean(bool) { return scalar(Kind::Other, 0); }
  bool number_integer(json::number_integer_t v) {
    // The JSON parser sends negative whole numbers here and the others to number_unsigned().
    // 2147483647 is kept; 2147483648 does not fit an int and becomes Other, which drops its key.
    return scalar(v >= INT_MIN && v <= INT_MAX ? Kind::Int : Kind::Other, v);
  }
  bool number_unsigned(json::number_unsigned_t v) {
    return scalar(v <= static_cast<json::number_unsigned_t>(INT_MAX) ? Kind::Int : Kind::Other,
                  v <= INT_MAX ? static_cast<long long>(v) : 0);
  }
  bool number_float(json::number_float_t, const std::string&) { return scalar(Kind::Other, 0); }
  bool string(std::string& s) {
    if (depth_ == 1 && topKey_ == "format") formatSeen_ = s;
    return scalar(Kind::Other, 0);
  }
  bool binary(json::binary_t&) { return scalar(Kind::Other, 0); }

  bool start_object(std::size_t) { return open(true); }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(false); }
  bool end_array() { return close(); }

  bool key(std::string& k) {
    if (skipDepth_ > 0) return true;
    if (depth_ == 1) topKey_ = k;
    if (depth_ == 2) valueKey_ = k;
    return true;
  }

  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception&) {
    if (out_.error.empty()) out_.error = "not valid JSON (at byte " + std::to_string(pos) + ")";
    return false;
  }

  bool sawTop() const { return sawTop_; }
  bool sawVersion() const { return versionOk_; }
  bool sawValues() const { return valuesSeen_; }
  // Empty when the file names no format; older files may not.
  const std::string& format() const { return formatSeen_; }

 private:
  enum class Kind { Int, Other };

  bool inValues() const { return depth_ == 2 && valuesOpen_; }
  bool inArrayValue() const { return depth_ == 3 && arrayOpen_; }

  // Also erases what an earlier duplicate of the key stored, and lists a key once however often it
  // is dropped.
  void drop(const std::string& k) {
    out_.data.erase(k);
    for (const auto& d : out_.droppedKeys)
      if (d == k) return;
    out_.droppedKeys.push_back(k);
  }

  bool scalar(Kind kind, long long v) {
    // Reached before any object has opened when the whole text is a bare value such as 5.
    if (!sawTop_) return fail("the top level is not an object");
    if (skipDepth_ > 0) return true;
    if (depth_ == 1 && topKey_ == "version") {
      // A version of 0 or "1" is passed over, and parse() then reports that there is none unless
      // another one counted.
      if (kind == Kind::Int && v >= 1) {
        out_.version = static_cast<int>(v);
        versionOk_ = true;
      }
      return true;
    }
    if (inValues()) {
      if (kind == Kind::Int && valueKey_.size() <= limits_.maxKeyLength)
        out_.data[valueKey_] = static_cast<int>(v);
      else
        drop(valueKey_);
      return true;
    }
    if (inArrayValue()) {
      // An array that is too long is given up whole, not cut: with a limit of 3, the fourth number
      // of [1, 2, 3, 4] marks it bad.
      if (kind != Kind::Int || array_.size() >= limits_.maxArrayLength)
        arrayBad_ = true;
      else if (!arrayBad_)
        array_.push_back(static_cast<int>(v));
      return true;
    }
    return true;
  }

  bool open(bool isObject) {
    // Counted before the skip test, so the limit holds inside skipped parts too.
    if (++depth_ > limits_.maxDepth) return fail("nested too deeply");
    if (!sawTop_) {
      if (!isObject) return fail("the top level is not an object");
      sawTop_ = true;
      return true;
    }
    if (skipDepth_ > 0) {
      ++skipDepth_;
      return true;
    }
    // The first "values" object is the one read; a later one, or an array of that name, falls
    // through and is skipped.
    if (depth_ == 2 && topKey_ == "values" && isObject && !valuesOpen_ && !valuesSeen_) {
      valuesOpen_ = true;
      valuesSeen_ = true;
      return true;
    }
    if (depth_ == 3 && valuesOpen_) {
      if (!isObject) {
        arrayOpen_ = true;
        // The key's length is judged here, but the key is dropped when the array closes.
        arrayBad_ = valueKey_.size() > limits_.maxKeyLength;
        array_.clear();
        return true;
      }
      drop(valueKey_);
    }
    // A container inside an array value, as in [1, [2], 3], spoils the whole value.
    if (depth_ == 4 && arrayOpen_) arrayBad_ = true;
    // Counts the open containers of the skipped part: {"y": [1]} goes 1, 2, 1, 0, and reading
    // resumes at 0.
    skipDepth_ = 1;
    return true;
  }

  bool close() {
    // Lowered first, so the tests below see the depth outside the closed container: 2 after an
    // array value, 1 after the values object.
    --depth_;
    if (skipDepth_ > 0) {
      --skipDepth_;
      return true;
    }
    if (depth_ == 2 && arrayOpen_) {
      arrayOpen_ = false;
      if (arrayBad_)
        drop(valueKey_);
      else
        out_.data[valueKey_] = std::move(array_);
      // Gives the moved-from vector a known empty state again.
      array_ = {};
      return true;
    }
    if (depth_ == 1 && valuesOpen_) valuesOpen_ = false;
    return true;
  }

  bool fail(const char* why) {
    if (out_.error.empty()) out_.error = why;
    return false;
  }

  const SaveFileLimits& limits_;
  SaveFileParse& out_;
  int depth_ = 0;
  int skipDepth_ = 0;
  bool sawTop_ = false;
  bool versionOk_ = false;
  bool valuesOpen_ = false;
  bool valuesSeen_ = false;
  bool arrayOpen_ = false;
  bool arrayBad_ = false;
  std::string topKey_;
  std::string valueKey_;
  std::string formatSeen_;
  std::vector<int> array_;
};

}  // namespace

SaveFileParse SaveFileCodec::parse(std::string_view bytes, const SaveFileLimits& limits) {
  SaveFileParse out;
  if (bytes.size() > limits.maxFileBytes) {
    out.error = "larger than " + std::to_string(limits.maxFileBytes) + " bytes";
    return out;
  }
  if (bytes.empty()) {
    out.error = "empty";
    return out;
  }
  SaveSax sax(limits, out);
  // The last argument is strict mode: text left over after the top object is an error.
  bool parsed = json::sax_parse(bytes.begin(), bytes.end(), &sax, json::input_format_t::json, true);
  if (!parsed) {
    if (out.error.empty()) out.error = "not valid JSON";
  } else if (!sax.format().empty() && sax.format() != kFormatName) {
    out.error = "not a save file (format \"" + sax.format().substr(0, 40) + "\")";
  } else if (!sax.sawVersion()) {
    out.error = "no format version";
  } else if (!sax.sawValues()) {
    out.error = "no values";
  } else {
    out.ok = true;
  }
  // The reader may have stored values before the failure, so they are cleared and a caller never
  // gets half a save.
  if (!out.ok) {
    out.data.clear();
    out.droppedKeys.clear();
  }
  return out;
}

std::string SaveFileCodec::serialize(const SaveData& data) {
  std::string s;
  s += "{\n  \"format\": \"";
  s += kFormatName;
  s += "\",\n  \"version\": " + std::to_string(kFormatVersion) + ",\n  \"values\": {";
  bool first = true;
  for (const auto& [key, value] : data) {
    s += first ? "\n    " : ",\n    ";
    first = false;
    // Quotes and escapes the key. Bytes that are not valid UTF-8 are replaced, where the default
    // handler would throw.
    s += json(key).dump(-1, ' ', false, json::error_handler_t::replace);
    s += ": ";
    if (const int* i = std::get_if<int>(&value)) {
      s += std::to_string(*i);
    } else {
      const auto& arr = std::get<std::vector<int>>(value);
      s += '[';
      for (std::size_t n = 0; n < arr.size(); ++n) {
        if (n) s += ", ";
        s += std::to_string(arr[n]);
      }
      s += ']';
    }
  }
  // With no entries `first` is still true and the object closes on the same line, as {}.
  s += first ? "}\n}\n" : "\n  }\n}\n";
  return s;
}

}  // namespace ink
