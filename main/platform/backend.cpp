/*
 * Holds the one pointer to the installed backend without owning it; a backend must be installed
 * before Backend() is called.
 */
#include "main/platform/backend.h"

#include <utility>

namespace vexo {

namespace {

PlatformBackend* installedBackend = nullptr;

}  // namespace

PlatformBackend* SetPlatformBackend(PlatformBackend* backend) { return std::exchange(installedBackend, backend); }
bool HasPlatformBackend() { return installedBackend != nullptr; }
PlatformBackend& Backend() { return *installedBackend; }

}  // namespace vexo
