#include "main/platform/backend.h"

namespace vexo {

namespace {

PlatformBackend* installedBackend = nullptr;

}  // namespace

void SetPlatformBackend(PlatformBackend* backend) { installedBackend = backend; }
bool HasPlatformBackend() { return installedBackend != nullptr; }
PlatformBackend& Backend() { return *installedBackend; }

}  // namespace vexo
