#include "scenes/speed_look.h"

#include <glm/glm.hpp>

#include "platform/camera.h"
#include "platform/time.h"
#include "run/pipe.h"

namespace scenes {

void SpeedLook::Apply() {
    speed_.Follow(Pipe::MOVE_SPEED, engine::Time::DeltaTime());
    const float share = speed_.Share();
    for (const Shift& shift : shifts) {
        shift.material->SetColor("_Color", glm::mix(shift.calm, shift.fast, share));
    }
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->vignette.strength = glm::mix(calmVignette, fastVignette, share);
    }
}

}  // namespace scenes
