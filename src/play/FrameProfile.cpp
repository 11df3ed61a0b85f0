/*
 * Gathers per-frame timings and turns them into a printed table. Update and draw times add up in
 * two running sums until EndFrame stores them as one sample each, so time added after the last
 * EndFrame is missing from the table. Print sorts copies through Summarise and leaves the samples
 * in frame order.
 */
#include "play/FrameProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Both lists grow together, which lets Print add them up index by index.
void FrameProfile::EndFrame() {
    updates_.push_back(update_);
    draws_.push_back(draw_);
    update_ = 0;
    draw_ = 0;
}

void FrameProfile::AddStateChange(const std::string& what, double ms) {
    ++changes_;
    // A tie goes to the later change, and even a change of 0 ms leaves its name.
    if (ms >= slowestChange_) {
        slowestChange_ = ms;
        slowestWhat_ = what;
    }
}

FrameProfile::Summary FrameProfile::Summarise(std::vector<double> samples) {
    Summary s;
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    auto rank = [&samples](double fraction) {
        const size_t n = samples.size();
        // Ranks count from 1: with 10 samples the median is the 5th and p99 is rank ceil(9.9) =
        // 10, the worst.
        const size_t index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(n)));
        return samples[std::clamp<size_t>(index, 1, n) - 1];
    };
    s.median = rank(0.5);
    s.p99 = rank(0.99);
    s.worst = samples.back();
    return s;
}

void FrameProfile::Print(std::ostream& out, uint32_t frameBudgetMs, double wallSeconds) const {
    const double played = static_cast<double>(updates_.size()) * frameBudgetMs / 1000.0;
    char line[160];
    std::snprintf(
        line, sizeof line, "profile: %zu frames, %.2f s of play in %.3f s (%.0fx real time)\n",
        updates_.size(), played, wallSeconds, wallSeconds > 0 ? played / wallSeconds : 0.0);
    out << line;
    out << "            median       p99     worst   (ms of our code per frame)\n";
    std::vector<double> frames(updates_.size());
    // The const reference gives the third pair below the same type as the other two, as the braced
    // list needs.
    const std::vector<double>& total = frames;
    for (size_t i = 0; i < frames.size(); ++i) frames[i] = updates_[i] + draws_[i];
    for (const auto& [name, samples] :
         {std::pair{"update", &updates_}, std::pair{"draw", &draws_}, std::pair{"frame", &total}}) {
        const Summary s = Summarise(*samples);
        std::snprintf(line, sizeof line, "  %-6s %10.4f %9.4f %9.4f\n", name, s.median, s.p99,
                      s.worst);
        out << line;
    }
    std::snprintf(line, sizeof line, "  state changes: %zu, slowest %.1f ms (%s)\n", changes_,
                  slowestChange_, slowestWhat_.empty() ? "none" : slowestWhat_.c_str());
    out << line;
}
