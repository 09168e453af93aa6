// The guards of the seams. A seam is a place where a test (or another part of the
// program) puts in its own function, object or table: a setter that installs a value and
// returns the one it replaced, or an accessor to a table of entries. A guard puts a value
// in for one scope and the replaced one back at its end, so nothing that changes a seam
// can leave it changed behind it. Each seam names its guard beside its setter:
//
//   using ScopedWriteFunction = ScopedSeam<SetWriteFunction>;
//   using ScopedImportOfClass = ScopedSeam<SetImportOfClass, uint8_t>;  // keyed by class
//   using ScopedSeasonHooks = ScopedTable<SeasonHookTable>;
#pragma once

#include <memory>
#include <tuple>
#include <type_traits>

namespace vexo {

namespace seam {
template <typename Value, typename... Arguments>
Value ValueOf(Value (*set)(Arguments...));
}  // namespace seam

// Set is `Value Set(Keys..., Value)`: the keys (none for most seams) pick which entry
// the value goes to.
template <auto Set, typename... Keys>
class ScopedSeam {
 public:
  using Value = decltype(seam::ValueOf(Set));

  explicit ScopedSeam(Keys... keys, Value value) : keys_(keys...), previous_(Set(keys..., value)) {}
  // A seam that holds an object takes the object itself, which the guard must outlive.
  explicit ScopedSeam(Keys... keys, std::remove_pointer_t<Value>& object)
    requires std::is_pointer_v<Value> && std::is_class_v<std::remove_pointer_t<Value>>
      : ScopedSeam(keys..., std::addressof(object)) {}
  ~ScopedSeam() {
    std::apply([this](Keys... keys) { Set(keys..., previous_); }, keys_);
  }
  ScopedSeam(const ScopedSeam&) = delete;
  ScopedSeam& operator=(const ScopedSeam&) = delete;

 private:
  std::tuple<Keys...> keys_;
  Value previous_;
};

// Table is `Entries& Table()`. The guard puts the table back as it was when the guard
// was made; entries changed meanwhile (by a test, or by an owner's Install...) last as
// long as the guard.
template <auto Table>
class ScopedTable {
 public:
  using Entries = std::remove_reference_t<decltype(Table())>;

  ScopedTable() : saved_(Table()) {}
  // Starts from the given table.
  explicit ScopedTable(const Entries& entries) : ScopedTable() { Table() = entries; }
  ~ScopedTable() { Table() = saved_; }
  ScopedTable(const ScopedTable&) = delete;
  ScopedTable& operator=(const ScopedTable&) = delete;

 private:
  Entries saved_;
};

}  // namespace vexo
