#include "engine/backend/curl/CurlTransfer.h"

#include "engine/net/HttpRequest.h"

#include <curl/curl.h>
#include <mutex>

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

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long Millis(float seconds) {
    return seconds > 0 ? long(seconds * 1000.0f) : 1L;
}

} // namespace

TransferResult Get(const std::string& address, const HttpOptions& options, int maxRedirects,
                   const std::atomic<bool>& cancel) {
    GlobalInit();
    TransferResult result;
    CURL* easy = curl_easy_init();
    if (!easy) {
        result.error = "could not start a transfer";
        return result;
    }
    Sink sink{&result.body, options.maxBytes, &cancel};
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(options.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(options.totalTimeout));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L); // worker threads: no alarm signals
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "ToyCarWorkshop/1");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));

    const CURLcode code = curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = int(status);
    if (code != CURLE_OK) {
        if (cancel.load())
            result.error = "cancelled";
        else if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            result.error = "larger than " + std::to_string(options.maxBytes) + " bytes";
        else
            result.error = message[0] ? std::string(message) : std::string(curl_easy_strerror(code));
    }
    curl_easy_cleanup(easy);
    return result;
}

} // namespace eng::curl
