#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A type's name as it is written in the code ("GameManager", "engine::Button"), for diagnostics.
std::string ReadableTypeName(const std::type_info& type);

template <typename T>
std::string ReadableTypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace engine
