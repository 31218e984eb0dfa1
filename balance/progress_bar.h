#pragma once

#include <chrono>
#include <ostream>

namespace balance {

// One line on a terminal, redrawn in place: how much is done and about how long is left.
class ProgressBar {
  public:
    ProgressBar(std::ostream& out, int total);
    // Redrawn at most a few times a second, and always once all is done.
    void Show(int done);
    // Ends the line.
    void Done();

  private:
    std::ostream& out_;
    int total_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point shown_;
};

}  // namespace balance
