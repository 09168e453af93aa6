// An environment variable set (or removed) for one scope; what it held before, or its
// absence, comes back at the end, so a test that points a library elsewhere does not
// point every later test there too.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace vexo::testing {

class ScopedEnvironmentVariable {
 public:
  // No value removes the variable for the scope.
  ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) previous_ = old;
    Put(value);
  }
  ~ScopedEnvironmentVariable() { Put(previous_); }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  void Put(const std::optional<std::string>& value) const {
    if (value) setenv(name_.c_str(), value->c_str(), 1);
    else unsetenv(name_.c_str());
  }

  std::string name_;
  std::optional<std::string> previous_;
};

// Points VEXO4_DATA_ROOT at a folder for the life of the object.
class ScopedDataRoot {
 public:
  explicit ScopedDataRoot(const std::filesystem::path& folder) : variable_("VEXO4_DATA_ROOT", folder.string()) {}

 private:
  ScopedEnvironmentVariable variable_;
};

}  // namespace vexo::testing
