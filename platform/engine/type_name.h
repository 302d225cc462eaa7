#pragma once
// The short (namespace-free) and full class names of a type, as the engine shows them.

#include <string>
#include <typeinfo>

std::string DemangledName(const std::type_info& type);
// "Game_UnblockSlide::UnBlock_MenuEndGame" -> "UnBlock_MenuEndGame"
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}
template <class T>
std::string FullTypeName() {
  return DemangledName(typeid(T));
}
