#include "engine/PicturePrefetch.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

PicturePrefetch gPicturePrefetch;

void PicturePrefetch::Start(std::vector<std::string> paths) {
    Stop();
    if (paths.empty()) return;
    // The library sets itself up on first use without a lock: do that here,
    // before the worker can race the main thread to it.
    IMG_Init(IMG_INIT_PNG);
    paths_ = std::move(paths);
    pending_ = paths_;
    worker_ = std::thread([this] { Work(); });
}

void PicturePrefetch::Work() {
    for (const std::string& path : paths_) {
        DecodedPicture picture = DecodePicture(path, false);
        std::lock_guard lock(mutex_);
        pending_.erase(std::find(pending_.begin(), pending_.end(), path));
        done_.insert_or_assign(path, std::move(picture));
        decoded_.notify_all();
    }
}

std::optional<DecodedPicture> PicturePrefetch::Take(const std::string& path) {
    std::unique_lock lock(mutex_);
    decoded_.wait(lock, [this, &path] {
        return std::find(pending_.begin(), pending_.end(), path) == pending_.end();
    });
    const auto found = done_.find(path);
    if (found == done_.end()) return std::nullopt;
    std::optional<DecodedPicture> picture(std::move(found->second));
    done_.erase(found);
    return picture;
}

void PicturePrefetch::Stop() {
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    done_.clear();
    pending_.clear();
    paths_.clear();
}

DecodedPicture ReadPicture(const std::string& path, bool sizeOnly) {
    if (!sizeOnly) {
        if (std::optional<DecodedPicture> early = gPicturePrefetch.Take(path))
            return std::move(*early);
    }
    return DecodePicture(path, sizeOnly);
}
