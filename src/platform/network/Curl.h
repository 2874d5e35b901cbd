#pragma once

// Private to this folder. libcurl and the two dozen libraries that it pulls in take several milliseconds to
// load and relocate, which the first picture would wait for, so it is opened on first use instead of being
// linked.

// The checks that the header adds to calls with option lists are macros, which a call through a pointer
// cannot take.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

// clang-format off
#define PLUMETTE_CURL_FUNCTIONS(F)                                                                           \
    F(curl_easy_cleanup) F(curl_easy_getinfo) F(curl_easy_init) F(curl_easy_pause) F(curl_easy_setopt)       \
    F(curl_easy_strerror) F(curl_free) F(curl_multi_add_handle) F(curl_multi_cleanup)                        \
    F(curl_multi_info_read) F(curl_multi_init) F(curl_multi_perform) F(curl_multi_poll)                      \
    F(curl_multi_remove_handle) F(curl_slist_append) F(curl_slist_free_all) F(curl_url)                      \
    F(curl_url_cleanup) F(curl_url_get) F(curl_url_set)
// clang-format on

namespace plumette {

/// The functions of libcurl that we use, under their own names.
struct Curl {
#define PLUMETTE_DECLARE(name) decltype(&::name) name;
    PLUMETTE_CURL_FUNCTIONS(PLUMETTE_DECLARE)
#undef PLUMETTE_DECLARE
};

/// Loads libcurl the first time; null, with the reason logged once, where it cannot. Safe on any thread.
const Curl* LoadCurl();
/// What `LoadCurl` loaded; throws where it could not.
const Curl& Libcurl();

} // namespace plumette
