/*
 * Turns an address into a FetchResult by choosing a web or a disk reader from its prefix. Both
 * readers measure the body against options.maxBytes while it is still arriving, so an oversized
 * document is given up early instead of being held whole. The web path gathers its bytes through a
 * callback that shares a Sink with the transfer, while the disk path fills a local string and
 * hands it over only on success.
 */
#include "engine/services/UrlFetcher.h"

#ifndef INKBLADE_NO_CURL
#include <curl/curl.h>
#endif

#include <fstream>
#include <mutex>
#include <sstream>

namespace ink {
namespace {

#ifndef INKBLADE_NO_CURL
struct Sink {
  std::string* body;
  std::size_t maxBytes;
  bool tooLarge = false;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  std::size_t n = size * count;
  // A body of exactly maxBytes still passes; the chunk that would go beyond it is dropped whole.
  if (sink->body->size() + n > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;  // aborts the transfer
  }
  sink->body->append(data, n);
  return n;
}
#endif

FetchResult FetchFile(const std::string& path, const FetchOptions& options) {
  FetchResult r;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    r.error = "cannot open the file";
    return r;
  }
  std::string body;
  char buf[4096];
  // The last read usually comes up short and fails, so gcount() tells whether bytes are left to
  // keep: a 5000-byte file gives 4096, then 904.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    if (body.size() + static_cast<std::size_t>(in.gcount()) > options.maxBytes) {
      r.error = "larger than " + std::to_string(options.maxBytes) + " bytes";
      return r;
    }
    body.append(buf, static_cast<std::size_t>(in.gcount()));
  }
  r.ok = true;
  r.body = std::move(body);
  return r;
}

#ifdef INKBLADE_NO_CURL
// Builds without libcurl (the phone build for now) have no web client.
FetchResult FetchHttp(const std::string&, const FetchOptions&) {
  FetchResult r;
  r.error = "no web client in this build";
  return r;
}
#else
FetchResult FetchHttp(const std::string& url, const FetchOptions& options) {
  static std::once_flag once;
  // libcurl's global setup must be finished before the first handle exists, also when two worker
  // threads fetch at once.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  FetchResult r;
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "libcurl could not start";
    return r;
  }
  Sink sink{&r.body, options.maxBytes};
  char errbuf[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "inkblade");
  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.httpStatus);
  curl_easy_cleanup(curl);
  // Tested before code, because the aborted write also makes the transfer fail and its general
  // error would hide the real reason.
  if (sink.tooLarge) {
    r.error = "answer larger than " + std::to_string(options.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    r.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
  } else if (r.httpStatus < 200 || r.httpStatus >= 300) {
    r.error = "HTTP status " + std::to_string(r.httpStatus);
  } else {
    r.ok = true;
  }
  // Drops a partial body or the text of an error page.
  if (!r.ok) r.body.clear();
  return r;
}
#endif

}  // namespace

FetchResult FetchUrl(const std::string& address, const FetchOptions& options) {
  if (address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0) return FetchHttp(address, options);
  if (address.rfind("file://", 0) == 0) return FetchFile(address.substr(7), options);
  if (address.find("://") != std::string::npos) {
    FetchResult r;
    r.error = "unsupported address scheme";
    return r;
  }
  return FetchFile(address, options);
}

}  // namespace ink
