/*
 * Runs one HTTP fetch from start to finish on the calling thread. Get sets up a fresh handle, and
 * during EasyPerform curl calls back into Write and Progress, which watch the caller's cancel
 * flag. Write fills the result's body through the Sink on Get's stack; afterwards Get reads the
 * status, picks the error text and frees the handle.
 */
#include "engine/backend/curl/CurlTransfer.h"

#include "engine/backend/curl/CurlLibrary.h"
#include "engine/net/HttpRequest.h"

namespace eng::curl {

namespace {

struct Sink {
    std::string* body;
    size_t maxBytes;
    const std::atomic<bool>* cancel;
    bool tooLarge = false;
};

// The cap is counted here, on the bytes as they arrive, so an endless or lying body stops at once.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->cancel->load()) return 0;
    // A body of exactly maxBytes passes: with a cap of 1000 and 900 stored, a chunk of 100 is
    // kept, while one of 101 is dropped whole. Returning 0 for it makes curl fail the transfer.
    if (sink->body->size() + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body->append(data, n);
    return n;
}

// Called often while connecting and between chunks; a non-zero return ends the transfer.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

long Millis(float seconds) {
    // 2.5 seconds gives 2500. Zero or less becomes 1 ms, since curl takes 0 as its default connect
    // timeout or as no total limit.
    return seconds > 0 ? long(seconds * 1000.0f) : 1L;
}

} // namespace

TransferResult Get(const std::string& address, const HttpOptions& options, int maxRedirects,
                   const std::atomic<bool>& cancel) {
    TransferResult result;
    const CurlLibrary* lib = CurlLibrary::Get();
    if (!lib) {
        result.error = "HTTP is unavailable";
        return result;
    }
    CURL* easy = lib->EasyInit();
    if (!easy) {
        result.error = "could not start a transfer";
        return result;
    }
    Sink sink{&result.body, options.maxBytes, &cancel};
    char message[CURL_ERROR_SIZE] = {};
    lib->EasySetopt(easy, CURLOPT_URL, address.c_str());
    lib->EasySetopt(easy, CURLOPT_ERRORBUFFER, message);
    lib->EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->EasySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->EasySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    lib->EasySetopt(easy, CURLOPT_MAXREDIRS, long(maxRedirects));
    lib->EasySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(options.connectTimeout));
    lib->EasySetopt(easy, CURLOPT_TIMEOUT_MS, Millis(options.totalTimeout));
    // Lets curl refuse early when the server announces a larger size; Write covers bodies of
    // unannounced length.
    lib->EasySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    lib->EasySetopt(easy, CURLOPT_NOSIGNAL, 1L); // worker threads: no alarm signals
    lib->EasySetopt(easy, CURLOPT_USERAGENT, "ToyCarWorkshop/1");
    lib->EasySetopt(easy, CURLOPT_WRITEFUNCTION, Write);
    lib->EasySetopt(easy, CURLOPT_WRITEDATA, &sink);
    // Curl leaves the progress callback off by default, so without this Progress would not run.
    lib->EasySetopt(easy, CURLOPT_NOPROGRESS, 0L);
    lib->EasySetopt(easy, CURLOPT_XFERINFOFUNCTION, Progress);
    lib->EasySetopt(easy, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));

    const CURLcode code = lib->EasyPerform(easy);
    long status = 0;
    lib->EasyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = int(status);
    if (code != CURLE_OK) {
        // Our own stops reach curl as general callback failures, so the flags are checked before
        // its message.
        if (cancel.load())
            result.error = "cancelled";
        else if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            result.error = "larger than " + std::to_string(options.maxBytes) + " bytes";
        else
            result.error = message[0] ? std::string(message) : std::string(lib->EasyStrerror(code));
    }
    lib->EasyCleanup(easy);
    return result;
}

} // namespace eng::curl
