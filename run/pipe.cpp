/*
 * Stores the given material on the segment without touching a renderer, so the call alone does not
 * repaint the tube.
 */
#include "run/pipe.h"

void Pipe::UpdateMaterial(std::shared_ptr<engine::Material> material) {
    currMaterial = std::move(material);
}
