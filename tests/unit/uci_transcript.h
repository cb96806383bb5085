#pragma once
// What a UCI session answered, line by line, and a wait for the next line of some kind that
// does not depend on how long the search takes.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "uci/uci_session.h"

class UciTranscript {
public:
    UciSession::Output sink() {
        return [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
            changed_.notify_all();
        };
    }
    // The index of the first line at or after from that starts with prefix, waiting for it
    // (a minute at most, for a machine that is very busy); -1 if none came.
    int waitFor(const std::string& prefix, size_t from = 0) {
        std::unique_lock<std::mutex> lock(mutex_);
        int found = -1;
        changed_.wait_for(lock, std::chrono::minutes(1), [&] {
            for (size_t i = from; i < lines_.size(); ++i)
                if (lines_[i].rfind(prefix, 0) == 0) return (found = static_cast<int>(i)) >= 0;
            return false;
        });
        return found;
    }
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    size_t size() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
};
