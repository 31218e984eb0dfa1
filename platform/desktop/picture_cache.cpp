/*
 * Turns picture and icon names into textures and keeps them. Get looks among the finished
 * textures, then among the images Prepare decoded earlier, and decodes on the spot as a last
 * resort. EndFrame empties the prepared images, so they serve just the frame they were made for.
 * Put replaces a texture from outside and sets the former one aside with a time after which
 * EndFrame may free it.
 */
#include "platform/desktop/picture_cache.h"

#include <filesystem>

#include "platform/assets.h"
#include "platform/desktop/pixels.h"
#include "platform/desktop/ui_afterimages.h"
#include "platform/log.h"
#include "platform/time.h"

namespace engine::desktop {
namespace {

// The file for a picture name: as given when it has an extension, else the PNG.
std::filesystem::path FindPicture(const std::string& name) {
    // "ball_3" has no extension and becomes "ball_3.png"; "ball_3.png" is used as it is.
    auto given = Assets::Path("pictures/" + name);
    return given.has_extension() ? given : Assets::Path("pictures/" + name + ".png");
}

TextureImage DecodePicture(const std::string& name) {
    // Names come from scene data; refuse anything that would leave the pictures folder.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        Log::Error("picture \"" + name + "\" is not a plain file name");
        return {};
    }
    auto path = FindPicture(name);
    std::string why;
    Pixels pixels = Pixels::LoadPicture(path, &why);
    if (pixels.rgba.empty()) {
        Log::Error("picture \"" + name + "\" cannot be loaded from " + path.string() + ": " + why);
        return {};
    }
    return ImageOfPixels({pixels.width, pixels.height, std::move(pixels.rgba)}, true);
}

}  // namespace

PictureCache::~PictureCache() {
    for (auto& [name, texture] : pictures_) FreeTexture(texture);
    // Teardown does not wait for freeAt.
    for (Retired& retired : retired_) FreeTexture(retired.texture);
}

TextureImage PictureCache::Decode(const std::string& name) {
    return IconFont::IsIconName(name) ? icons_.Render(name) : DecodePicture(name);
}

const Texture& PictureCache::Get(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        auto prepared = prepared_.find(name);
        Texture texture;
        if (prepared != prepared_.end()) {
            texture = Upload(prepared->second);
            // The pixels are in the texture now, so the decoded copy is dropped.
            prepared_.erase(prepared);
        } else {
            texture = Upload(Decode(name));
        }
        // Stored whatever came of the decoding, so a failing name is not read again on the next
        // Get.
        it = pictures_.emplace(name, texture).first;
    }
    return it->second;
}

void PictureCache::Prepare(const std::string& name) {
    if (pictures_.contains(name) || prepared_.contains(name)) return;
    prepared_.emplace(name, Decode(name));
}

void PictureCache::EndFrame() {
    // One that could not be read has been reported: it stays none rather than be tried again.
    for (const auto& [name, image] : prepared_) {
        // emplace leaves an entry that Get has already made untouched. A good image that went
        // unused is dropped, and a later Get decodes it again.
        if (image.Empty()) pictures_.emplace(name, Texture{});
    }
    prepared_.clear();
    const double now = Time::RealTime();
    // The test itself frees the texture, which works because it runs once for each element.
    std::erase_if(retired_, [now](Retired& retired) {
        if (now < retired.freeAt) return false;
        FreeTexture(retired.texture);
        return true;
    });
}

void PictureCache::Put(const std::string& name, Texture texture) {
    // A new name gets an empty slot here, with id 0, so nothing is retired for it.
    Texture& slot = pictures_[name];
    if (slot.id) retired_.push_back({slot, Time::RealTime() + UiAfterimages::kSeconds});
    slot = texture;
}

}  // namespace engine::desktop
