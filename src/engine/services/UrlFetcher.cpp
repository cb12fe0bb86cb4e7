/*
 * Fetches the content of one address, over the web through libcurl or from a local file.
 * FetchUrl() picks the way by the address's prefix. Perform() and FetchFile() wait at most about
 * 50 ms at a time and look at the cancel flag in between, and both ways end at the total time-out
 * or the byte limit. `ok` is set only on full success; otherwise `error` holds the reason and no
 * partial body is returned.
 */
#include "engine/services/UrlFetcher.h"

#ifndef INKBLADE_NO_CURL
#include <curl/curl.h>
#endif

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>

namespace ink {
namespace {

// A null flag means the fetch cannot be cancelled. The flag is atomic because another thread sets
// it.
bool Cancelled(const FetchOptions& options) { return options.cancel && options.cancel->load(); }

#ifndef INKBLADE_NO_CURL
// Where OnData() puts the answer; `body` is borrowed from the caller. tooLarge tells an answer
// over the limit from other failed transfers.
struct Sink {
  std::string* body;
  std::size_t maxBytes;
  bool tooLarge = false;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  std::size_t n = size * count;
  // With a limit of 100 and 90 bytes held, a chunk of 20 is refused whole, so the body never
  // exceeds the limit.
  if (sink->body->size() + n > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;  // aborts the transfer
  }
  sink->body->append(data, n);
  return n;
}

// Runs the transfer in 50 ms polls, so a cancel is seen at once even while a server says
// nothing (libcurl's progress call may then come only once a second).
CURLcode Perform(CURL* curl, const FetchOptions& options) {
  CURLM* multi = curl_multi_init();
  // Without a multi handle the transfer blocks here, and a cancel is seen through OnProgress()
  // alone.
  if (!multi) return curl_easy_perform(curl);
  curl_multi_add_handle(multi, curl);
  // The result when a cancel breaks the loop before the transfer has ended.
  CURLcode code = CURLE_ABORTED_BY_CALLBACK;
  for (int running = 1; running;) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      code = CURLE_FAILED_INIT;
      break;
    }
    if (!running) {
      // The multi interface reports the transfer's own result as a DONE message, not as the return
      // value of curl_multi_perform.
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE) code = msg->data.result;
      break;
    }
    if (Cancelled(options)) break;
    curl_multi_poll(multi, nullptr, 0, 50, nullptr);
  }
  // The easy handle must leave the multi handle before cleanup; it still belongs to the caller,
  // which reads the status from it.
  curl_multi_remove_handle(multi, curl);
  curl_multi_cleanup(multi);
  return code;
}

// libcurl calls this while it waits too; a non-zero answer aborts the transfer.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return Cancelled(*static_cast<const FetchOptions*>(user)) ? 1 : 0;
}
#endif

// Opened without blocking and read in polled slices, so a FIFO or device that never answers
// ends with the total time-out (or the cancel) instead of holding the thread for ever.
FetchResult FetchFile(const std::string& path, const FetchOptions& options) {
  FetchResult r;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    r.error = "cannot open the file";
    return r;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.totalTimeoutMs);
  std::string body;
  char buf[4096];
  for (;;) {
    if (Cancelled(options)) {
      r.error = "cancelled";
      break;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      r.error = "no answer within " + std::to_string(options.totalTimeoutMs) + " ms";
      break;
    }
    pollfd p{fd, POLLIN, 0};
    // Waits for data no longer than the time left: with 20 ms to go it waits 20, not 50.
    const int ready = ::poll(&p, 1, static_cast<int>(std::min<long>(left.count(), 50)));
    if (ready < 0 && errno != EINTR) {
      r.error = "cannot read the file";
      break;
    }
    // A quiet slice or an interrupting signal goes round again, to recheck the cancel and the
    // deadline.
    if (ready <= 0) continue;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n < 0) {
      r.error = "cannot read the file";
      break;
    }
    // End of file is the one way to succeed, so an empty file gives ok with an empty body.
    if (n == 0) {
      r.ok = true;
      break;
    }
    if (body.size() + static_cast<std::size_t>(n) > options.maxBytes) {
      r.error = "larger than " + std::to_string(options.maxBytes) + " bytes";
      break;
    }
    body.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (r.ok) r.body = std::move(body);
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
  // Fetches may run on several threads, and libcurl's global set-up must happen once before any
  // handle is used.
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
  // Keeps libcurl from using signals for its time-outs, which does not work well in a program with
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "inkblade");
  // Progress calls are off by default; without this line OnProgress() would never run.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &options);
  CURLcode code = Perform(curl, options);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.httpStatus);
  curl_easy_cleanup(curl);
  // Tested first because refusing a chunk also makes the transfer fail, and libcurl's general
  // write error would hide the real reason.
  if (sink.tooLarge) {
    r.error = "answer larger than " + std::to_string(options.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    r.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
  } else if (r.httpStatus < 200 || r.httpStatus >= 300) {
    r.error = "HTTP status " + std::to_string(r.httpStatus);
  } else {
    r.ok = true;
  }
  // The body of an error page, or part of a broken transfer, may already have been stored.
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
