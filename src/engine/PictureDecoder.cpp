#include "engine/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "engine/FileProblem.h"
#include "engine/PlayerContent.h"
#include "engine/PngSize.h"

DecodedPicture::DecodedPicture(DecodedPicture&& other) noexcept
    : pixels(std::exchange(other.pixels, nullptr)),
      width(other.width),
      height(other.height),
      problem(std::move(other.problem)) {}

DecodedPicture& DecodedPicture::operator=(DecodedPicture&& other) noexcept {
    if (this != &other) {
        if (pixels != nullptr) SDL_FreeSurface(pixels);
        pixels = std::exchange(other.pixels, nullptr);
        width = other.width;
        height = other.height;
        problem = std::move(other.problem);
    }
    return *this;
}

DecodedPicture::~DecodedPicture() {
    if (pixels != nullptr) SDL_FreeSurface(pixels);
}

DecodedPicture DecodePicture(const std::string& path, bool sizeOnly) {
    DecodedPicture picture;
    // The file is opened here rather than by name in the library, so a
    // failure is explained by us and no path ever reaches a format string.
    const std::string file = ContentFile(path);
    picture.problem = FileProblem(file);
    if (!picture.Ok()) return picture;
    if (sizeOnly) {
        switch (ReadPngSize(file, picture.width, picture.height, picture.problem)) {
            case PngCheck::kPicture:
            case PngCheck::kBroken:
                return picture;
            case PngCheck::kNotPng:
                break;  // other kinds are few and small: decode them
        }
    }
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (stream == nullptr) {
        picture.problem = SDL_GetError();
        return picture;
    }
    picture.pixels = IMG_Load_RW(stream, 1);
    if (picture.pixels == nullptr) {
        picture.problem = IMG_GetError();
        return picture;
    }
    picture.width = picture.pixels->w;
    picture.height = picture.pixels->h;
    return picture;
}

PictureDecoder::PictureDecoder(std::vector<std::string> paths, bool sizeOnly, bool callerBusy)
    : paths_(std::move(paths)), sizeOnly_(sizeOnly), done_(paths_.size()), ready_(paths_.size()) {
    // Measuring is quick, and a caller that only waits gains nothing from a
    // single thread: then threads would only add their own cost.
    const size_t cores = std::max<size_t>(std::thread::hardware_concurrency(), 1);
    const size_t count = sizeOnly_ ? 0 : std::min({cores, paths_.size(), size_t{4}});
    if (count == 0 || (count < 2 && !callerBusy)) return;
    // The library sets itself up on first use without a lock: do that here,
    // before any worker can race another to it.
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)pngReady;
    ahead_ = 2 * count;
    workers_.reserve(count);
    for (size_t i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void PictureDecoder::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] {
            return stopping_ || claimed_ >= paths_.size() || claimed_ < taken_ + ahead_;
        });
        if (stopping_ || claimed_ >= paths_.size()) return;
        const size_t index = claimed_++;
        lock.unlock();
        DecodedPicture picture = DecodePicture(paths_[index], sizeOnly_);
        lock.lock();
        done_[index] = std::move(picture);
        ready_[index] = true;
        changed_.notify_all();
    }
}

DecodedPicture PictureDecoder::Take(size_t index) {
    if (index >= paths_.size()) return {};
    if (workers_.empty()) return DecodePicture(paths_[index], sizeOnly_);
    std::unique_lock lock(mutex_);
    taken_ = std::max(taken_, index + 1);
    changed_.notify_all();
    changed_.wait(lock, [this, index] { return ready_[index]; });
    return std::move(done_[index]);
}
