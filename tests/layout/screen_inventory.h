#pragma once

#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"

// What a player sees of the UI on one screen, read from the live scene in canvas units: every
// control, every label and every opaque card, in drawing order, and what their layout does wrong.
namespace layout {

enum class Kind { Control, Label, Card };

struct Element {
    Kind kind;
    std::string path;
    engine::Rect rect;   // for a label: where its glyphs are, not its whole box
    engine::Rect box;    // the layout rectangle
    int depth;           // drawing order
    float fontSize = 0;  // a label's
};

struct Inventory {
    engine::Rect screen;
    std::vector<Element> elements;  // only what a full-screen layer drawn later does not hide
};

Inventory TakeInventory();

// The faults of a screen, one readable line each: something off the screen or out of the safe
// margin, two things on top of each other, a label too long for its box.
std::vector<std::string> Faults(const Inventory& inventory, float safeMargin);

// What is drawn too small to read or to press at `scale` screen pixels per canvas unit: a label's
// text under `minTextPixels` tall, a control under `minControlPixels` on its shorter side.
std::vector<std::string> SmallFaults(const Inventory& inventory, float scale, float minTextPixels,
                                     float minControlPixels);

// How wide a line of text is drawn, in units of its font size: Chinese characters take the whole
// size, Latin letters and digits a little over half of it.
float EstimatedWidth(const std::string& line);

}  // namespace layout
