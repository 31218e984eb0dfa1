/*
 * Converts text between the engine's UTF-8 and Java's UTF-16, with a std::u16string as the middle
 * step in both directions.
 */
#include "platform/java/text.h"

#include "platform/java/exceptions.h"
#include "platform/utf.h"

namespace engine::java {

jstring NewJavaString(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = Utf8ToUtf16(utf8, BadText::Replace);
    // The length counts UTF-16 units, not characters: a character outside the BMP takes two, and
    // an embedded NUL does not end the text.
    jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                  static_cast<jsize>(utf16.size()));
    ThrowIfPending(env);
    return text;
}

std::string ToUtf8(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<std::size_t>(length), u'\0');
    // Copies into a buffer already sized for it, so there are no borrowed characters to release.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    ThrowIfPending(env);
    return Utf16ToUtf8(utf16, BadText::Replace);
}

}  // namespace engine::java
