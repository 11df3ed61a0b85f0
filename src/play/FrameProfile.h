#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Time spent in our own code per frame: the state's update (with its event
// handling) and its draw, without the wait for the next frame or the swap.
// Building a state is counted apart, as a change of state.
class FrameProfile {
public:
    struct Summary {
        double median = 0;
        double p99 = 0;
        double worst = 0;
    };

    void AddUpdate(double ms) { update_ += ms; }
    void AddDraw(double ms) { draw_ += ms; }
    void EndFrame();
    void AddStateChange(const std::string& what, double ms);

    // Nearest-rank median and 99th percentile, and the maximum.
    static Summary Summarise(std::vector<double> samples);

    // The table, with the play time against the wall-clock time it took.
    void Print(std::ostream& out, uint32_t frameBudgetMs, double wallSeconds) const;

    size_t Frames() const { return updates_.size(); }

private:
    double update_ = 0;
    double draw_ = 0;
    std::vector<double> updates_;
    std::vector<double> draws_;
    size_t changes_ = 0;
    double slowestChange_ = 0;
    std::string slowestWhat_;
};
