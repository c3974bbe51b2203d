#include "fontpreload.h"

#include <QFontDatabase>
#include <QStringList>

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

// What FcInit() loads: the system's configuration (its files and the user's) and the fonts it lists, from
// their caches. FcInit() then also reads every configuration file the system offers, enabled or not, for
// the descriptions it lists them with; that pass changes no setting and is most of its work, so it is left
// out. Where FcInit() would have to make up for the system's files (none read, no cache folder named), it
// is left to do so.
FcConfig* systemConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    bool complete = FcConfigParseAndLoad(config, nullptr, FcTrue);
    if (complete) {
        FcStrList* cacheFolders = FcConfigGetCacheDirs(config);
        complete = cacheFolders && FcStrListNext(cacheFolders);
        if (cacheFolders)
            FcStrListDone(cacheFolders);
    }
    if (!complete || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

} // namespace

void preloadFonts()
{
    if (loading().valid())
        return;
    loading() = std::async(std::launch::async, [] {
                    FcConfig* config = systemConfiguration();
                    if (!config || !FcConfigSetCurrent(config))
                        FcInit();
                    // The library keeps its own reference to the configuration in force.
                    if (config)
                        FcConfigDestroy(config);
                }).share();
}

void preloadFontList()
{
    preloadFonts();
    loading() = std::async(std::launch::async, [configuration = loading()] {
                    configuration.wait();
                    QFontDatabase::families();
                }).share();
}

void waitForFonts()
{
    if (loading().valid())
        loading().wait();
}

} // namespace vexo
