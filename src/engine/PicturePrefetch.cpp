/*
 * Puts a lookup by path in front of a decoder that works by index; ReadPicture tries it first and
 * decodes on the spot when it has nothing.
 */
#include "engine/PicturePrefetch.h"

#include <utility>

PicturePrefetch gPicturePrefetch;

void PicturePrefetch::Start(std::vector<std::string> paths) {
    Stop();
    // This must come before the move below empties the list. A path given twice keeps its first
    // index.
    for (size_t i = 0; i < paths.size(); ++i) untaken_.emplace(paths[i], i);
    decoder_ = std::make_unique<PictureDecoder>(std::move(paths), false, true);
}

std::optional<DecodedPicture> PicturePrefetch::Take(const std::string& path) {
    const auto found = untaken_.find(path);
    if (found == untaken_.end()) return std::nullopt;
    const size_t index = found->second;
    untaken_.erase(found);
    return decoder_->Take(index);
}

void PicturePrefetch::Stop() {
    untaken_.clear();
    decoder_.reset();
}

DecodedPicture ReadPicture(const std::string& path, bool sizeOnly) {
    if (!sizeOnly) {
        if (std::optional<DecodedPicture> early = gPicturePrefetch.Take(path))
            return std::move(*early);
    }
    return DecodePicture(path, sizeOnly);
}
