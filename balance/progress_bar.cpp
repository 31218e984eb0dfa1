/*
 * Draws a progress line over itself by returning to its start each time, with a bar, a count and
 * an estimate of the time left.
 */
#include "balance/progress_bar.h"

#include <cstdio>
#include <string>

namespace balance {
namespace {

constexpr int kWidth = 30;
constexpr std::chrono::milliseconds kRedraw{200};

// Rounds to whole seconds and has no hours: 125.6 gives 2:06 and 3700 gives 61:40.
std::string Clock(double seconds) {
    int whole = static_cast<int>(seconds + 0.5);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, int total)
    : out_(out), total_(total), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::Show(int done) {
    auto now = std::chrono::steady_clock::now();
    // The last count skips the wait, so the line ends up full.
    if (done < total_ && now - shown_ < kRedraw) return;
    shown_ = now;
    double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    double share = total_ > 0 ? static_cast<double>(done) / total_ : 1.0;
    int filled = static_cast<int>(share * kWidth);
    // Assumes a steady pace: 30 seconds for a quarter of the work means 120 in all, so 90 left. At
    // zero done there is no share to divide by.
    std::string left = done > 0 ? Clock(elapsed / share - elapsed) + " left" : "";
    // The trailing spaces cover what a longer line left behind.
    out_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << done
         << "/" << total_ << " sittings  " << Clock(elapsed) << " gone  " << left << "   "
         << std::flush;
}

void ProgressBar::Done() {
    out_ << '\n' << std::flush;
}

}  // namespace balance
