#pragma once
// A stand-in for emscripten's header, so that clang-tidy reads the page's C API
// with the host's own compiler: the one macro the API uses.
#define EMSCRIPTEN_KEEPALIVE __attribute__((used))
