#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

// A picture file read and decoded, not yet given to the graphics device.
// Reading and decoding touch no state of the game's, so they may run on any
// thread; making the texture may not. Owns its pixels.
struct DecodedPicture {
    SDL_Surface* pixels = nullptr;  // null when only the size was read, or on failure
    int width = 0;
    int height = 0;
    std::string problem;  // why the file could not be read; empty when it was

    DecodedPicture() = default;
    DecodedPicture(DecodedPicture&& other) noexcept;
    DecodedPicture& operator=(DecodedPicture&& other) noexcept;
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;
    ~DecodedPicture();

    bool Ok() const { return problem.empty(); }
};

// Reads a picture file. With `sizeOnly`, a PNG is only checked and measured
// (for a device that draws nothing); anything else is decoded.
DecodedPicture DecodePicture(const std::string& path, bool sizeOnly);

// Decodes a list of picture files on worker threads while the caller makes
// textures of the ones already done, on its own thread and in list order.
// A level's pictures are most of the time it takes to load, and they decode
// independently, so every core shortens the wait. The workers keep only a
// few pictures ahead of the caller, which bounds the memory held in between.
class PictureDecoder {
public:
    // With `callerBusy`, the caller has work of its own meanwhile, so even
    // one picture is decoded on a thread.
    PictureDecoder(std::vector<std::string> paths, bool sizeOnly, bool callerBusy = false);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // The picture at `index`, waiting for it if need be. Each index is taken
    // once, in increasing order.
    DecodedPicture Take(size_t index);

private:
    void Work();

    std::vector<std::string> paths_;
    bool sizeOnly_;
    std::vector<DecodedPicture> done_;
    std::vector<bool> ready_;
    size_t claimed_ = 0;  // the next index a worker may start
    size_t taken_ = 0;    // how many the caller has taken
    size_t ahead_ = 0;    // how far past `taken_` the workers may go
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> workers_;
};
