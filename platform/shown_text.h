#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside text as one log line may show it: its first `characters` characters, with control
// characters and broken bytes escaped, so that a huge text does not become a huge line and none
// can start a line of its own (a forged "[error] ..."). A cut text ends with its length.
std::string ShownText(std::string_view text, std::size_t characters);

}  // namespace engine
