#include "autoplay/pre_demo_state.h"

#include "platform/settings.h"
#include "run/pipe.h"

namespace autoplay {

PreDemoState PreDemoState::Keep() {
    PreDemoState kept;
    kept.settings_ = SettingsSnapshot::Take();
    kept.moveSpeed_ = Pipe::MOVE_SPEED;
    const std::filesystem::path file = engine::Settings::FilePath();
    if (!file.empty()) {
        kept.dataDir_ = file.parent_path();
        engine::Settings::Save();
        engine::Settings::OpenInMemory();
        kept.settings_.Restore();
    }
    return kept;
}

void PreDemoState::PutBack() const {
    // Whatever the file holds now (it may not have been saved when the demo began), the kept
    // entries replace it.
    if (!dataDir_.empty()) engine::Settings::Open(dataDir_);
    settings_.Restore();
    engine::Settings::Save();
    Pipe::MOVE_SPEED = moveSpeed_;
}

}  // namespace autoplay
