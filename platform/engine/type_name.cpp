/*
 * Turns compiler type names into readable ones, falling back to the raw name when demangling
 * fails.
 */
#include "platform/engine/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence free.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  std::string full = DemangledName(type);
  // strip template arguments before looking for the last scope
  std::string head = full.substr(0, full.find('<'));
  // "std::vector<ui::Item>" gives "vector<ui::Item>", not "Item>".
  size_t scope = head.rfind("::");
  return scope == std::string::npos ? full : full.substr(scope + 2);
}
