// VEXO_ADDRESS_SANITIZER is defined when the build runs under AddressSanitizer: gcc says so
// with a macro of its own, clang only through __has_feature.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define VEXO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXO_ADDRESS_SANITIZER 1
#endif
#endif
