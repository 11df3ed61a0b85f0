#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/PictureDecoder.h"

// Pictures the game knows it will show first (the publisher's card, the main
// menu's background), decoded on other cores while the main thread opens the
// window, which takes the driver a good part of a second. Used from the main
// thread only; the decoding is the decoder's.
class PicturePrefetch {
public:
    // Starts decoding the files. Once per start-up.
    void Start(std::vector<std::string> paths);
    // The decoded picture of `path` if it was asked for, waiting for it if
    // it is not done yet; nothing otherwise. Each path is handed out once.
    std::optional<DecodedPicture> Take(const std::string& path);
    // Waits for the decoding and frees what nobody took.
    void Stop();

private:
    std::unique_ptr<PictureDecoder> decoder_;
    std::map<std::string, size_t> untaken_;  // path to its place in the decoder's list
};

extern PicturePrefetch gPicturePrefetch;

// A picture for a texture: the prefetched one of `path` if there is one,
// else read now.
DecodedPicture ReadPicture(const std::string& path, bool sizeOnly);
