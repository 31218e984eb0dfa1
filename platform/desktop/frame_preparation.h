#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/desktop/font_library.h"
#include "platform/desktop/picture_cache.h"
#include "platform/desktop/text_renderer.h"

namespace engine::desktop {

// What the window's first frame needs that no GL context does, made on a thread of its own while
// SDL opens the window (where the platform gives no thread, a browser's page, made by Take): the
// fonts found, then, once the scene stands as the first frame will show it, that frame's texts laid
// out and rasterised and its pictures decoded, so that the first draw only uploads them.
//
// The thread owns the fonts, the text renderer and the picture cache until Take joins it; from
// then on they are the caller's. It reads the scene from the moment `sceneReady` answers true
// until Take: the caller leaves the scene alone meanwhile.
class FramePreparation {
  public:
    // Waits for the scene: true once it stands as the first frame will show it, false when it
    // will not (its start failed).
    using SceneReady = std::function<bool()>;
    struct Ready {
        // All three null when there are no fonts, with the reason in `error`.
        std::unique_ptr<FontLibrary> fonts;
        std::unique_ptr<TextRenderer> texts;
        std::unique_ptr<PictureCache> pictures;
        std::string error;
    };

    // Starts finding the fonts, with their subsets kept in `fontSubsetDir` (see FontLibrary).
    explicit FramePreparation(std::filesystem::path fontSubsetDir = {});
    // Joins the thread if Take has not.
    ~FramePreparation();
    FramePreparation(const FramePreparation&) = delete;
    FramePreparation& operator=(const FramePreparation&) = delete;

    // Prepares the first frame, drawn at width x height, once `sceneReady` answers true. Without
    // this call, or with an empty `sceneReady`, only the fonts are found. At most once.
    void PrepareFrame(int width, int height, SceneReady sceneReady);
    // Waits for the thread and takes what it made. Once.
    Ready Take();

  private:
    struct Plan {
        int width = 0;
        int height = 0;
        SceneReady sceneReady;
    };
    static Ready Run(std::filesystem::path fontSubsetDir, std::future<Plan> plan);

    std::promise<Plan> plan_;
    bool planned_ = false;
    std::future<Ready> ready_;
};

}  // namespace engine::desktop
