#include "fontpreload.h"

#include <fontconfig/fontconfig.h>

#include <future>

namespace vexo {
namespace {

// Waited for at the latest when the program ends.
std::shared_future<void>& loading()
{
    static std::shared_future<void> loaded;
    return loaded;
}

} // namespace

void preloadFonts()
{
    if (!loading().valid())
        loading() = std::async(std::launch::async, [] { FcInit(); }).share();
}

void waitForFonts()
{
    if (loading().valid())
        loading().wait();
}

} // namespace vexo
