#pragma once
// Where the main window asks what day and time it is. Tests pass a fixed clock.

#include <chrono>

class Clock {
public:
    virtual ~Clock() = default;
    // The local calendar date.
    virtual std::chrono::year_month_day today() const = 0;
    // The local time of day.
    virtual std::chrono::hh_mm_ss<std::chrono::seconds> time_of_day() const = 0;
};

// The system's local date and time.
class SystemClock : public Clock {
public:
    std::chrono::year_month_day today() const override;
    std::chrono::hh_mm_ss<std::chrono::seconds> time_of_day() const override;
};

// Always the same date and time.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::chrono::year_month_day date,
                        std::chrono::seconds time = std::chrono::hours(9))
        : date_(date), time_(time) {}
    std::chrono::year_month_day today() const override { return date_; }
    std::chrono::hh_mm_ss<std::chrono::seconds> time_of_day() const override
    {
        return std::chrono::hh_mm_ss<std::chrono::seconds>(time_);
    }
    void set_today(std::chrono::year_month_day date) { date_ = date; }

private:
    std::chrono::year_month_day date_;
    std::chrono::seconds time_;
};
