#include "fontpreload.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace vexo {
namespace {

FontPreload* g_inForce = nullptr;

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

FontPreload::FontPreload()
{
    m_configuration = std::async(std::launch::async, [] {
                          FcConfig* config = systemConfiguration();
                          if (!config || !FcConfigSetCurrent(config))
                              FcInit();
                          // The library keeps its own reference to the configuration in force.
                          if (config)
                              FcConfigDestroy(config);
                      }).share();
    g_inForce = this;
}

FontPreload::~FontPreload()
{
    wait();
    if (g_inForce == this)
        g_inForce = nullptr;
}

void FontPreload::listFonts()
{
    if (m_list.valid())
        return;
    m_list = std::async(std::launch::async, [configuration = m_configuration] {
        configuration.wait();
        QFontDatabase::families();
    });
}

void FontPreload::wait()
{
    if (m_list.valid())
        m_list.wait();
    m_configuration.wait();
}

void FontPreload::waitForFonts()
{
    if (g_inForce)
        g_inForce->wait();
}

} // namespace vexo
