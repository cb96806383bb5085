#pragma once
// Prepares items on a worker thread in the order the caller will ask for them, so that taking
// each costs the caller only what it does with it. At most `limit` of them (by the caller's
// weight, at least one item) wait ready and untaken. A name asked for out of the announced
// order ends the read-ahead; the caller then prepares that item itself.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

template <typename Item>
class ReadAhead {
public:
    using Prepare = std::function<Item(const std::string& name)>;
    using Weight = std::function<size_t(const Item& item)>;

    ~ReadAhead() { stop(); }

    // Starts the worker on the names; a read-ahead already running is stopped first.
    void start(std::vector<std::string> names, Prepare prepare, Weight weight, size_t limit) {
        stop();
        names_ = std::move(names);
        prepare_ = std::move(prepare);
        weight_ = std::move(weight);
        limit_ = limit;
        nextToTake_ = 0;
        stopping_ = false;
        running_ = true;
        worker_ = std::thread([this] { prepareInOrder(); });
    }

    // The next item when it is the one named, waiting for the worker if need be; false when no
    // read-ahead runs or another name was next (the read-ahead then ends).
    bool take(const char* name, Item& item) {
        if (!running_) return false;
        if (!name || nextToTake_ >= names_.size() || names_[nextToTake_] != name) {
            stop();
            return false;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !ready_.empty(); });
        item = std::move(ready_.front());
        ready_.pop_front();
        readyWeight_ -= weights_.front();
        weights_.pop_front();
        ++nextToTake_;
        changed_.notify_all();
        return true;
    }

    // Ends the read-ahead: the worker stops and what it had not handed over is dropped.
    void stop() {
        if (!running_) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            changed_.notify_all();
        }
        if (worker_.joinable()) worker_.join();
        ready_.clear();
        weights_.clear();
        readyWeight_ = 0;
        names_.clear();
        nextToTake_ = 0;
        running_ = false;
    }

private:
    void prepareInOrder() {
        for (size_t i = 0; i < names_.size(); ++i) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [this] { return stopping_ || ready_.empty() || readyWeight_ < limit_; });
                if (stopping_) return;
            }
            Item item = prepare_(names_[i]);
            const size_t weight = weight_(item);
            std::lock_guard<std::mutex> lock(mutex_);
            ready_.push_back(std::move(item));
            weights_.push_back(weight);
            readyWeight_ += weight;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> names_;  // written only while no worker runs
    Prepare prepare_;
    Weight weight_;
    size_t limit_ = 1;
    size_t nextToTake_ = 0;  // the caller's alone
    std::deque<Item> ready_;
    std::deque<size_t> weights_;
    size_t readyWeight_ = 0;
    bool stopping_ = false;
    bool running_ = false;  // the caller's alone
    std::thread worker_;
};
