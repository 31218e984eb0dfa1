/*
 * Builds the exception's message from the readable name of the type the reference should have
 * reached.
 */
#include "platform/ref.h"

#include "platform/type_name.h"

namespace engine {

MissingReference::MissingReference(const std::type_info& target)
    : std::logic_error("engine::MissingReference: no " + ReadableTypeName(target) +
                       " (the reference is empty or its target was destroyed)") {}

}  // namespace engine
