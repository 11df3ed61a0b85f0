#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/PictureDecoder.h"

// Pictures the game knows it will show first (the publisher's card, the main
// menu's background), decoded on a thread of their own while the main thread
// opens the window, which takes the driver a good part of a second and
// leaves the other cores idle.
class PicturePrefetch {
public:
    ~PicturePrefetch() { Stop(); }

    // Starts decoding the files, in order. Once per start-up.
    void Start(std::vector<std::string> paths);
    // The decoded picture of `path` if it was asked for, waiting for it if
    // it is not done yet; nothing otherwise. Each path is handed out once.
    std::optional<DecodedPicture> Take(const std::string& path);
    // Waits for the thread and frees what nobody took.
    void Stop();

private:
    void Work();

    std::vector<std::string> paths_;
    std::map<std::string, DecodedPicture> done_;
    std::vector<std::string> pending_;  // asked for and not yet decoded
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::thread worker_;
};

extern PicturePrefetch gPicturePrefetch;

// A picture for a texture: the prefetched one of `path` if there is one,
// else read now.
DecodedPicture ReadPicture(const std::string& path, bool sizeOnly);
