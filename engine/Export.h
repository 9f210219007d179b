#pragma once
// The module is built with hidden visibility; only what the host needs is exported.
#define ONTARIO_EXPORT __attribute__((visibility("default")))
