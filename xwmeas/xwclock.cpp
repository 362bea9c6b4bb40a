/*
 * Supplies the real clock: one steady_clock instance in milliseconds, created on first use and
 * shared by every caller.
 */
#include "xwmeas/xwclock.h"

#include <chrono>

namespace XwMeas {

namespace {

class SteadyClock : public Clock
{
public:
    qint64 nowMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace

const Clock *Clock::system()
{
    static const SteadyClock clock;
    return &clock;
}

} // namespace XwMeas
