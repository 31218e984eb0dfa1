#pragma once

#include <string_view>

namespace engine {

// How many lines a text takes when wrapped into a width, reckoned without a font so that it gives
// the same answer headless and in a window. It errs towards more lines: Chinese characters take
// their full size (as in every CJK font), Latin letters, digits and signs a generous share of it,
// and each line keeps one character's width spare for the punctuation a line break moves along.
// Line feeds always break; an empty text or line still takes one line.
int EstimateLineCount(std::string_view text, float fontSize, float width);
// How wide a text is on one line, in the units its font size is given in, reckoned the same way:
// what a backing behind a short label is sized by.
float EstimateLineWidth(std::string_view text, float fontSize);

}  // namespace engine
