#pragma once

#include <future>

namespace vexo {

// The first font asked for makes fontconfig read its configuration and the description of every
// installed font. A FontPreload has a worker do it from the moment it is made, without the reading
// fontconfig adds for the descriptions of configuration files, alongside the application object and the
// window being built: it may be made before the application object exists.
//
// main owns the one there is, and waits for its workers before the application object goes, however the
// program ends: they read fontconfig's data and the toolkit's, which go with it.
class FontPreload {
public:
    FontPreload();
    // Waits for the workers.
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Once the application object exists: the toolkit's own list of the installed fonts, which it makes
    // from fontconfig's when the first font is asked for, is made on a worker too, after the reading above.
    void listFonts();
    // Returns once the workers have ended.
    void wait();

    // Where the window starts measuring its captions: returns once the fonts the one in force (if any)
    // reads are read. Asked for while a worker is still at it, fontconfig would do it all a second time
    // instead of waiting.
    static void waitForFonts();

private:
    std::shared_future<void> m_configuration;
    std::future<void> m_list;
};

} // namespace vexo
